// WAV playback on SDL2's audio subsystem: one device in a fixed format, fed through its queue.
#include "platform/Sound.h"

#include <SDL.h>

#include <QFile>
#include <algorithm>
#include <memory>
#include <vector>

namespace platform {
namespace {

// Sound effects are short; a file this big is not one and is not read into memory.
constexpr qint64 kMaxWavBytes = 64 * 1024 * 1024;
// Also bounds the converted samples, so an odd sample rate cannot ask for gigabytes.
constexpr size_t kMaxConvertedBytes = 256 * 1024 * 1024;

struct WavFree {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
using WavBuffer = std::unique_ptr<Uint8, WavFree>;

class SdlSoundPlayer final : public SoundPlayer {
public:
    SdlSoundPlayer() {
        // A WAV cut short is a broken file: refuse it rather than play a fragment.
        SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    }
    ~SdlSoundPlayer() override {
        if (m_device != 0) SDL_CloseAudioDevice(m_device);
        if (m_audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    bool play(const QString& path) override {
        std::vector<Uint8> samples;
        if (!LoadConverted(path, samples)) return false;
        if (!OpenDevice()) return false;
        // The new sound replaces whatever is still queued.
        SDL_ClearQueuedAudio(m_device);
        if (!samples.empty() &&
            SDL_QueueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size())) != 0) {
            return false;
        }
        SDL_PauseAudioDevice(m_device, 0);
        return true;
    }

    unsigned queuedBytes() const { return m_device != 0 ? SDL_GetQueuedAudioSize(m_device) : 0; }

private:
    static constexpr int kRate = 44100;
    static constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
    static constexpr Uint8 kChannels = 2;

    // Reads through QFile so that any path the program can name works, and converts the
    // samples to the device's format so that WAVs of every format share one device.
    static bool LoadConverted(const QString& path, std::vector<Uint8>& out) {
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
        if (file.size() > kMaxWavBytes) return false;
        const QByteArray bytes = file.readAll();
        if (bytes.isEmpty()) return false;

        SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
        if (!rw) return false;
        SDL_AudioSpec source{};
        Uint8* raw = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV_RW(rw, 1, &source, &raw, &length)) return false;
        const WavBuffer wav(raw);

        SDL_AudioCVT cvt;
        const int built = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq,
                                            kFormat, kChannels, kRate);
        if (built < 0) return false;
        if (built == 0) {
            out.assign(raw, raw + length);
            return true;
        }
        const size_t needed = static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult);
        if (cvt.len_mult <= 0 || needed > kMaxConvertedBytes) return false;
        cvt.len = static_cast<int>(length);
        out.assign(needed, 0);
        std::copy(raw, raw + length, out.begin());
        cvt.buf = out.data();
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        out.resize(static_cast<size_t>(cvt.len_cvt));
        return true;
    }

    bool OpenDevice() {
        if (m_device != 0) return true;
        if (!m_audioStarted) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
            m_audioStarted = true;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = kRate;
        wanted.format = kFormat;
        wanted.channels = kChannels;
        wanted.samples = 2048;
        // No allowed changes: SDL converts to the hardware itself, our queue stays in one format.
        m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        return m_device != 0;
    }

    SDL_AudioDeviceID m_device = 0;
    bool m_audioStarted = false;
};

SdlSoundPlayer& RealPlayer() {
    static SdlSoundPlayer player;
    return player;
}

SoundPlayer*& InstalledPlayer() {
    static SoundPlayer* player = nullptr;
    return player;
}

}  // namespace

SoundPlayer& soundPlayer() { return InstalledPlayer() ? *InstalledPlayer() : RealPlayer(); }

void setSoundPlayer(SoundPlayer* player) { InstalledPlayer() = player; }

unsigned soundQueuedBytesForTesting() { return RealPlayer().queuedBytes(); }

}  // namespace platform
