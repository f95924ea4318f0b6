/*
 * Puts together the banner's objects, its clip and the wiring between them. The manager pulls the
 * trigger, the animator plays the clip, and the clip's end event comes back to the manager. The
 * manager's scm is not set here, and until it is, the end of the clip opens no battle.
 */
#include "dungeon/walking/EncountBanner.h"

#include "dungeon/walking/EncountManager.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/kit/WindowSkin.h"

using engine::AnimProperty;

namespace {

constexpr const char* kBandPicture = "image/ui/band";
// The band waits off the canvas's left edge and leaves past its right edge.
constexpr float kOffLeft = -960.0f;
constexpr float kOffRight = 960.0f;
constexpr float kBandY = 40.0f;

}  // namespace

std::shared_ptr<const engine::AnimationClip> EncountBanner::ActClip() {
    // Built on the first call and shared from then on.
    static const auto clip = [] {
        auto c = std::make_shared<engine::AnimationClip>(kTrigger, kLength);
        // Two equal keys at 0.25 s and 1.25 s hold the band at x 0; it then needs 0.25 s to reach
        // 960.
        c->Track(AnimProperty::PositionX,
                 {{0.0f, kOffLeft}, {kSweepIn, 0.0f}, {kHoldEnd, 0.0f}, {kLength, kOffRight}}, kBand)
            .Event(kLength, kEndEvent);
        return c;
    }();
    return clip;
}

EncountManager& EncountBanner::Build(engine::SceneObject& canvas) {
    engine::SceneObject& root =
        WindowSkin::Element(canvas, kName, {0.0f, 0.0f}, {engine::Canvas::kWidth, engine::Canvas::kHeight});

    // The banner passes over the screen without taking presses.
    engine::Image& image = WindowSkin::Picture(root, kBand, {kOffLeft, kBandY}, kBandSize, kBandPicture);
    engine::SceneObject& band = image.Object();

    engine::Text& text =
        WindowSkin::Label(band, kText, "", {0.0f, 0.0f}, kBandSize, kTextSize, engine::TextAnchor::MiddleCenter);

    auto& animator = root.AddComponent<engine::Animator>();
    animator.AddState("idle").AddState(kTrigger, ActClip());
    animator.OnTrigger(kTrigger, kTrigger);

    auto& banner = root.AddComponent<EncountManager>();
    banner.panel = &image;
    banner.text = &text;
    engine::Ref<EncountManager> ref(banner);
    // The handler holds a Ref and tests it, so an event that comes after the manager is gone does
    // nothing.
    animator.SetEventHandler(kEndEvent, [ref] {
        if (ref) ref->CompleteAnimation();
    });
    return banner;
}
