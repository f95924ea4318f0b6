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
    button = GetComponent<engine::Button>();
    animator = GetComponent<engine::Animator>();
    image = GetComponent<engine::Image>();
    caption = Object().GetComponentInChildren<engine::Text>(true);
}

void Bt_default::OnStart() {
    if (!image) image = GetComponent<engine::Image>();
}

void Bt_default::OnPointerDown() {
    if (button && button->interactable && animator) animator->SetTrigger("Pressed");
}

void Bt_default::SetText(const std::string& text) {
    if (caption) caption->text = text;
}

void Bt_default::SetVisible(bool visible) {
    if (image) image->SetEnabled(visible);
    if (caption) caption->SetEnabled(visible);
}

void Bt_default::SetDisabled() {
    if (button) button->interactable = false;
    if (animator) animator->SetBool("Disabled", true);
    if (caption) caption->color.a = 0.3f;
}

void Bt_default::SetAvaialble() {
    if (button) button->interactable = true;
    if (animator) animator->SetBool("Disabled", false);
    if (caption) caption->color.a = 1.0f;
}

void Bt_default::SetDisabled_notDark() {
    if (button) button->interactable = false;
}

void Bt_default::SetAvaialble_notDark() {
    if (button) button->interactable = true;
}

void Bt_default::SetUsable(bool usable) {
    if (usable) SetAvaialble();
    else SetDisabled();
}
