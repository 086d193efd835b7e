// WAV playback on SDL2's audio subsystem: one device in a fixed format, fed from the sound playing.
// SDL is reached through the library opened by the first sound (platform/SdlAudio).
#include "platform/Sound.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>

#include "platform/Files.h"
#include "platform/SdlAudio.h"

namespace platform {
namespace {

// Sound effects are short; a file this big is not one and is not read into memory.
constexpr qint64 kMaxWavBytes = 64 * 1024 * 1024;
// Converting needs room for every stage of the conversion at once, several times what it
// makes; what kMaxSoundSeconds leaves of the samples of any real rate and format fits.
constexpr size_t kMaxConversionBytes = 128 * 1024 * 1024;
// The game plays three sounds and the sound dialog a few more; kept ones stay small.
constexpr size_t kMaxKeptSounds = 8;
constexpr size_t kMaxKeptBytes = 32 * 1024 * 1024;

constexpr int kRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 2;
constexpr size_t kFrameBytes = kChannels * 2;
static_assert(kRate * kFrameBytes == kDeviceBytesPerSecond);

struct WavFree {
    decltype(SdlAudio::freeWav) freeWav;
    void operator()(Uint8* buffer) const { freeWav(buffer); }
};
using WavBuffer = std::unique_ptr<Uint8, WavFree>;

void useStrictWavRules(const SdlAudio& sdl) {
    // A WAV cut short is a broken file: refuse it rather than play a fragment.
    sdl.setHint(SDL_HINT_WAVE_TRUNCATION, "strict");
}

// SDL allocates what a chunk claims before it finds the file too short, so a hundred bytes
// claiming gigabytes would get gigabytes. Walks the chunks up to the samples and refuses any
// that claims more than the file holds (as the strict truncation rule would, afterwards).
bool chunksFitTheFile(const QByteArray& bytes) {
    qsizetype pos = 0;
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE") {
        pos = 12;
    } else if (bytes.startsWith("WAVE")) {
        pos = 4;  // SDL reads on when the RIFF header is missing
    } else {
        return true;  // not a WAV: SDL refuses it without allocating
    }
    while (bytes.size() - pos >= 8) {
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        if (length > static_cast<quint64>(bytes.size() - pos - 8)) return false;
        if (bytes.mid(pos, 4) == "data") return true;
        pos += 8 + qsizetype(length) + (length & 1);
    }
    return true;
}

bool convertWavWith(const SdlAudio* sdl, const QByteArray& bytes,
                    std::vector<std::uint8_t>& samples) {
    if (!sdl || bytes.isEmpty() || bytes.size() > kMaxWavBytes || !chunksFitTheFile(bytes)) {
        return false;
    }
    useStrictWavRules(*sdl);
    SDL_RWops* rw = sdl->rwFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_AudioSpec source{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!sdl->loadWavRw(rw, 1, &source, &raw, &length)) return false;
    const WavBuffer wav(raw, WavFree{sdl->freeWav});

    // Only the first kMaxSoundSeconds are converted: the same file always makes the same sound,
    // and no declared rate makes the conversion bigger than that much sound.
    const size_t sourceFrameBytes = SDL_AUDIO_BITSIZE(source.format) / 8 * source.channels;
    if (source.freq <= 0 || sourceFrameBytes == 0) return false;
    const size_t sourceBytes =
        std::min<size_t>(length, size_t(source.freq) * kMaxSoundSeconds * sourceFrameBytes);

    SDL_AudioCVT cvt;
    const int built = sdl->buildAudioCvt(&cvt, source.format, source.channels, source.freq, kFormat,
                                         kChannels, kRate);
    if (built < 0) return false;
    const auto keep = [&samples](const Uint8* converted, size_t bytes) {
        // A file whose sizes disagree with its format can end inside a frame; the device
        // takes whole frames only, or every later sample is off by a channel. A vector of its
        // own, so the samples hold no more memory than they fill.
        bytes = std::min(bytes - bytes % kFrameBytes, kMaxSoundBytes);
        samples = std::vector<std::uint8_t>(converted, converted + bytes);
    };
    if (built == 0) {
        keep(raw, sourceBytes);
        return true;
    }
    const size_t needed = sourceBytes * static_cast<size_t>(cvt.len_mult);
    if (cvt.len_mult <= 0 || needed > kMaxConversionBytes) return false;
    std::vector<std::uint8_t> work(needed, 0);
    std::copy(raw, raw + sourceBytes, work.begin());
    cvt.len = static_cast<int>(sourceBytes);
    cvt.buf = work.data();
    if (sdl->convertAudio(&cvt) != 0) return false;
    keep(work.data(), static_cast<size_t>(cvt.len_cvt));
    return true;
}

}  // namespace

