// Sound sources.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The 1e-6 absorbs rounding in summed frame times: a 0.5 s clip begun at 2.0 is already over at
// 2.4999995.
bool AudioSource::Alive(const Voice& v) const {
    if (!v.active || !v.clip) return false;
    if (v.loop) return true;
    // Game time rises by whole frames; a clip is over once its length has gone by.
    return Time() - v.start < static_cast<double>(v.clip->length) - 1e-6;
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let a NaN through to the device, so it is turned into silence first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    AudioDevice& d = AudioDevice::Current();
    if (Alive(main_)) d.SetVolume(main_.id, volume_);
    for (const auto& s : shots_)
        if (Alive(s)) d.SetVolume(s.id, volume_ * s.scale);
}

void AudioSource::Play() {
    AudioDevice& d = AudioDevice::Current();
    if (main_.active) d.Stop(main_.id);
    // Cleared before the clip is checked, so Play without a usable clip leaves the source stopped.
    main_ = Voice{};
    if (!clip || clip->length <= 0.0f) return;
    // The id may be -1 when the device could start nothing; the voice still counts as playing for
    // the clip's length.
    main_ = {clip, d.Start(*clip, volume_, loop), Time(), loop, 1.0f, true};
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || oneShot->length <= 0.0f) return;
    // Finished shots are dropped here, or the list would grow with every shot.
    std::erase_if(shots_, [&](const Voice& v) { return !Alive(v); });
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    // The scale stays with the voice for SetVolume: volume 0.5 and scale 0.4 give 0.2.
    shots_.push_back({oneShot, AudioDevice::Current().Start(*oneShot, volume_ * scale, false), Time(), false, scale, true});
}

void AudioSource::Stop() {
    AudioDevice& d = AudioDevice::Current();
    if (Alive(main_)) d.Stop(main_.id);
    for (const auto& s : shots_)
        if (Alive(s)) d.Stop(s.id);
    main_ = Voice{};
    shots_.clear();
}

bool AudioSource::IsPlaying() const {
    if (Alive(main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [&](const Voice& v) { return Alive(v); });
}

}  // namespace engine
