#pragma once
// Asynchronous WAV playback. A new sound ends the one still playing.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the file and answers at once: false when it is missing, not a regular file, not a
    // WAV, or no audio device can be opened.
    virtual bool play(const QString& path) = 0;
};

SoundPlayer& soundPlayer();
// Installs a replacement (not owned); nullptr restores the real player.
void setSoundPlayer(SoundPlayer* player);

// Test seam: bytes of the real player's sound still to be played (0 before any sound).
unsigned soundQueuedBytesForTesting();

// The player's device format: 44.1 kHz, 16-bit stereo.
constexpr std::size_t kDeviceBytesPerSecond = 44100 * 2 * 2;
// Sound effects are short: a longer file plays its first kMaxSoundSeconds, whatever rate it
// declares (a few hundred bytes at 1 Hz are minutes of sound).
constexpr int kMaxSoundSeconds = 30;
constexpr std::size_t kMaxSoundBytes = kMaxSoundSeconds * kDeviceBytesPerSecond;

// Reads a WAV held in memory and converts its samples to the player's device format, at most
// kMaxSoundBytes of them, holding no more memory than they fill. False when the bytes are not a
// playable WAV, or SDL2 cannot be found. Needs no audio device.
bool convertWav(const QByteArray& bytes, std::vector<std::uint8_t>& samples);

// The real player, on SDL2's audio subsystem. The first sound loads SDL: a start that plays
// nothing does not load it at all, and without the library no sound plays. A converted sound is
// kept while its path names the same version of the same file (its FileStamp), so a move does
// not read and convert its WAV again. A device lost while open is closed and opened again by the
// next sound; one that failed to open is not tried again before kDeviceRetryDelay has passed.
class WavPlayer final : public SoundPlayer {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds kDeviceRetryDelay{30};

    // An empty device name is the system's default output. The clock is for tests, and so is
    // another library than the system's SDL2 (which the first sound opens, not the player).
    explicit WavPlayer(QByteArray deviceName = {}, Clock clock = {}, QByteArray libraryName = {});
    ~WavPlayer() override;
    WavPlayer(const WavPlayer&) = delete;
    WavPlayer& operator=(const WavPlayer&) = delete;

    bool play(const QString& path) override;

    unsigned queuedBytes() const;
    // Test seams: how often a file was read and converted, and a device opening was tried.
    int conversions() const;
    int deviceAttempts() const;
    // Test seam: the device is open but has stopped, as a lost one does.
    bool deviceLost() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The program's own player (the one soundPlayer() answers when no replacement is installed). The
// system's default output can be open only once, so tests of the real device use this one.
WavPlayer& realSoundPlayer();

}  // namespace platform
