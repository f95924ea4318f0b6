#include "menus/settings/ReviewWindowClass.h"

#include <string>

#include "core/player/PlayerState.h"
#include "core/save/SaveData.h"
#include "core/services/SoundManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "menus/kit/WindowCore.h"

namespace {

// Hidden frames the prompt stays switched on; it goes off on the next one.
constexpr int kHiddenFrames = 30;

}  // namespace

std::string ReviewWindowClass::StorePageAddress() {
    std::string fallback = "https://play.google.com/store/apps/details?id=";
    fallback += kPackageId;
    return engine::Settings::Current().Get(kStorePageSetting, fallback);
}

void ReviewWindowClass::OnCreate() {
    rect = GetComponent<engine::RectTransform>();
    if (rect) rect->SetLocalPosition(WindowCore::kParked);
    state = ReviewWindowState::HIDE;
}

void ReviewWindowClass::OnUpdate() {
    if (state != ReviewWindowState::HIDE) return;
    if (++frameCount > kHiddenFrames) {
        frameCount = 0;
        Close();
    }
}

void ReviewWindowClass::Call() {
    Object().SetActive(true);
    if (rect) rect->SetLocalPosition(WindowCore::kShown);
    frameCount = 0;
    state = ReviewWindowState::MAIN;
}

void ReviewWindowClass::Close() {
    Object().SetActive(false);
    if (rect) rect->SetLocalPosition(WindowCore::kParked);
    state = ReviewWindowState::WAIT;
}

void ReviewWindowClass::ActBt_Store() {
    SoundManager::Effect("pi");
    SaveAnswer(true);
    engine::UrlOpener::Open(StorePageAddress());
    // Answered: the prompt goes and the scene walks again.
    Close();
    if (scm) scm->Close_Review();
}

void ReviewWindowClass::ActBt_Cancel() {
    Close();
    if (scm) {
        scm->state = DungeonState::MAIN;
        scm->Call_MenuBts();
    }
    SoundManager::Effect("cancel");
    SaveAnswer(false);
}

void ReviewWindowClass::SaveAnswer(bool reviewed) {
    if (!scm) return;
    PlayerState& player = scm->PlayerData();
    player.etcdata.reviewCount = 0;
    player.etcdata.reviewed = reviewed;
    // "etcdata" goes into the store with the rest of the state, so that the file written
    // now never mixes moments.
    player.StoreAll();
    SaveData::Save();
}
