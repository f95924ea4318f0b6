#include "engine/backend/sdl/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {
namespace {

// The library's name as the dynamic loader knows it.
constexpr const char* kNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

template <typename F>
bool Find(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

std::once_flag g_opened;
MixerLibrary g_library;
bool g_ok = false;

}  // namespace

bool MixerLibrary::Open() {
    void* library = nullptr;
    for (const char* name : kNames)
        if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    // The library stays loaded for the rest of the run, as if it had been linked.
    return library && Find(library, "Mix_Init", Init) && Find(library, "Mix_Quit", Quit) &&
           Find(library, "Mix_OpenAudio", OpenAudio) && Find(library, "Mix_CloseAudio", CloseAudio) &&
           Find(library, "Mix_AllocateChannels", AllocateChannels) && Find(library, "Mix_QuerySpec", QuerySpec) &&
           Find(library, "Mix_LoadWAV", LoadWAV) && Find(library, "Mix_LoadMUS", LoadMUS) &&
           Find(library, "Mix_FreeChunk", FreeChunk) && Find(library, "Mix_FreeMusic", FreeMusic) &&
           Find(library, "Mix_PlayChannel", PlayChannel) && Find(library, "Mix_PlayMusic", PlayMusic) &&
           Find(library, "Mix_HaltChannel", HaltChannel) && Find(library, "Mix_HaltMusic", HaltMusic) &&
           Find(library, "Mix_Playing", Playing) && Find(library, "Mix_Volume", Volume) &&
           Find(library, "Mix_VolumeMusic", VolumeMusic);
}

const MixerLibrary* MixerLibrary::Get() {
    std::call_once(g_opened, [] { g_ok = g_library.Open(); });
    return g_ok ? &g_library : nullptr;
}

}  // namespace engine
