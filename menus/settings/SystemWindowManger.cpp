#include "menus/settings/SystemWindowManger.h"

#include "core/data/MasterGameData.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveData.h"
#include "menus/hub/MenusManager.h"

void SystemWindowManger::OnCreate() {
    core.Create(*this);
}

void SystemWindowManger::OnUpdate() { core.Tick(); }

void SystemWindowManger::SetAppear() {
    core.Appear();
    if (MasterGameData* data = MasterGameData::Find()) data->ShowAD();
}

void SystemWindowManger::SetHide() {
    core.Hide();
    if (core.menus) {
        // The settings ("vol_se", "vol_bgm", "systems") go into the store with the rest of
        // the state, so that the file written now never mixes moments.
        core.menus->Player().StoreAll();
        SaveData::Save();
    }
    if (MasterGameData* data = MasterGameData::Find()) data->HideAD();
}

void SystemWindowManger::SetEscape() { core.Escape(); }

void SystemWindowManger::SetCall() { core.Call(); }

void SystemWindowManger::SetCloseWindow() { core.state = WindowCore::WAIT; }
