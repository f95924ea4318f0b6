// The sound output in use.
#include "engine/audio/AudioDevice.h"

#include <utility>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/res/AudioClips.h"

namespace engine {

namespace {
AudioDevice* g_current = nullptr;
}

AudioDevice& AudioDevice::Current() {
    static SilentAudioDevice silent;
    return g_current ? *g_current : silent;
}

AudioDevice* AudioDevice::SetCurrent(AudioDevice* device) {
    // Clips read from now on are made ready by the device then in use; the silent one has
    // nothing to prepare, so until a device is set no preparer is needed.
    AudioClips::SetPreparer([](const AudioClip& clip) { Current().Prepare(clip); });
    return std::exchange(g_current, device);
}

}  // namespace engine
