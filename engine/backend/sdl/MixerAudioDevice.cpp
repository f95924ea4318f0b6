// Sound output through SDL2_mixer.
#include "engine/backend/sdl/MixerAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/res/AudioClip.h"
#include "engine/res/MissingAssetLog.h"

namespace engine {

MixerAudioDevice::MixerAudioDevice(int bufferSamples) : owner_(kChannels, 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound device: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    open_ = Open(bufferSamples);
}

MixerAudioDevice::~MixerAudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::Open(int bufferSamples) {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) {
        Log::Warning(std::string("no sound output: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    return true;
}

bool MixerAudioDevice::Reset(int bufferSamples) {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    std::fill(owner_.begin(), owner_.end(), 0);
    // The clips keep their decoded form: the output opens again in the same format.
    open_ = Open(bufferSamples);
    return open_;
}

int MixerAudioDevice::ChannelOf(int voice) const {
    for (int c = 0; c < kChannels; ++c)
        if (owner_[c] == voice && Mix_Playing(c)) return c;
    return -1;
}

void MixerAudioDevice::Prepare(const AudioClip& clip) {
    if (!open_ || clip.deviceData) return;
    {
        Mix_Chunk* chunk = Mix_LoadWAV(clip.file.string().c_str());
        if (!chunk) {
            MissingAssetLog::Report("playable sound clip", clip.file.string());
            return;
        }
        clip.deviceData = std::shared_ptr<void>(chunk, [](void* p) {
            // Chunks are freed only while the output they were made for is open.
            if (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_FreeChunk(static_cast<Mix_Chunk*>(p));
        });
    }
}

int MixerAudioDevice::Start(const AudioClip& clip, float volume, bool loop) {
    if (!open_) return -1;
    Prepare(clip);
    if (!clip.deviceData) return -1;
    const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.deviceData.get()), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    const int voice = nextVoice_++;
    owner_[channel] = voice;
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    return voice;
}

void MixerAudioDevice::Stop(int voice) {
    if (voice <= 0) return;
    if (const int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
    if (voice <= 0) return;
    if (const int c = ChannelOf(voice); c >= 0) Mix_Volume(c, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace engine
