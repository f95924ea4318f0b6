/*
 * Runs the bank window as two pages on one frame, with core.state telling which is open: MAIN
 * offers the choices, SELECT the amount dial. Opening the dial records the direction in
 * depositMode and zeroes the digits; the arrow buttons turn them one at a time. Confirming hands
 * direction and amount to BankTransfer::Carry, and its outcome supplies both the hub's closing
 * message and the sound.
 */
#include "menus/facility/BankWindowManager.h"

#include <string>

#include "core/player/PlayerState.h"
#include "core/services/ComponentFinder.h"
#include "core/services/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"

// Each digit's text is looked up once and kept. A missing panel or text leaves a null entry, which
// ShowDigit passes over, so the digit still counts in the amount.
void BankWindowManager::OnCreate() {
    core.Create(*this);
    depositMode = true;
    for (int k = 0; k < kDigits; ++k) {
        const auto i = static_cast<std::size_t>(k);
        digits[i] = 0;
        digitTexts[i] = nullptr;
        if (!go_bankpanel[i]) continue;
        const auto texts = ComponentFinder::GetComponentsInChildrenExceptSelf<engine::Text>(*go_bankpanel[i]);
        // The first text must be the digit: the last panel also holds the unit, which would be
        // overwritten if it came first.
        if (!texts.empty()) digitTexts[i] = texts.front();
    }
}

void BankWindowManager::OnUpdate() { core.Tick(); }

void BankWindowManager::SetAppear() {
    core.Appear();
    depositMode = true;
    ShowMainPage();
}

// Every control is switched on each call, so either page can follow the other without leftovers;
// the two sets share the same space.
void BankWindowManager::SetPage(bool dial) {
    for (Bt_default* button : {bt_main_deposit, bt_main_withdraw, bt_main_cancel})
        if (button) button->SetVisible(!dial);
    for (Bt_default* button : {bt_dw_ok, bt_dw_cancel})
        if (button) button->SetVisible(dial);
    for (engine::SceneObject* panel : go_bankpanel)
        if (panel) panel->SetActive(dial);
}

void BankWindowManager::ShowMainPage() {
    core.state = static_cast<int>(BankWindowState::MAIN);
    // Without a hub the title falls back to the dungeon branch's.
    const bool home = core.menus && core.menus->Player().IsHome();
    if (text_bank_main) text_bank_main->text = home ? kTitleHome : kTitleDungeon;
    SetPage(false);
    DrawUpdate_Main();
}

void BankWindowManager::DrawUpdate_Main() {
    if (!core.menus) return;
    const PlayerState& player = core.menus->Player();
    if (text_bank_now) {
        text_bank_now->text = "所持金：";
        text_bank_now->text.append(std::to_string(player.GetMoney())).append("円");
    }
    if (text_bank_keep) {
        text_bank_keep->text = "預金額：";
        text_bank_keep->text.append(std::to_string(player.GetBankMoney())).append("円");
    }
}

void BankWindowManager::Open_Dw(bool deposit) {
    depositMode = deposit;
    ShowAmountDial();
    SoundManager::Effect("pi");
}

void BankWindowManager::ShowAmountDial() {
    core.state = static_cast<int>(BankWindowState::SELECT);
    if (text_bank_main) text_bank_main->text = depositMode ? kAskDeposit : kAskWithdraw;
    SetPage(true);
    for (int k = 0; k < kDigits; ++k) {
        // Digits from an earlier visit are wiped here, not on leaving, so a cancelled amount never
        // returns.
        digits[static_cast<std::size_t>(k)] = 0;
        ShowDigit(k);
    }
}

void BankWindowManager::ShowDigit(int k) {
    const auto i = static_cast<std::size_t>(k);
    if (digitTexts[i]) digitTexts[i]->text = std::to_string(digits[i]);
}

void BankWindowManager::MoneyUp(int k) { TurnDigit(k, BankTransfer::Up); }

void BankWindowManager::MoneyDown(int k) { TurnDigit(k, BankTransfer::Down); }

// Both arrows come through here and differ only in the step function passed in. The index is
// checked first because it goes straight into the digits array.
void BankWindowManager::TurnDigit(int k, int (*turn)(int)) {
    if (k < 0 || k >= kDigits) {
        engine::Log::Error("BankWindowManager: no digit panel " + std::to_string(k));
        return;
    }
    auto& digit = digits[static_cast<std::size_t>(k)];
    digit = turn(digit);
    ShowDigit(k);
    SoundManager::Effect("cur");
}

int BankWindowManager::GetDialAmount() const { return BankTransfer::Amount(digits); }

void BankWindowManager::Close_Dw() {
    ShowMainPage();
    SoundManager::Effect("cancel");
}

void BankWindowManager::ActDepositWithDraw() {
    // Only from the open dial: a second confirmation before the window has gone moves nothing.
    if (GetState() != BankWindowState::SELECT || !core.menus) return;
    // The direction is the one stored by Open_Dw, since the confirming button carries none.
    const BankTransfer::Outcome outcome = BankTransfer::Carry(core.menus->Player(), depositMode, GetDialAmount());
    core.menus->Close_Bank(outcome.message);
    SoundManager::Effect(outcome.sound);
}

void BankWindowManager::SetHide() { core.Hide(); }

void BankWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
