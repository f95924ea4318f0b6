/*
 * Starts the scene load before anything about advertisements is looked at, so the early returns
 * that follow can skip the interstitial but not the load.
 */
#include "core/services/LoadSceneMaster.h"

#include "core/services/AsyncLoadRoutine.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "engine/platform/Platform.h"

bool LoadSceneMaster::TakeInterstitialTurn(int& intAdCount) {
    // With the limit at 3, a count of 3 stays and gives false, while 4 becomes 0 and gives true.
    if (intAdCount <= kAdEvery) return false;
    intAdCount = 0;
    return true;
}

void LoadSceneMaster::OnCreate() {
    const MasterGameData* data = MasterGameData::It();
    const bool show = data ? data->loadOnAnimation : true;
    if (engine::SceneObject* s = sheet.Get()) s->SetActive(show);
}

void LoadSceneMaster::OnStart() { NextScene(); }

void LoadSceneMaster::LoadRoutine() { StartRoutine(std::make_unique<AsyncLoadRoutine>(*this)); }

void LoadSceneMaster::NextScene() {
    LoadRoutine();
    if (!engine::Platform::IsAndroid()) return;
    MasterPlayerData* player = MasterPlayerData::It();
    MasterGameData* data = MasterGameData::It();
    if (!player || !player->HasState()) return;
    // The reset reaches the file with the next save.
    const bool turn = TakeInterstitialTurn(player->State().etcdata.intAdCount);
    // The counter is already reset here, so the turn is used up whether or not an interstitial is
    // loaded.
    if (turn && data && data->interstitialAd && data->interstitialAd->IsInterstitialLoaded())
        data->interstitialAd->ShowInterstitial();
}
