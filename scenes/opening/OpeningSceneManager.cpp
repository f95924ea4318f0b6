#include "scenes/opening/OpeningSceneManager.h"

#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveData.h"
#include "core/services/FadeController.h"
#include "core/services/SceneExit.h"
#include "core/services/SoundManager.h"
#include "core/services/StateLog.h"
#include "engine/res/Resources.h"
#include "menus/event/EventWindowClass.h"

void OpeningSceneManager::OnStart() {
    SetState(OpeningState::WAIT);
    if (FadeController* fade = FadeController::Find())
        fade->SceneStartFadeIn([this] { OnFadeInEnd(); }, engine::Color::Black(), kFadeSeconds);
    else
        OnFadeInEnd();
    if (SoundManager* sound = SoundManager::Find()) sound->PlayBGM("event", kMusicFadeIn);
}

void OpeningSceneManager::OnFadeInEnd() {
    SetState(OpeningState::MAIN);
    if (PlayerState* p = MasterPlayerData::StateOr(nullptr)) p->evpr.f_opening = true;
    if (evwc) evwc->Set(kEventName);
}

void OpeningSceneManager::OnUpdate() {
    if (state != OpeningState::MAIN) return;
    if (evwc && !evwc->PlusUpdate()) return;
    SetState(OpeningState::MOVE);
    SceneExit::Begin(*this, &OpeningSceneManager::OnFadeOutEnd, kFadeSeconds, kMusicFadeOut);
}

void OpeningSceneManager::OnFadeOutEnd() {
    // "evpr" goes into the store with the rest of the state, so that the file never mixes
    // moments. A failed write is logged by the store, and the game goes on into the dungeon.
    if (PlayerState* p = MasterPlayerData::StateOr(nullptr)) p->StoreAll();
    SaveData::Save();
    if (MasterGameData* data = MasterGameData::Find()) data->LoadNextScene("DungeonScene", true);
    engine::Resources::Current().UnloadUnused();
}

void OpeningSceneManager::SetState(OpeningState next) { StateLog::Set("OpeningSceneManager", state, next); }
