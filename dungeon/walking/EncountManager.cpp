/*
 * Runs the banner through two phases: SetAppear starts MAIN, and the clip's end or the time-out
 * moves it to HIDE and starts the battle. In HIDE the object stays on for a short count of frames
 * and then switches itself off. The counters advance in OnUpdate, so they run only while the
 * object is active.
 */
#include "dungeon/walking/EncountManager.h"

#include "dungeon/walking/EncountBanner.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void EncountManager::OnCreate() {
    delCount = 0;
    state = EncountState::HIDE;
    rectTransform = GetComponent<engine::RectTransform>();
    animator = GetComponent<engine::Animator>();
}

void EncountManager::SetAppear(bool boss) {
    state = EncountState::MAIN;
    delCount = 0;
    mainFrames_ = 0;
    Object().SetActive(true);
    const engine::Color color =
        boss ? engine::Color{1.0f, 0.0f, 0.1451f, 1.0f} : engine::Color{0.0f, 0.7058f, 0.2666f, 1.0f};
    if (panel) panel->color = color;
    if (text) text->text = boss ? "FLOOR BOSS BATTLE" : "ENEMY INCOMING!!";
    if (animator) animator->SetTrigger(EncountBanner::kTrigger);
}

void EncountManager::CompleteAnimation() {
    // Only a showing banner starts its battle, so a late end after the time-out starts none.
    if (state != EncountState::MAIN) return;
    // Leaving MAIN before the call lets a second end event stop at the check above.
    state = EncountState::HIDE;
    if (scm) scm->StartBattle();
}

void EncountManager::SetHide() {
    state = EncountState::HIDE;
    if (rectTransform) rectTransform->SetLocalPosition({480.0f, 840.0f});
}

void EncountManager::OnUpdate() {
    if (state == EncountState::MAIN) {
        if (++mainFrames_ > kTimeoutFrames) {
            engine::Log::Warning("the encounter banner's animation never ended; the battle starts without it");
            CompleteAnimation();
        }
        return;
    }
    if (state != EncountState::HIDE) return;
    // The count starts at 0, so the 61st hidden update is the one that switches the object off.
    if (++delCount > kHiddenFrames) {
        Object().SetActive(false);
        delCount = 0;
    }
}
