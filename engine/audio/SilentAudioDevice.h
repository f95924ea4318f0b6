// The sound output when no back end has set one (and on the headless back end): plays
// nothing, but hands out voice ids and remembers the last buffer size asked for, so sources
// and tests work without a sound device.
#pragma once
#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
public:
    int Start(const AudioClip&, float, bool) override { return ++started; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool Reset(int bufferSamples) override {
        lastBufferSamples = bufferSamples;
        return true;
    }

    int started = 0;
    int lastBufferSamples = 0;
};

}  // namespace engine
