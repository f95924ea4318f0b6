// A sound source on a scene object: plays its clip (looping or once) or extra one-shot
// clips, at its own volume from 0 to 1. It is playing from the moment Play is called until
// the clip's length has passed in game time (a looping clip until stopped), on every back
// end alike. A source without a clip plays nothing and is not playing.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;
    // The clip of the main voice that is playing, or nullptr.
    const AudioClip* PlayingClip() const { return IsPlaying() && main_.clip ? main_.clip.get() : nullptr; }

protected:
    void OnDestroy() override { Stop(); }

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        int id = -1;
        double start = 0.0;
        bool loop = false;
        float scale = 1.0f;
        bool active = false;
    };
    bool Alive(const Voice& v) const;
    float volume_ = 1.0f;
    Voice main_;
    std::vector<Voice> shots_;
};

}  // namespace engine
