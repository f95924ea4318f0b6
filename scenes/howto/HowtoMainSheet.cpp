/*
 * Hands control to the category sheet or out of the scene. The chosen index travels through the
 * manager's SelCategory, and mainState lets the way out start only once per opening.
 */
#include "scenes/howto/HowtoMainSheet.h"

#include "core/data/MasterGameData.h"
#include "core/services/SceneExit.h"
#include "core/services/SoundManager.h"
#include "core/services/StateLog.h"
#include "engine/res/Resources.h"
#include "menus/kit/Bt_default.h"
#include "scenes/howto/HowtoCategory.h"
#include "scenes/howto/HowtoSceneManager.h"

void HowtoMainSheet::Prepare() {
    // Without a manager the buttons keep the captions they were built with.
    if (!hsm) return;
    const auto& names = hsm->GetCname();
    for (std::size_t i = 0; i < bt_cts.size() && i < names.size(); ++i)
        if (bt_cts[i]) bt_cts[i]->SetText(names[i]);
}

void HowtoMainSheet::OnCall() {
    SetState(HowtoMainState::MAIN);
    if (SoundManager* sound = SoundManager::Find()) sound->PlayBGM(kMusic, kMusicFadeIn);
}

void HowtoMainSheet::ActBt_Category(int i) {
    if (!hsm || i < 0 || i >= static_cast<int>(HowtoSceneManager::kCategoryCount)) return;
    // Stored before the category sheet is called, because its OnCall reads the index from here.
    hsm->SelCategory = i;
    Close();
    if (hsm->hct) hsm->hct->Call();
    SoundManager::Effect("pi");
}

void HowtoMainSheet::ActBt_Back() {
    if (mainState != HowtoMainState::MAIN) return;
    // Leaving MAIN before the fade begins makes a second press return at the check above; OnCall
    // sets MAIN again.
    SetState(HowtoMainState::MOVE);
    SceneExit::Begin(*this, &HowtoMainSheet::OnBackFadeDone, kBackFadeSeconds, kMusicFadeOut);
    SoundManager::Effect("cancel");
}

void HowtoMainSheet::OnBackFadeDone() {
    MasterGameData* data = MasterGameData::It();
    if (data) data->LoadNextScene(kBackScene, true);
    engine::Resources::Current().UnloadUnused();
    if (data) data->HideAD();
}

void HowtoMainSheet::SetState(HowtoMainState next) { StateLog::Set("HowtoMainSheet", mainState, next); }
