// Builds the encounter banner under a canvas: "EncountBanner" over the whole canvas with its
// EncountManager and animator, and the coloured band "Band" with the banner text. The clip
// "act" sweeps the band in from the left, holds it for about a second and sweeps it out to
// the right; its end event calls EncountManager::CompleteAnimation. The banner is built
// switched on, so that its creation step runs with the scene; it switches itself off 61
// frames later.
#pragma once
#include <memory>

#include <glm/vec2.hpp>

namespace engine {
class AnimationClip;
class SceneObject;
}  // namespace engine
class EncountManager;

class EncountBanner {
public:
    static constexpr const char* kName = "EncountBanner";
    static constexpr const char* kBand = "Band";
    static constexpr const char* kText = "Text";
    static constexpr const char* kTrigger = "act";
    static constexpr const char* kEndEvent = "CompleteAnimation";
    static constexpr glm::vec2 kBandSize{960.0f, 120.0f};
    static constexpr float kTextSize = 48.0f;
    // Seconds of the sweep in, the end of the hold, and the end of the sweep out.
    static constexpr float kSweepIn = 0.25f;
    static constexpr float kHoldEnd = 1.25f;
    static constexpr float kLength = 1.5f;

    static std::shared_ptr<const engine::AnimationClip> ActClip();
    static EncountManager& Build(engine::SceneObject& canvas);
};