bool convertWav(const QByteArray& bytes, std::vector<std::uint8_t>& samples) {
    return convertWavWith(systemSdl().functions(), bytes, samples);
}

struct WavPlayer::Impl {
    using Samples = std::shared_ptr<const std::vector<std::uint8_t>>;
    struct Kept {
        QString path;
        FileStamp stamp;
        Samples samples;  // none for a broken file, remembered too so it is not read every move
    };

    // What the device plays: shared with the audio thread under the device's lock, so a move
    // only swaps a pointer; nothing is copied or allocated per sound.
    Samples playing;
    size_t playedBytes = 0;

    QByteArray deviceName;
    Clock clock;
    std::unique_ptr<SdlLibrary> ownLibrary;  // a library other than the system's SDL2
    SdlLibrary* library = &systemSdl();
    SDL_AudioDeviceID device = 0;
    bool audioStarted = false;
    std::optional<std::chrono::steady_clock::time_point> failedAt;
    std::deque<Kept> kept;  // most recently converted first
    int conversions = 0;
    int deviceAttempts = 0;

    // The samples of the file as it is now: kept ones while the file is unchanged, else read
    // (only from a regular file, so nothing blocks) and converted again.
    Samples samplesFor(const QString& path) {
        const std::optional<FileStamp> now = regularFileStamp(path);
        const auto found =
            std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.path == path; });
        if (found != kept.end()) {
            if (now && *now == found->stamp) return found->samples;
            kept.erase(found);
        }
        if (!now) return nullptr;

        QFile file;
        FileStamp stamp;
        if (!openRegularFile(path, file, &stamp) || stamp.size > kMaxWavBytes) return nullptr;
        const QByteArray bytes = file.read(kMaxWavBytes + 1);
        ++conversions;
        std::vector<std::uint8_t> converted;
        Kept entry{path, stamp, nullptr};
        if (convertWavWith(library->functions(), bytes, converted)) {
            entry.samples = std::make_shared<const std::vector<std::uint8_t>>(std::move(converted));
        }
        kept.push_front(std::move(entry));
        size_t total = 0;
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            // What the samples hold in memory, not only what they fill.
            total += it->samples ? it->samples->capacity() : 0;
            // The newest sound stays even when alone it is over the limit: it is about to play.
            if (it != kept.begin() &&
                (total > kMaxKeptBytes || size_t(it - kept.begin()) >= kMaxKeptSounds)) {
                kept.erase(it, kept.end());
                break;
            }
        }
        return kept.front().samples;
    }

    // SDL's audio thread, under the device lock: the rest of the sound, then silence.
    static void SDLCALL feed(void* self, Uint8* stream, int length) {
        Impl& impl = *static_cast<Impl*>(self);
        size_t copied = 0;
        if (impl.playing) {
            copied = std::min(static_cast<size_t>(length), impl.playing->size() - impl.playedBytes);
            std::memcpy(stream, impl.playing->data() + impl.playedBytes, copied);
            impl.playedBytes += copied;
        }
        std::memset(stream + copied, 0, static_cast<size_t>(length) - copied);  // signed: 0
    }

    // An open device that SDL has stopped is lost (the sound server restarted, the card went
    // away) and SDL does not bring it back: it is closed, and the audio subsystem let go so that
    // the next opening connects afresh.
    void closeLostDevice() {
        if (!lost()) return;
        const SdlAudio& sdl = *library->functions();
        sdl.closeAudioDevice(device);  // its thread has ended: nothing reads the sound now
        device = 0;
        playing.reset();
        playedBytes = 0;
        sdl.quitSubSystem(SDL_INIT_AUDIO);
        audioStarted = false;
    }

    // Only an open device can be lost, and it was opened through the library.
    bool lost() const {
        return device != 0 &&
               library->functions()->getAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
    }

    bool openDevice() {
        closeLostDevice();
        if (device != 0) return true;
        const auto now = clock();
        if (failedAt && now - *failedAt < kDeviceRetryDelay) return false;
        ++deviceAttempts;
        const SdlAudio* sdl = library->functions();
        if (sdl && !audioStarted) {
            // Left to itself SDL takes over SIGINT and SIGTERM, turning them into a quit event
            // that nobody here reads: the game would no longer end when asked to.
            sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            audioStarted = sdl->initSubSystem(SDL_INIT_AUDIO) == 0;
        }
        if (audioStarted) {
            SDL_AudioSpec wanted{};
            wanted.freq = kRate;
            wanted.format = kFormat;
            wanted.channels = kChannels;
            wanted.samples = 2048;
            wanted.callback = &Impl::feed;
            wanted.userdata = this;
            // No allowed changes: SDL converts to the hardware itself, our samples stay in one
            // format.
            device = sdl->openAudioDevice(deviceName.isEmpty() ? nullptr : deviceName.constData(),
                                          0, &wanted, nullptr, 0);
            if (device != 0) sdl->pauseAudioDevice(device, 0);
        }
        if (device == 0) {
            failedAt = now;
            return false;
        }
        failedAt.reset();
        return true;
    }
};

