// SDL2 through dlopen: the executable does not need the library, only the first sound does.
#include "platform/SdlAudio.h"

#include <dlfcn.h>

namespace platform {
namespace {

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlAudio> Open(const QByteArray& fileName) {
    // Local: nothing else in the process is to bind to SDL's symbols by accident.
    void* library = ::dlopen(fileName.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    SdlAudio f{};
    const bool complete = Resolve(library, "SDL_SetHint", f.setHint) &&
                          Resolve(library, "SDL_RWFromConstMem", f.rwFromConstMem) &&
                          Resolve(library, "SDL_LoadWAV_RW", f.loadWavRw) &&
                          Resolve(library, "SDL_FreeWAV", f.freeWav) &&
                          Resolve(library, "SDL_BuildAudioCVT", f.buildAudioCvt) &&
                          Resolve(library, "SDL_ConvertAudio", f.convertAudio) &&
                          Resolve(library, "SDL_InitSubSystem", f.initSubSystem) &&
                          Resolve(library, "SDL_QuitSubSystem", f.quitSubSystem) &&
                          Resolve(library, "SDL_OpenAudioDevice", f.openAudioDevice) &&
                          Resolve(library, "SDL_CloseAudioDevice", f.closeAudioDevice) &&
                          Resolve(library, "SDL_PauseAudioDevice", f.pauseAudioDevice) &&
                          Resolve(library, "SDL_GetAudioDeviceStatus", f.getAudioDeviceStatus) &&
                          Resolve(library, "SDL_LockAudioDevice", f.lockAudioDevice) &&
                          Resolve(library, "SDL_UnlockAudioDevice", f.unlockAudioDevice);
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
        m_functions = Open(m_fileName);
    }
    return m_functions ? &*m_functions : nullptr;
}

SdlLibrary& systemSdl() {
    static SdlLibrary library;
    return library;
}

}  // namespace platform
