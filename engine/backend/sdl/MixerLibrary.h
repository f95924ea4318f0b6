// SDL2_mixer, opened by the thread that opens the sound output rather than with the program:
// loading it and the decoders it needs takes several milliseconds that the start of the
// game need not wait for. Holds the mixer functions the sound output calls, found by name.
#pragma once
#include <SDL2/SDL_mixer.h>

#include <string>

namespace engine {

class MixerLibrary {
public:
    // The library, opened by the first call (a call meanwhile waits for it); null when it
    // cannot be opened or lacks a function.
    static const MixerLibrary* Get();
    // Why Get() gives null, in the dynamic loader's words; empty when it does not.
    static const std::string& Failure();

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
    // Opens the library and finds every function; why it failed, or empty.
    std::string Open();
};

}  // namespace engine
