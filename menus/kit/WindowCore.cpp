/*
 * Changes a window's state and place together, while the per-frame step counts hidden frames and
 * switches the object off. The static helpers skip parts that are null.
 */
#include "menus/kit/WindowCore.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/hub/MenusManager.h"

void WindowCore::Create(engine::Component& window) {
    CreateWithoutHub(window);
    // Must follow CreateWithoutHub, which clears `menus`; in the other order the hub found here
    // would be lost.
    menus = OnDirectParent<MenusManager>(window.Object());
}

void WindowCore::CreateWithoutHub(engine::Component& window) {
    object_ = &window.Object();
    state = HIDE;
    delCount = 0;
    rect = window.GetComponent<engine::RectTransform>();
    menus = nullptr;
}

void WindowCore::PlaceSheet(engine::RectTransform* sheet, glm::vec2 at) {
    if (sheet) sheet->SetLocalPosition(at);
}

void WindowCore::ShowText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void WindowCore::SetUsable(Bt_default* button, bool usable) {
    if (button) button->SetUsable(usable);
}

void WindowCore::Place(glm::vec2 at) { PlaceSheet(rect, at); }

void WindowCore::Appear() {
    if (object_) object_->SetActive(true);
    Place(kShown);
    state = MAIN;
    delCount = 0;
}

void WindowCore::Hide() {
    state = HIDE;
    Place(kParked);
}

void WindowCore::Escape() {
    // Tick returns at once in WAIT, so the object stays on and Call has only to move it back,
    // without activating it.
    state = WAIT;
    Place(kParked);
}

void WindowCore::Call() {
    state = MAIN;
    Place(kShown);
}

void WindowCore::Tick() {
    if (state != HIDE) return;
    if (++delCount > kHiddenFrames) {
        // Reached when the count is 61, the first value above 60.
        if (object_) object_->SetActive(false);
        delCount = 0;
    }
}
