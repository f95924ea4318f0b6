// The bank in the menu hub's scene, pressed as a player would: the pages and which of their
// buttons take presses, the dial's digits, and a confirmed amount that moves the money, leaves
// its message in the scene's message box and closes the bank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hub/HubWorld.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Text.h"
#include "menus/facility/BankWindowLayout.h"
#include "menus/facility/BankWindowManager.h"

namespace {

using Heard = std::vector<std::string>;
using L = BankWindowLayout;

// Presses go through the driver by scene path, while the window's state, dial and texts are read
// directly from the hub's bank window. The tests open the bank through the hub, run a frame, press
// a page button to reach the dial, and then cancel or confirm. Sounds collect until Heard is
// called, which returns them and empties the list, so a test calls it once beforehand to drop
// earlier ones.
class BankWorld : public HubWorld {
public:
    // The hub belongs to the base class, so it exists by the time this body runs and replaces the
    // null that bank starts with.
    BankWorld() : HubWorld({"pi", "spot", "cancel", "cur", "money", "boo"}) { bank = hub->bwm; }

    static std::string Path(const std::string& control) { return WindowPath(MenuWindows::kBank, control); }
    // Up and down buttons sit inside a digit's panel, so their path has one step more than that of
    // the page buttons.
    static std::string PanelPath(int k, const char* control) { return Path(L::kPanels[k]).append("/").append(control); }
    bool Press(const std::string& control) { return driver.Press(Path(control)); }
    bool PressPanel(int k, const char* control) { return driver.Press(PanelPath(k, control)); }
    // Whether a tap at the control would reach it now.
    bool Takes(const std::string& path) {
        // An empty problem text means that the press would get through. The result of Find is
        // dereferenced unchecked, so the path must name a control that is in the scene.
        return engine::ScreenReader::PressProblem(driver.Scenes(), *driver.Find(path)).empty();
    }
    std::string Digits() const {
        std::string shown;
        // A missing text shows as "?", which makes the comparison fail with a readable string
        // instead of crashing the test.
        for (engine::Text* text : bank->digitTexts) shown += text ? text->text : "?";
        return shown;
    }

    BankWindowManager* bank = nullptr;
};

}  // namespace

