// The sound output in use.
#include "engine/audio/AudioDevice.h"

#include <utility>

#include "engine/backend/headless/SilentAudioDevice.h"

namespace engine {

namespace {
AudioDevice* g_current = nullptr;
}

AudioDevice& AudioDevice::Current() {
    static SilentAudioDevice silent;
    return g_current ? *g_current : silent;
}

AudioDevice* AudioDevice::SetCurrent(AudioDevice* device) { return std::exchange(g_current, device); }

}  // namespace engine
