/*
 * Loads SDL2_mixer at run time and fills the class's function pointers by name, so that the sound
 * output can call the mixer once Open() has returned an empty string.
 */
#include "engine/backend/sdl/MixerLibrary.h"

#include <string>

namespace engine {

std::string MixerLibrary::Open() {
    SharedLibrary library;
    // The chain stops at the first name not found and the pointers after it stay null, so after a
    // non-empty result none may be relied on.
    const bool found =
        library.Open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}) && library.Find("Mix_Init", Init) &&
        library.Find("Mix_Quit", Quit) && library.Find("Mix_OpenAudio", OpenAudio) &&
        library.Find("Mix_CloseAudio", CloseAudio) && library.Find("Mix_AllocateChannels", AllocateChannels) &&
        library.Find("Mix_QuerySpec", QuerySpec) && library.Find("Mix_LoadWAV", LoadWAV) &&
        library.Find("Mix_LoadMUS", LoadMUS) && library.Find("Mix_FreeChunk", FreeChunk) &&
        library.Find("Mix_FreeMusic", FreeMusic) && library.Find("Mix_PlayChannel", PlayChannel) &&
        library.Find("Mix_PlayMusic", PlayMusic) && library.Find("Mix_HaltChannel", HaltChannel) &&
        library.Find("Mix_HaltMusic", HaltMusic) && library.Find("Mix_Playing", Playing) &&
        library.Find("Mix_Volume", Volume) && library.Find("Mix_VolumeMusic", VolumeMusic);
    return found ? "" : library.Failure();
}

}  // namespace engine