TEST(BankWindow, EachPageTakesPressesOnlyOnItsOwnButtonsAndShowsBothBalances) {
    BankWorld w;
    w.state->SetMoney(5000);
    w.state->SetBankMoney(120);
    w.hub->Open_Bank();
    w.driver.RunFrames(1);
    BankWindowManager& bank = *w.bank;
    const auto mainPage = {L::kDeposit, L::kWithdraw, L::kCancel};
    const auto dialPage = {L::kOk, L::kDialCancel};
    // Asks every button of both pages, so a page that leaves the other one's buttons live fails
    // too. The balances are checked on either page.
    const auto expectPage = [&](bool dial) {
        for (const char* b : mainPage) EXPECT_EQ(w.Takes(w.Path(b)), !dial) << b;
        for (const char* b : dialPage) EXPECT_EQ(w.Takes(w.Path(b)), dial) << b;
        for (int k = 0; k < BankWindowManager::kDigits; ++k) {
            EXPECT_EQ(w.driver.IsActive(w.Path(L::kPanels[k])), dial) << k;
            // The up and down buttons are asked about only on the dial page; on the main page it
            // is enough that their whole panel is inactive.
            if (dial) {
                EXPECT_TRUE(w.Takes(w.PanelPath(k, L::kUps[k]))) << k;
                EXPECT_TRUE(w.Takes(w.PanelPath(k, L::kDowns[k]))) << k;
            }
        }
        EXPECT_EQ(w.driver.TextOf(w.Path(L::kPurse)), "所持金：5000円");
        EXPECT_EQ(w.driver.TextOf(w.Path(L::kAccount)), "預金額：120円");
    };
    ASSERT_EQ(bank.GetState(), BankWindowManager::BankWindowState::MAIN);
    expectPage(false);
    w.Heard();

    // The second round starts from the main page that the first one returned to, so it also shows
    // that cancelling a deposit does not leave deposit mode set for the withdrawal.
    for (const bool deposit : {true, false}) {
        SCOPED_TRACE(deposit ? "deposit" : "withdrawal");
        ASSERT_TRUE(w.Press(deposit ? L::kDeposit : L::kWithdraw));
        EXPECT_EQ(bank.GetState(), BankWindowManager::BankWindowState::SELECT);
        EXPECT_EQ(bank.depositMode, deposit);
        EXPECT_EQ(bank.text_bank_main->text, deposit ? "いくら預けますか？" : "いくら引き出しますか？");
        EXPECT_EQ(w.Heard(), Heard{"pi"});
        expectPage(true);

        ASSERT_TRUE(w.Press(L::kDialCancel));
        EXPECT_EQ(bank.GetState(), BankWindowManager::BankWindowState::MAIN);
        EXPECT_EQ(bank.text_bank_main->text, BankWindowManager::kTitleHome);
        EXPECT_EQ(w.Heard(), Heard{"cancel"});
        expectPage(false);
    }
    // Cancelling the dial goes back one page only; the hub still counts the bank as its open
    // window.
    EXPECT_EQ(w.hub->state, MenuWindowKind::BANK);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

// Leaves the dial nonzero in two ways, by its cancel button and by closing the bank from the dial
// page, and expects zeros after each.
TEST(BankWindow, TheDialWrapsEachDigitRoundAndReopensAtZero) {
    BankWorld w;
    w.hub->Open_Bank();
    w.driver.RunFrames(1);
    ASSERT_TRUE(w.Press(L::kDeposit));
    EXPECT_EQ(w.Digits(), "00000");
    w.Heard();

    ASSERT_TRUE(w.PressPanel(0, L::kDowns[0]));  // 0 down to 9
    // Panel 3 goes 0, 9, 0, so it tests the upward wrap and ends where it began. With panel 0 at
    // 9, panel 1 at 1 and panel 4 at 3 the dial reads 91003; a carry out of a wrap would have
    // changed a neighbour.
    ASSERT_TRUE(w.PressPanel(3, L::kDowns[3]));
    ASSERT_TRUE(w.PressPanel(3, L::kUps[3]));  // 9 up to 0
    ASSERT_TRUE(w.PressPanel(1, L::kUps[1]));
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(w.PressPanel(4, L::kUps[4]));
    EXPECT_EQ(w.Digits(), "91003");
    EXPECT_EQ(w.bank->digits, (BankTransfer::Dial{9, 1, 0, 0, 3}));
    EXPECT_EQ(w.bank->GetDialAmount(), 91003);
    // One sound for each press: one on panel 0, two on panel 3, one on panel 1 and three on panel
    // 4.
    EXPECT_EQ(w.Heard(), Heard(7, "cur"));

    // Back to the main page and into the dial again, and likewise from a fresh opening.
    ASSERT_TRUE(w.Press(L::kDialCancel));
    ASSERT_TRUE(w.Press(L::kWithdraw));
    EXPECT_EQ(w.Digits(), "00000");
    EXPECT_EQ(w.bank->GetDialAmount(), 0);
    // Without this press the dial would already be zero, and the reopening below would prove
    // nothing.
    ASSERT_TRUE(w.PressPanel(2, L::kUps[2]));
    w.hub->Close_Bank();
    w.hub->Open_Bank();
    w.driver.RunFrames(1);
    ASSERT_TRUE(w.Press(L::kDeposit));
    EXPECT_EQ(w.Digits(), "00000");
    EXPECT_EQ(w.bank->GetDialAmount(), 0);
}

TEST(BankWindow, AConfirmedAmountMovesTheMoneyClosesTheBankAndLeavesItsMessage) {
    struct Case {
        const char* name;
        const char* page;
        std::vector<int> ups;  // the panels pressed up, in order
        int purse, account;
        const char* message;
        const char* sound;
    };
    // All cases start from 5000 in the purse and 100 in the account. Panels {1, 1, 3} dial 1000 +
    // 1000 + 10 = 2010, leaving 2990 and 2110. Panel 0 alone dials 10000, but the account holds
    // 100, so 100 moves.
    const Case cases[] = {
        {"a deposit", L::kDeposit, {1, 1, 3}, 2990, 2110, "2010円を預けた。", "money"},
        {"a withdrawal cut to the account", L::kWithdraw, {0}, 5100, 0, "100円を引き出した。", "money"},
        {"nothing dialled", L::kDeposit, {}, 5000, 100, "お金を預けられなかった。", "boo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankWorld w;
        w.state->SetMoney(5000);
        w.state->SetBankMoney(100);
        w.state->record.EarnMoney(10);
        w.state->record.UseMoney(20);
        w.hub->Open_Bank();
        w.driver.RunFrames(1);
        ASSERT_TRUE(w.Press(c.page));
        for (int k : c.ups) ASSERT_TRUE(w.PressPanel(k, L::kUps[k]));
        w.Heard();
        // Cleared so that the CLOSE expected below can only come from the confirming press.
        w.hub->notif = MenuNotice::NONE;

        ASSERT_TRUE(w.Press(L::kOk));
        EXPECT_EQ(w.state->GetMoney(), c.purse);
        EXPECT_EQ(w.state->GetBankMoney(), c.account);
        EXPECT_EQ(w.state->record.EarnMoney(), 10);
        EXPECT_EQ(w.state->record.UseMoney(), 20);
        // The message box is separate from the bank's window, so the report stays open although
        // the bank itself is hidden and parked.
        EXPECT_TRUE(w.wim->IsOpen());
        EXPECT_EQ(w.wim->text->text, c.message);
        EXPECT_EQ(w.wim->frameCount, 3 * 60 - 1);  // three seconds, less the press's own frame
        EXPECT_EQ(w.hub->state, MenuWindowKind::NONE);
        EXPECT_EQ(w.hub->notif, MenuNotice::CLOSE);
        EXPECT_EQ(w.bank->GetState(), BankWindowManager::BankWindowState::HIDE);
        EXPECT_EQ(HubWorld::Position(w.bank->core), WindowCore::kParked);
        EXPECT_EQ(w.Heard(), Heard{c.sound});
        // A second confirmation after the bank closed moves nothing more.
        w.bank->ActDepositWithDraw();
        EXPECT_EQ(w.state->GetMoney(), c.purse);
        EXPECT_EQ(w.state->GetBankMoney(), c.account);
        // The balances are written afresh at the next opening.
        w.hub->Open_Bank();
        w.driver.RunFrames(1);
        EXPECT_EQ(w.driver.TextOf(w.Path(L::kPurse)), std::string("所持金：").append(std::to_string(c.purse)) + "円");
        EXPECT_EQ(w.driver.TextOf(w.Path(L::kAccount)),
                  std::string("預金額：").append(std::to_string(c.account)) + "円");
    }
}
