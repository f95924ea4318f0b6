/*
 * Runs the workshop's buttons: it swaps the main sheet with one side sheet at a time and leaves
 * prices, conditions and texts to VekkelRules, applied to the hub's player. Opening a sheet works
 * out its offer for display, and the matching action works it out again before changing anything.
 * A finished draw or extension closes the window through the hub with a message. Both scene exits
 * share one path: the state goes to MOVE, a fade runs, and its end saves and loads.
 */
#include "menus/facility/VekkelConnectWindowManager.h"

#include <string>

#include "core/data/MasterGameData.h"
#include "core/player/ItemInstance.h"
#include "core/player/PlayerState.h"
#include "core/services/SceneExit.h"
#include "core/services/SoundManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/res/Resources.h"
#include "engine/ui/RectTransform.h"
#include "menus/facility/VekkelRules.h"
#include "menus/hub/MenusManager.h"

void VekkelConnectWindowManager::OnCreate() { core.Create(*this); }

void VekkelConnectWindowManager::OnUpdate() { core.Tick(); }

void VekkelConnectWindowManager::SetAppear() {
    core.Appear();
    WindowCore::PlaceSheet(sheet_main, WindowCore::kShown);
    // Parked at each opening, since a draw or an extension closes the window without putting its
    // own sheet back.
    for (engine::RectTransform* sheet : {sheet_wareExtend, sheet_vekkelKuji, sheet_Record})
        WindowCore::PlaceSheet(sheet, WindowCore::kParked);
}

void VekkelConnectWindowManager::SetHide() { core.Hide(); }

void VekkelConnectWindowManager::SetEscape() { core.Escape(); }

void VekkelConnectWindowManager::SetCall() { core.Call(); }

void VekkelConnectWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }

// Parks only the main sheet, so it counts on being called from there: another side sheet still
// shown would stay in place.
void VekkelConnectWindowManager::ShowSheet(engine::RectTransform* sheet) {
    WindowCore::PlaceSheet(sheet_main, WindowCore::kParked);
    WindowCore::PlaceSheet(sheet, WindowCore::kShown);
}

// Plays the cancel sound itself, so the closing methods need nothing more; the opening methods
// play theirs after ShowSheet.
void VekkelConnectWindowManager::BackToMain(engine::RectTransform* sheet) {
    WindowCore::PlaceSheet(sheet_main, WindowCore::kShown);
    WindowCore::PlaceSheet(sheet, WindowCore::kParked);
    SoundManager::Effect("cancel");
}

// ---------------------------------------------------------------- supply lottery

void VekkelConnectWindowManager::Open_Update_Vekkelkuji() {
    ShowSheet(sheet_vekkelKuji);
    if (core.menus) {
        // The offer is taken once, at opening. The button and text are not refreshed while the
        // sheet stays up.
        const VekkelRules::Offer offer = VekkelRules::Lottery(core.menus->Player());
        WindowCore::SetUsable(bt_vk_ok, offer.enabled);
        WindowCore::ShowText(text_vk_main, offer.text);
    }
    SoundManager::Effect("pi");
}

void VekkelConnectWindowManager::ActVekkelKuji() {
    // Only from the open window and while a draw is due: a second press draws nothing.
    if (GetState() != VekkelConnectWindowState::MAIN || !core.menus) return;
    PlayerState& player = core.menus->Player();
    // Draw does not test the offer itself, so it must be tested here. After one draw the visit
    // flag is off, and this line refuses another even if the state is still MAIN.
    if (!VekkelRules::Lottery(player).enabled) return;
    const ItemInstance prize = VekkelRules::Draw(player, engine::Random::Rules());
    std::string message = prize.LongName();
    message.append(VekkelRules::kGotSuffix);
    // Draw has handed back its own copy of the prize, so the message can be built after the item
    // has gone into the bag.
    core.menus->Close_Vekkel(message);
    SoundManager::Effect("achieve");
}

