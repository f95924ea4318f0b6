// The sound output in use.
#include "engine/audio/AudioDevice.h"

#include "engine/backend/headless/SilentAudioDevice.h"

namespace engine {

namespace {
AudioDevice* g_current = nullptr;
}

AudioDevice& AudioDevice::Current() {
    static SilentAudioDevice silent;
    return g_current ? *g_current : silent;
}

AudioDevice* AudioDevice::SetCurrent(AudioDevice* device) {
    AudioDevice* old = g_current;
    g_current = device;
    return old;
}

}  // namespace engine
