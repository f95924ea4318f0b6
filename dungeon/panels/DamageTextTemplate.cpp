/*
 * Builds the floating number's object and its two clips. Each clip is made once, at the first
 * call, and then shared as const by every copy's animator. That animator rests in a state without
 * a clip, a trigger starts one of the two, and when the clip ends it falls back to rest.
 */
#include "dungeon/panels/DamageTextTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/res/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::AnimProperty;

std::shared_ptr<const engine::AnimationClip> DamageTextTemplate::ActClip() {
    static const auto clip = [] {
        auto c = std::make_shared<engine::AnimationClip>("act", 0.8f);
        // Shrinks from 1.5 to normal size in 0.1 s while rising fast to 18, then slowly to 40. The
        // fade reaches zero at 0.8 s, just where the event fires, so switching the label off then
        // causes no visible jump.
        c->Track(AnimProperty::ScaleX, {{0.0f, 1.5f}, {0.1f, 1.0f}}, kLabel)
            .Track(AnimProperty::ScaleY, {{0.0f, 1.5f}, {0.1f, 1.0f}}, kLabel)
            .Track(AnimProperty::PositionY, {{0.0f, 0.0f}, {0.15f, 18.0f}, {0.8f, 40.0f}}, kLabel)
            .Track(AnimProperty::Alpha, {{0.0f, 1.0f}, {0.45f, 1.0f}, {0.8f, 0.0f}}, kLabel)
            .Event(0.8f, kEndEvent);
        return c;
    }();
    return clip;
}

std::shared_ptr<const engine::AnimationClip> DamageTextTemplate::CritClip() {
    static const auto clip = [] {
        auto c = std::make_shared<engine::AnimationClip>("crt", 1.1f);
        // The size drops from 2.6 to 1.4, swells to 1.6 and settles at 1.5; the sideways swings
        // shrink from 8 to 3 and end at 0.25 s, leaving the rise and the late fade.
        c->Track(AnimProperty::ScaleX, {{0.0f, 2.6f}, {0.12f, 1.4f}, {0.2f, 1.6f}, {1.1f, 1.5f}}, kLabel)
            .Track(AnimProperty::ScaleY, {{0.0f, 2.6f}, {0.12f, 1.4f}, {0.2f, 1.6f}, {1.1f, 1.5f}}, kLabel)
            .Track(AnimProperty::PositionX,
                   {{0.0f, 0.0f}, {0.05f, -8.0f}, {0.1f, 7.0f}, {0.15f, -5.0f}, {0.2f, 3.0f}, {0.25f, 0.0f}}, kLabel)
            .Track(AnimProperty::PositionY, {{0.0f, 0.0f}, {0.2f, 24.0f}, {1.1f, 56.0f}}, kLabel)
            .Track(AnimProperty::Alpha, {{0.0f, 1.0f}, {0.7f, 1.0f}, {1.1f, 0.0f}}, kLabel)
            .Event(1.1f, kEndEvent);
        return c;
    }();
    return clip;
}

void DamageTextTemplate::Register(engine::Templates& templates) {
    templates.Register(kPath, [](engine::SceneObject& root) {
        root.AddComponent<engine::RectTransform>(glm::vec2(240.0f, 70.0f));
        engine::SceneObject& label = root.CreateChild(kLabel);
        label.AddComponent<engine::RectTransform>(glm::vec2(240.0f, 70.0f));
        auto& text = label.AddComponent<engine::Text>("", 45.0f);
        text.alignment = engine::TextAnchor::MiddleCenter;
        text.raycastTarget = false;  // numbers float over the panels without taking presses

        auto& animator = root.AddComponent<engine::Animator>();
        animator.AddState(kIdleState).AddState("act", ActClip()).AddState("crt", CritClip());
        animator.OnTrigger("act", "act").OnTrigger("crt", "crt").AfterEnd("act", kIdleState).AfterEnd("crt", kIdleState);
    });
}