void VekkelConnectWindowManager::Close_Vekkelkuji() { BackToMain(sheet_vekkelKuji); }

// ---------------------------------------------------------------- warehouse extension

void VekkelConnectWindowManager::Open_Update_WareExtend() {
    ShowSheet(sheet_wareExtend);
    if (core.menus) {
        const VekkelRules::Offer offer = VekkelRules::Extension(core.menus->Player());
        WindowCore::SetUsable(bt_we_ok, offer.enabled);
        WindowCore::ShowText(text_we_main, offer.text);
    }
    SoundManager::Effect("pi");
}

void VekkelConnectWindowManager::ActWareHouseExtend() {
    if (GetState() != VekkelConnectWindowState::MAIN || !core.menus) return;
    PlayerState& player = core.menus->Player();
    // Extend takes the money without a test of its own. With two extensions made the price is
    // 3000, so a purse of 2999 returns here and nothing is paid.
    if (!VekkelRules::Extension(player).enabled) return;
    VekkelRules::Extend(player);
    core.menus->Close_Vekkel(VekkelRules::kExtended);
    SoundManager::Effect("achieve");
}

void VekkelConnectWindowManager::Close_WareExtend() { BackToMain(sheet_wareExtend); }

// ---------------------------------------------------------------- play record and share

void VekkelConnectWindowManager::Open_Update_Record() {
    ShowSheet(sheet_Record);
    // Rebuilt at each opening, so the sheet shows the counts as they stood at that moment.
    if (core.menus) WindowCore::ShowText(text_record, VekkelRules::RecordText(core.menus->Player().record));
    SoundManager::Effect("pi");
}

void VekkelConnectWindowManager::Close_Record() { BackToMain(sheet_Record); }

// Only reads the player and leaves the window's state alone, so it asks for no MAIN state and can
// be pressed repeatedly. Both addresses come from the settings.
void VekkelConnectWindowManager::SendTweet() {
    if (!core.menus) return;
    const PlayerState& player = core.menus->Player();
    const engine::Settings& settings = engine::Settings::Current();
    engine::UrlOpener::Open(VekkelRules::ShareAddress(settings.Get("sharePostAddress"),
                                                      settings.Get("shareLinkAddress"),
                                                      VekkelRules::ActiveNames(player), player.record.ReachMaxFloor()));
}

// ---------------------------------------------------------------- leaving the scene

void VekkelConnectWindowManager::Open_Howto() { Leave(&VekkelConnectWindowManager::GoToHowtoScene); }

void VekkelConnectWindowManager::Open_Zukan() { Leave(&VekkelConnectWindowManager::GoToEncyclopediaScene); }

// Takes the member function to run when the fade is over, which lets both exits share the same
// guard, fade and sound.
void VekkelConnectWindowManager::Leave(void (VekkelConnectWindowManager::*atEnd)()) {
    if (GetState() != VekkelConnectWindowState::MAIN) return;
    // Set before the fade begins: a second press on either exit then fails the test above, and so
    // do the draw and the extension, which also ask for MAIN.
    core.state = static_cast<int>(VekkelConnectWindowState::MOVE);
    SceneExit::Begin(*this, atEnd, kLeaveFadeSeconds, kLeaveMusicFade);
    SoundManager::Effect("pi");
}

void VekkelConnectWindowManager::GoToHowtoScene() { GoToScene(kHowtoScene); }

void VekkelConnectWindowManager::GoToEncyclopediaScene() { GoToScene(kZukanScene); }

void VekkelConnectWindowManager::GoToScene(const char* scene) {
    engine::Resources::Current().UnloadUnused();
    // The save comes before the load is requested. Without a hub or its dungeon manager it is
    // skipped, and the load still goes ahead.
    if (core.menus && core.menus->GetScm()) core.menus->GetScm()->ALLSAVE();
    if (MasterGameData* game = MasterGameData::Find()) game->LoadNextScene(scene, true);
}
