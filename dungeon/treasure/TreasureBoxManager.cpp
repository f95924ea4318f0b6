/*
 * Takes the player through one locked box: SetAppear points `cell` at the cell under the party,
 * sets the buttons and writes the chance, and a button press then settles the matter. The chance
 * and the costs come from TreasureLock, the failures from TreasureTraps, while the scene
 * controller `scm` supplies the player, opens the box and closes the treasure scene state.
 * SetAppear sets `cell` and SetHide clears it, so a null `cell` also tells the buttons that no box
 * is being opened.
 */
#include "dungeon/treasure/TreasureBoxManager.h"

#include <cstddef>

#include "core/player/PlayerState.h"
#include "core/services/SoundManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/treasure/TreasureLock.h"
#include "dungeon/treasure/TreasureTraps.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/Window_info.h"

namespace {

constexpr int kMessageSeconds = 2;

}  // namespace

PlayerState& TreasureBoxManager::Player() const { return scm->PlayerData(); }

void TreasureBoxManager::SetAppear() {
    if (!scm) {
        engine::Log::Error("TreasureBoxManager: no dungeon scene controller; the window stays hidden");
        return;
    }
    // The window goes active before its buttons are set, because its parts are made when it is
    // first shown.
    Object().SetActive(true);
    cell = &Player().GetNowMapData();
    if (bt_skill) bt_skill->SetUsable(CanCrackBySkill());
    if (bt_code) bt_code->SetUsable(HasCrackCode());
    for (Bt_default* button : {bt_open, bt_cancel})
        if (button) button->SetAvaialble();
    if (text_tb_main) {
        std::string rate = kRateText;
        rate += std::to_string(GetUnlockRate());
        rate += "%";
        text_tb_main->text = rate;
    }
}

void TreasureBoxManager::SetHide() {
    Object().SetActive(false);
    cell = nullptr;
}

int TreasureBoxManager::GetUnlockRate() const { return cell ? TreasureLock::UnlockRate(Player(), *cell) : 0; }

bool TreasureBoxManager::HasCrackCode() const { return TreasureLock::HasCrackCode(Player()); }

bool TreasureBoxManager::CanCrackBySkill() const { return TreasureLock::CanCrackBySkill(Player()); }

void TreasureBoxManager::BTsel_open() {
    if (!scm || !cell) return;
    // The draw is 0 to 99, so a rate of 30 wins on 0 to 29, a rate of 100 cannot fail, and 0 or
    // less cannot win.
    if (engine::Random::Rules().Range(0, 100) < GetUnlockRate())
        Succeed(kOpened);
    else
        SpringTrap();
}

void TreasureBoxManager::Btsel_code() {
    if (!scm || !cell) return;
    // The codes leave the bag before the box is opened, so their slots are already free when the
    // item arrives.
    TreasureLock::UseCrackCodes(Player());
    Succeed(kOpenedByCode);
}

void TreasureBoxManager::Btsel_skill() {
    if (!scm || !cell) return;
    TreasureLock::UseCrackingSkill(Player());
    Succeed(kOpenedBySkill);
}

void TreasureBoxManager::Btsel_cancel() {
    SetHide();
    if (scm && scm->window_info) scm->window_info->Open_time(kGivenUp, kMessageSeconds);
    if (scm) scm->Close_TreasureBox();
    SoundManager::Effect("cancel");  // the box stays: it can be tried again on the next visit
}

void TreasureBoxManager::Succeed(const std::string& headline) {
    // The box is opened before Close, which clears `cell`.
    scm->OpenBox(*cell, headline);
    Close();
}

void TreasureBoxManager::SpringTrap() {
    SoundManager::Effect("trap");
    PlayerState& player = Player();
    const TreasureTraps::Outcome outcome =
        TreasureTraps::Spring(player, player.GetNowFloor(), engine::Random::Rules());
    for (std::size_t slot = 0; slot < scm->svm.size(); ++slot) {
        StatusVisualManager* panel = scm->svm[slot];
        if (!panel) continue;
        // The count can exceed one: a party trap that shakes its victim again gives 2 for the
        // victim and 1 for the other active members.
        for (int n = 0; n < outcome.damageAnimations[slot]; ++n) panel->Animation_dmg();
        if (outcome.talks[slot]) panel->ActTalk(TalkKind::TRAP);
        panel->UpdateAll();
    }
    if (scm->window_info) scm->window_info->Open_time(outcome.message, kMessageSeconds);
    // Needs `cell`, so it comes before Close.
    SCmng_dungeon::RemoveBox(*cell);
    Close();
}

void TreasureBoxManager::Close() {
    SetHide();
    scm->Close_TreasureBox();
}
