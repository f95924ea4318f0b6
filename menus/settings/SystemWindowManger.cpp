/*
 * Turns presses on the setting buttons into changes of the player's state, and puts off saving
 * until the window hides. Each setting button goes through Change, which steps the value and
 * redraws the texts, and then plays the click; the volumes and the touch-area guides are also
 * applied in between. SetHide brings the touch areas up to date and writes the save.
 */
#include "menus/settings/SystemWindowManger.h"

#include <utility>

#include "core/data/MasterGameData.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveData.h"
#include "core/services/SoundManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"

using Setting = SystemSettingsText::Setting;

void SystemWindowManger::OnCreate() {
    core.Create(*this);
}

void SystemWindowManger::OnUpdate() { core.Tick(); }

void SystemWindowManger::SetAppear() {
    core.Appear();
    DrawUpdate_Main();
    if (MasterGameData* data = MasterGameData::Find()) data->ShowAD();
}

void SystemWindowManger::SetHide() {
    core.Hide();
    // Without a hub there is no player to store, so nothing is saved, but the window and the
    // banner still go.
    if (core.menus) {
        // The movement setting takes effect on the scene's touch areas only now.
        if (SCmng_dungeon* scm = core.menus->GetScm()) scm->UpdateTouchAreas();
        // The settings ("vol_se", "vol_bgm", "systems") go into the store with the rest of
        // the state, so that the file written now never mixes moments.
        core.menus->Player().StoreAll();
        // Has to follow StoreAll, or the file would miss what was changed in this window.
        SaveData::Save();
    }
    if (MasterGameData* data = MasterGameData::Find()) data->HideAD();
}

void SystemWindowManger::SetEscape() { core.Escape(); }

void SystemWindowManger::SetCall() { core.Call(); }

// Writes the state alone; unlike SetHide it neither saves nor removes the banner.
void SystemWindowManger::SetCloseWindow() { core.state = WindowCore::WAIT; }

void SystemWindowManger::DrawUpdate_Main() {
    if (!core.menus) return;
    const PlayerState& player = core.menus->Player();
    // Pairs each text with its setting; a new setting needs a row here as well as its cases in
    // SystemSettingsText.
    const std::pair<engine::Text*, Setting> texts[] = {
        {text_move, Setting::Move},       {text_battlespeed, Setting::BattleSpeed},
        {text_battleCommand, Setting::BattleCommand}, {text_voice, Setting::Voice},
        {text_sevol, Setting::SeVol},     {text_bgmvol, Setting::BgmVol},
        {text_dmgtext, Setting::DmgText}, {text_touchAreaVis, Setting::TouchAreaVis},
    };
    for (const auto& [text, setting] : texts)
        if (text) text->text = SystemSettingsText::Text(player, setting);
}

// True also tells the caller that core.menus is set, which ApplyVolumes and ActChangeTouchAreaVIs
// rely on without testing it again.
bool SystemWindowManger::Change(Setting setting) {
    if (!core.menus) return false;
    SystemSettingsText::Step(core.menus->Player(), setting);
    DrawUpdate_Main();
    return true;
}

void SystemWindowManger::ApplyVolumes() {
    const PlayerState& player = core.menus->Player();
    // Both volumes go together, music first, so a change to one sends the other along as it
    // stands.
    if (SoundManager* sound = SoundManager::Find()) sound->ChangeVolume(player.GetVol_BGM(), player.GetVol_SE());
}

void SystemWindowManger::ActChangeMove() {
    if (Change(Setting::Move)) SoundManager::Effect("pi");
}

void SystemWindowManger::ActChangeBattlespeed() {
    if (Change(Setting::BattleSpeed)) SoundManager::Effect("pi");
}

void SystemWindowManger::ActChangeBattleCommand() {
    if (Change(Setting::BattleCommand)) SoundManager::Effect("pi");
}

void SystemWindowManger::ActChangeVoice() {
    if (Change(Setting::Voice)) SoundManager::Effect("pi");
}

void SystemWindowManger::ActChangeSeVol() {
    if (!Change(Setting::SeVol)) return;
    ApplyVolumes();
    SoundManager::Effect("pi");
}

void SystemWindowManger::ActChangeBgmVol() {
    if (!Change(Setting::BgmVol)) return;
    ApplyVolumes();
    SoundManager::Effect("pi");
}

void SystemWindowManger::ActChangeDmgText() {
    if (Change(Setting::DmgText)) SoundManager::Effect("pi");
}

void SystemWindowManger::ActChangeTouchAreaVIs() {
    if (!Change(Setting::TouchAreaVis)) return;
    // With no dungeon scene the flag is still changed in the player's settings; there are just no
    // guides to refresh.
    if (SCmng_dungeon* scm = core.menus->GetScm()) scm->TouchAreaVis();
    SoundManager::Effect("pi");
}

// Works without a hub, since it touches neither the player nor the texts.
void SystemWindowManger::ActOpnionPage() {
    SoundManager::Effect("pi");
    engine::UrlOpener::Open(engine::Settings::Current().Get(kFeedbackSetting));
}
