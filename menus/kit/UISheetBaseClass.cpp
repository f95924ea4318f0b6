/*
 * Moves the sheet between its two places in one step and counts hidden frames, with the derived
 * sheet's hooks called after the base's own changes.
 */
#include "menus/kit/UISheetBaseClass.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

void UISheetBaseClass::OnCreate() {
    state = SheetState::HIDE;
    hideCount = 0;
    rect = GetComponent<engine::RectTransform>();
    Place(kParked);
}

void UISheetBaseClass::OnStart() { Prepare(); }

void UISheetBaseClass::OnUpdate() {
    if (state != SheetState::HIDE) {
        UpdatePlus();
        return;
    }
    if (++hideCount > kHiddenFrames) {
        Object().SetActive(false);
        state = SheetState::CLOSED;
        hideCount = 0;
    }
}

void UISheetBaseClass::Call() {
    Object().SetActive(true);
    state = SheetState::MAIN;
    Place(kShown);
    hideCount = 0;
    // Comes last, so the hook finds the sheet switched on, placed and in MAIN, and a state it sets
    // itself is kept.
    OnCall();
}

void UISheetBaseClass::Close() {
    state = SheetState::HIDE;
    hideCount = 0;
    Place(kParked);
    OnClose();
}

void UISheetBaseClass::Place(glm::vec2 at) {
    if (rect) rect->SetLocalPosition(at);
}
