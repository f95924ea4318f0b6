// The sound output on SDL2_mixer: every voice is a mixer channel playing the clip decoded
// in full (WAV or Ogg Vorbis), 44.1 kHz stereo.
#pragma once
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    // Opens the output; Ok() tells whether it worked (the failure is logged).
    explicit MixerAudioDevice(int bufferSamples = 1024);
    ~MixerAudioDevice() override;
    bool Ok() const { return open_; }

    void Prepare(const AudioClip& clip) override;
    int Start(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool Reset(int bufferSamples) override;

private:
    bool Open(int bufferSamples);
    int ChannelOf(int voice) const;
    bool open_ = false;
    int nextVoice_ = 1;
    std::vector<int> owner_;  // voice id playing on each channel
};

}  // namespace engine
