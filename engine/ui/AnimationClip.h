// A clip of key frames for interface animation: tracks that move an element (local
// position, scale) or change its colour or alpha, each on the animator's object or on a
// descendant named by a path, with linear steps between keys; and named events at times
// (the end of a clip is where the game usually listens). Times are seconds of game time.
#pragma once
#include <string>
#include <vector>

namespace engine {

enum class AnimProperty { PositionX, PositionY, ScaleX, ScaleY, ColorR, ColorG, ColorB, Alpha };

struct AnimKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct AnimTrack {
    std::string path;  // "" = the animator's own object
    AnimProperty property = AnimProperty::PositionX;
    std::vector<AnimKey> keys;  // ascending times
    float Sample(float time) const;
};

struct AnimEvent {
    float time = 0.0f;
    std::string name;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length = 0.0f, bool loop = false)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& Name() const { return name_; }
    // The given length, or the time of the last key or event when none was given.
    float Length() const;
    bool Loops() const { return loop_; }

    AnimationClip& Track(AnimProperty property, std::vector<AnimKey> keys, std::string path = "");
    AnimationClip& Event(float time, std::string name);
    const std::vector<AnimTrack>& Tracks() const { return tracks_; }
    const std::vector<AnimEvent>& Events() const { return events_; }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimTrack> tracks_;
    std::vector<AnimEvent> events_;
};

}  // namespace engine
