// Key-frame clips.
#include "engine/ui/AnimationClip.h"

#include <algorithm>

namespace engine {

// Times outside the keys clamp to the first or last value. Between keys (1, 10) and (3, 30), time
// 2 gives t = 0.5 and so 20. The scan stops at the first key not before the time, so it relies on
// the order that Track sorts into.
float AnimTrack::Sample(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const AnimKey& a = keys[i - 1];
            const AnimKey& b = keys[i];
            const float span = b.time - a.time;
            const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

// The result points into the track's own keys, so it is valid only while they stay unchanged. The
// loop runs through all keys, so of several with equal times the last one wins.
const std::shared_ptr<Sprite>* AnimSpriteTrack::Sample(float time) const {
    if (keys.empty()) return nullptr;
    const AnimSpriteKey* at = &keys.front();
    for (const auto& k : keys)
        if (k.time <= time) at = &k;
    return &at->sprite;
}

float AnimationClip::Length() const {
    // A positive given length wins even when keys or events lie beyond it.
    if (length_ > 0.0f) return length_;
    float end = 0.0f;
    for (const auto& t : tracks_)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (const auto& t : spriteTracks_)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (const auto& e : events_) end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::Track(AnimProperty property, std::vector<AnimKey> keys, std::string path) {
    std::sort(keys.begin(), keys.end(), [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    tracks_.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::SpriteTrack(std::vector<AnimSpriteKey> keys, std::string path) {
    // A stable sort keeps keys of equal time in the order they were given, which decides the one
    // Sample picks.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const AnimSpriteKey& a, const AnimSpriteKey& b) { return a.time < b.time; });
    spriteTracks_.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name) {
    events_.push_back({time, std::move(name)});
    return *this;
}

}  // namespace engine