WavPlayer::WavPlayer(QByteArray deviceName, Clock clock, QByteArray libraryName)
    : m_impl(std::make_unique<Impl>()) {
    // Nothing of SDL is touched here: the first sound opens the library.
    m_impl->deviceName = std::move(deviceName);
    m_impl->clock =
        clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); });
    if (!libraryName.isEmpty()) {
        m_impl->ownLibrary = std::make_unique<SdlLibrary>(std::move(libraryName));
        m_impl->library = m_impl->ownLibrary.get();
    }
}

WavPlayer::~WavPlayer() {
    // A device or a started subsystem means the library is open.
    if (m_impl->device != 0) m_impl->library->functions()->closeAudioDevice(m_impl->device);
    if (m_impl->audioStarted) m_impl->library->functions()->quitSubSystem(SDL_INIT_AUDIO);
}

bool WavPlayer::play(const QString& path) {
    Impl::Samples samples = m_impl->samplesFor(path);
    if (!samples || !m_impl->openDevice()) return false;
    // The new sound replaces whatever is still playing; the old one is let go outside the lock.
    const SdlAudio& sdl = *m_impl->library->functions();
    sdl.lockAudioDevice(m_impl->device);
    std::swap(m_impl->playing, samples);
    m_impl->playedBytes = 0;
    sdl.unlockAudioDevice(m_impl->device);
    return true;
}

unsigned WavPlayer::queuedBytes() const {
    if (m_impl->device == 0) return 0;
    const SdlAudio& sdl = *m_impl->library->functions();
    sdl.lockAudioDevice(m_impl->device);
    const size_t left = m_impl->playing ? m_impl->playing->size() - m_impl->playedBytes : 0;
    sdl.unlockAudioDevice(m_impl->device);
    return static_cast<unsigned>(left);
}

int WavPlayer::conversions() const { return m_impl->conversions; }

int WavPlayer::deviceAttempts() const { return m_impl->deviceAttempts; }

bool WavPlayer::deviceLost() const { return m_impl->lost(); }

WavPlayer& realSoundPlayer() {
    static WavPlayer player;
    return player;
}

namespace {

SoundPlayer*& installedPlayer() {
    static SoundPlayer* player = nullptr;
    return player;
}

}  // namespace

SoundPlayer& soundPlayer() { return installedPlayer() ? *installedPlayer() : realSoundPlayer(); }

void setSoundPlayer(SoundPlayer* player) { installedPlayer() = player; }

unsigned soundQueuedBytesForTesting() { return realSoundPlayer().queuedBytes(); }

}  // namespace platform
