#include "dungeon/battle/BattleManager.h"

#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "menus/kit/WindowCore.h"

namespace {

constexpr glm::vec2 kParked = WindowCore::kParked;

}  // namespace

void BattleManager::SetAppear() {
    frames_ = 0;
    paused_ = false;
    Place(shownAt);
}

void BattleManager::StartEvent() { paused_ = true; }

void BattleManager::EndEvent() { paused_ = false; }

void BattleManager::ActChoose(int) {}

void BattleManager::End() {
    frames_ = -1;
    paused_ = false;
    Place(kParked);
}

void BattleManager::OnUpdate() {
    if (frames_ < 0 || paused_) return;
    if (++frames_ < kStandInFrames) return;
    // The stand-in battle is always won.
    End();
    if (scm) scm->EndBattle();
}

void BattleManager::Place(glm::vec2 at) {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetLocalPosition(at);
}
