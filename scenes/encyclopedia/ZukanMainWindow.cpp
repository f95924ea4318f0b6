/*
 * Drives the first sheet by a small state: MAIN while it takes presses, WAIT while it is closed,
 * MOVE once the scene is being left. The list buttons go through OpenList, which closes this sheet
 * and calls the other; the list's back button calls this one again, and OnCall restores MAIN.
 * ActBt_Back starts the fade, and BackToDungeon finishes the exit.
 */
#include "scenes/encyclopedia/ZukanMainWindow.h"

#include "core/data/MasterGameData.h"
#include "core/services/SceneExit.h"
#include "core/services/SoundManager.h"
#include "core/services/StateLog.h"
#include "engine/res/Resources.h"
#include "scenes/encyclopedia/ZukanSceneManager.h"
#include "scenes/encyclopedia/Zukan_EnemyWindow.h"
#include "scenes/encyclopedia/Zukan_ItemWindow.h"

void ZukanMainWindow::OnCall() {
    SetState(ZukanMainWindowState::MAIN);
    if (SoundManager* sound = SoundManager::Find()) sound->PlayBGM(kMusic, kMusicFadeIn);
    if (MasterGameData* data = MasterGameData::Find()) data->ShowAD();
}

void ZukanMainWindow::OnClose() { SetState(ZukanMainWindowState::WAIT); }

void ZukanMainWindow::ActBt_Zenemy() { OpenList(zcm ? zcm->zew : nullptr); }

void ZukanMainWindow::ActBt_Zitem() { OpenList(zcm ? zcm->ziw : nullptr); }

void ZukanMainWindow::OpenList(UISheetBaseClass* list) {
    // A press during the fade-out (or on the parked sheet) leads nowhere.
    if (mainState != ZukanMainWindowState::MAIN || !list) return;
    Close();
    list->Call();
    SoundManager::Effect("pi");
}

void ZukanMainWindow::ActBt_Back() {
    if (mainState != ZukanMainWindowState::MAIN) return;
    // MOVE is set before the exit begins, so a second press of any of the three buttons during the
    // fade fails its MAIN test.
    SetState(ZukanMainWindowState::MOVE);
    SceneExit::Begin(*this, &ZukanMainWindow::BackToDungeon, kFadeSeconds, kMusicFadeOut);
    SoundManager::Effect("cancel");
}

void ZukanMainWindow::BackToDungeon() {
    // The master data may be absent, so both uses test it; unused resources are unloaded either
    // way.
    MasterGameData* data = MasterGameData::It();
    if (data) data->LoadNextScene(kBackScene, true);
    engine::Resources::Current().UnloadUnused();
    if (data) data->HideAD();
}

// The state changes in this class all pass through here, so each reaches StateLog with its old and
// new value.
void ZukanMainWindow::SetState(ZukanMainWindowState next) { StateLog::Set("ZukanMainWindow", mainState, next); }
