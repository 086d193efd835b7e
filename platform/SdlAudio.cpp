// SDL2 through dlopen: the executable does not need the library, only the first sound does.
#include "platform/SdlAudio.h"

#include <dlfcn.h>

namespace platform {
namespace {

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlAudio> openLibrary(const QByteArray& fileName) {
    // Local: nothing else in the process is to bind to SDL's symbols by accident.
    void* library = ::dlopen(fileName.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    SdlAudio f{};
    const bool complete = resolve(library, "SDL_SetHint", f.setHint) &&
                          resolve(library, "SDL_RWFromConstMem", f.rwFromConstMem) &&
                          resolve(library, "SDL_LoadWAV_RW", f.loadWavRw) &&
                          resolve(library, "SDL_FreeWAV", f.freeWav) &&
                          resolve(library, "SDL_BuildAudioCVT", f.buildAudioCvt) &&
                          resolve(library, "SDL_ConvertAudio", f.convertAudio) &&
                          resolve(library, "SDL_InitSubSystem", f.initSubSystem) &&
                          resolve(library, "SDL_QuitSubSystem", f.quitSubSystem) &&
                          resolve(library, "SDL_OpenAudioDevice", f.openAudioDevice) &&
                          resolve(library, "SDL_CloseAudioDevice", f.closeAudioDevice) &&
                          resolve(library, "SDL_PauseAudioDevice", f.pauseAudioDevice) &&
                          resolve(library, "SDL_GetAudioDeviceStatus", f.getAudioDeviceStatus) &&
                          resolve(library, "SDL_LockAudioDevice", f.lockAudioDevice) &&
                          resolve(library, "SDL_UnlockAudioDevice", f.unlockAudioDevice);
    if (!complete) {
        // Some other library under that name: no sound rather than a call into the unknown.
        ::dlclose(library);
        return std::nullopt;
    }
    return f;
}

}  // namespace

const SdlAudio* SdlLibrary::functions() {
    if (!m_looked) {
        m_looked = true;
        m_functions = openLibrary(m_fileName);
    }
    return m_functions ? &*m_functions : nullptr;
}

SdlLibrary& systemSdl() {
    static SdlLibrary library;
    return library;
}

}  // namespace platform
