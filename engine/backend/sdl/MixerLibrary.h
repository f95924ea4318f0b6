// SDL2_mixer, opened by the thread that opens the sound output rather than with the program:
// loading it and the decoders it needs takes several milliseconds that the start of the
// game need not wait for. Holds the mixer functions the sound output calls, found by name.
#pragma once
#include <SDL2/SDL_mixer.h>

#include <string>

#include "engine/platform/SharedLibrary.h"

namespace engine {

// MixerLibrary::Get() opens it on the first call.
class MixerLibrary : public OpenedOnce<MixerLibrary> {
public:
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;

private:
    friend class OpenedOnce<MixerLibrary>;
    // Opens the library and finds every function; why it failed, or empty.
    std::string Open();
};

}  // namespace engine
