// A clip of key frames for interface animation: tracks that move an element (local
// position, scale) or change its colour or alpha, with linear steps between keys; sprite
// tracks that swap an image's picture, each key holding until the next; each track on the
// animator's object or on a descendant named by a path; and named events at times (the end
// of a clip is where the game usually listens). Times are seconds of game time.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Sprite.h"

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

struct AnimSpriteKey {
    float time = 0.0f;
    std::shared_ptr<Sprite> sprite;
};

struct AnimSpriteTrack {
    std::string path;  // "" = the animator's own object
    std::vector<AnimSpriteKey> keys;  // ascending times
    // The sprite of the last key at or before the time (the first key's before it); null
    // without keys.
    const std::shared_ptr<Sprite>* Sample(float time) const;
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
    // Sets the sprite of the image on the object at the path to each key's sprite from its
    // time on.
    AnimationClip& SpriteTrack(std::vector<AnimSpriteKey> keys, std::string path = "");
    AnimationClip& Event(float time, std::string name);
    const std::vector<AnimTrack>& Tracks() const { return tracks_; }
    const std::vector<AnimSpriteTrack>& SpriteTracks() const { return spriteTracks_; }
    const std::vector<AnimEvent>& Events() const { return events_; }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimTrack> tracks_;
    std::vector<AnimSpriteTrack> spriteTracks_;
    std::vector<AnimEvent> events_;
};

}  // namespace engine
