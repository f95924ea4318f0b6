/*
 * Each setter first looks up the parts still missing and then touches just those it has, so a
 * button built without an animator, image or caption still takes every call. Usability lives in
 * the button's interactable flag, which the press animation reads.
 */
#include "menus/kit/Bt_default.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Bt_default::OnCreate() {
    engine::EventTrigger* trigger = GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = &AddComponent<engine::EventTrigger>();
    trigger->AddPointerDown([this](const engine::PointerEvent&) { OnPointerDown(); });
    Wire();
}

void Bt_default::OnStart() { Wire(); }

// A part already set is kept and one not found is looked up again on the next call, so the order
// in which the parts are added does not matter.
void Bt_default::Wire() {
    if (!button) button = GetComponent<engine::Button>();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!image) image = GetComponent<engine::Image>();
    if (!caption) caption = Object().GetComponentInChildren<engine::Text>(true);
}

void Bt_default::OnPointerDown() {
    if (button && button->interactable && animator) animator->SetTrigger("Pressed");
}

void Bt_default::SetText(const std::string& text) {
    Wire();
    if (caption) caption->text = text;
}

void Bt_default::SetVisible(bool visible) {
    Wire();
    if (image) image->SetEnabled(visible);
    if (caption) caption->SetEnabled(visible);
}

void Bt_default::SetDisabled() {
    Wire();
    if (button) button->interactable = false;
    if (animator) animator->SetBool("Disabled", true);
    // Just the alpha changes, so the caption keeps its own colour.
    if (caption) caption->color.a = 0.3f;
}

void Bt_default::SetAvaialble() {
    Wire();
    if (button) button->interactable = true;
    if (animator) animator->SetBool("Disabled", false);
    if (caption) caption->color.a = 1.0f;
}

void Bt_default::SetDisabled_notDark() {
    Wire();
    if (button) button->interactable = false;
}

// Restores the flag alone: after SetDisabled the dark look would stay, so that one is undone by
// SetAvaialble.
void Bt_default::SetAvaialble_notDark() {
    Wire();
    if (button) button->interactable = true;
}

void Bt_default::SetUsable(bool usable) {
    if (usable) SetAvaialble();
    else SetDisabled();
}
