#pragma once
// Asynchronous WAV playback. A new sound ends the one still playing.
#include <QString>

namespace platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the file and answers at once: false when it is missing, not a WAV, or no
    // audio device can be opened.
    virtual bool play(const QString& path) = 0;
};

SoundPlayer& soundPlayer();
// Installs a replacement (not owned); nullptr restores the real player.
void setSoundPlayer(SoundPlayer* player);

// Test seam: bytes the real player's audio device still has queued (0 before any sound).
unsigned soundQueuedBytesForTesting();

}  // namespace platform
