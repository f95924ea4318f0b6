/*
 * Runs one number through a cycle: Set fills the label, raises Acted and fires a clip trigger; the
 * clip's end event calls AnimationEnd, which hides the label and lowers Acted. Acted is the flag
 * the pool reads to find an idle number.
 */
#include "dungeon/panels/DamageTextScript.h"

#include "dungeon/panels/DamageTextTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void DamageTextScript::Bind() {
    // OnStart and Set both bind, as Set may come before the first frame; whichever runs second
    // returns here.
    if (bound_) return;
    bound_ = true;
    if (engine::SceneObject* label = Object().Find(DamageTextTemplate::kLabel)) text = label->GetComponent<engine::Text>();
    animator = GetComponent<engine::Animator>();
    rectTransform = GetComponent<engine::RectTransform>();
    if (animator) animator->SetEventHandler(DamageTextTemplate::kEndEvent, [this] { AnimationEnd(); });
}

void DamageTextScript::OnStart() {
    Bind();
    // A number already taken before its first frame keeps showing.
    if (Acted) return;
    if (text) text->SetEnabled(false);
}

void DamageTextScript::Set(const std::string& label, glm::vec2 position, engine::Color color, bool crit) {
    Bind();
    if (text) {
        text->text = label;
        text->SetEnabled(true);
        text->color = color;
    }
    if (rectTransform) rectTransform->SetLocalPosition(position);
    Acted = true;
    if (animator) animator->SetTrigger(crit ? "crt" : "act");
}

void DamageTextScript::AnimationEnd() {
    if (text) text->SetEnabled(false);
    Acted = false;
}
