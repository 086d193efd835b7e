#pragma once
// SDL2's audio functions, taken from the library when the first sound needs them. A start that
// plays nothing neither maps the library nor runs its start-up, and a machine without it only
// goes without sound.
#include <SDL.h>

#include <QByteArray>
#include <optional>

namespace platform {

// The functions the player uses, named after SDL's own.
struct SdlAudio {
    decltype(&::SDL_SetHint) setHint;
    decltype(&::SDL_RWFromConstMem) rwFromConstMem;
    decltype(&::SDL_LoadWAV_RW) loadWavRw;
    decltype(&::SDL_FreeWAV) freeWav;
    decltype(&::SDL_BuildAudioCVT) buildAudioCvt;
    decltype(&::SDL_ConvertAudio) convertAudio;
    decltype(&::SDL_InitSubSystem) initSubSystem;
    decltype(&::SDL_QuitSubSystem) quitSubSystem;
    decltype(&::SDL_OpenAudioDevice) openAudioDevice;
    decltype(&::SDL_CloseAudioDevice) closeAudioDevice;
    decltype(&::SDL_PauseAudioDevice) pauseAudioDevice;
    decltype(&::SDL_GetAudioDeviceStatus) getAudioDeviceStatus;
    decltype(&::SDL_LockAudioDevice) lockAudioDevice;
    decltype(&::SDL_UnlockAudioDevice) unlockAudioDevice;
};

// The shared library of the SDL2 that the game was built against.
inline constexpr char kSdlLibraryName[] = "libSDL2-2.0.so.0";

// One shared library, opened by the first call of functions() and never closed: SDL's audio
// thread and what it registered live as long as the process.
class SdlLibrary {
public:
    explicit SdlLibrary(QByteArray fileName = kSdlLibraryName) : m_fileName(std::move(fileName)) {}
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // The functions; nullptr when the library or any of them cannot be found. Only the first
    // call looks.
    const SdlAudio* functions();

private:
    QByteArray m_fileName;
    bool m_looked = false;
    std::optional<SdlAudio> m_functions;
};

// The system's SDL2, shared by everything in the process that converts or plays sound.
SdlLibrary& systemSdl();

}  // namespace platform
