// The bank: moves money between the purse and the bank account. The main page shows both
// balances and the choice to deposit or withdraw; the amount page adds a five-digit dial, and
// its confirmation moves the amount and closes the bank with a message.
#pragma once
#include <array>

#include "engine/core/Component.h"
#include "menus/facility/BankTransfer.h"
#include "menus/kit/WindowCore.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class Bt_default;

class BankWindowManager : public engine::Component {
public:
    enum class BankWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        SELECT,  // the amount dial is open
    };

    static constexpr int kDigits = BankTransfer::kDigits;
    static constexpr const char* kTitleHome = "ふるもやバンク\nお金を預けたり引き出したりできます";
    static constexpr const char* kTitleDungeon = "ふるもやバンクダンジョン支店\nお金を預けたり引き出したりできます";
    static constexpr const char* kAskDeposit = "いくら預けますか？";
    static constexpr const char* kAskWithdraw = "いくら引き出しますか？";

    WindowCore core;
    bool depositMode = true;
    engine::Text* text_bank_main = nullptr;  // the title, or the question on the amount page
    engine::Text* text_bank_now = nullptr;   // the purse
    engine::Text* text_bank_keep = nullptr;  // the account
    Bt_default* bt_main_deposit = nullptr;
    Bt_default* bt_main_cancel = nullptr;
    Bt_default* bt_main_withdraw = nullptr;
    Bt_default* bt_dw_ok = nullptr;
    Bt_default* bt_dw_cancel = nullptr;
    // The digit panels, most significant first; each panel's first text shows its digit.
    std::array<engine::SceneObject*, kDigits> go_bankpanel{};
    std::array<engine::Text*, kDigits> digitTexts{};
    BankTransfer::Dial digits{};

    BankWindowState GetState() const { return static_cast<BankWindowState>(core.state); }
    // Opens on the main page, ready to deposit.
    void SetAppear();
    // The title, the three choices and the balances; the dial put away.
    void ShowMainPage();
    // The purse and account lines.
    void DrawUpdate_Main();
    // The amount page for a deposit (true) or a withdrawal.
    void Open_Dw(bool deposit);
    // The question, the dial at 00000 and its two buttons.
    void ShowAmountDial();
    // One digit of panel k up or down, wrapping round.
    void MoneyUp(int k);
    void MoneyDown(int k);
    int GetDialAmount() const;
    // Back from the amount page to the main page.
    void Close_Dw();
    // Moves the dialled amount and closes the bank with what happened.
    void ActDepositWithDraw();
    void SetHide();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowDigit(int k);
    // Panel k's digit turned one step, shown, with the click.
    void TurnDigit(int k, int (*turn)(int));
    void SetPage(bool dial);
};
