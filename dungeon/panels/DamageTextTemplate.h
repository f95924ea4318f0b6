// The floating-number template: a root that callers place (rectangle and animator) with the
// label as its child, so the pop-up clips can move the label without undoing the place.
// Trigger "act" pops the number up, rises and fades it; "crt" does the same bigger, with a
// shake. Both clips end with the event kEndEvent, to which the number's behaviour binds its
// end-of-animation step.
#pragma once
#include <memory>

#include "engine/ui/AnimationClip.h"

namespace engine {
class Templates;
}

class DamageTextTemplate {
public:
    static constexpr const char* kPath = "prefab/go_DamageText";
    static constexpr const char* kLabel = "Text";
    static constexpr const char* kEndEvent = "AnimationEnd";
    static constexpr const char* kIdleState = "idle";

    static std::shared_ptr<const engine::AnimationClip> ActClip();
    static std::shared_ptr<const engine::AnimationClip> CritClip();

    static void Register(engine::Templates& templates);
};
