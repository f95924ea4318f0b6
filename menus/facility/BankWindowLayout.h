// Builds the bank under the menu hub and binds its controls:
//
//   BankWindow               the frame (BankWindowManager), parked out of view until opened
//     text_bank_main         the title, or the question while the dial is open
//     Balances               the dark band behind the two balance lines
//     text_bank_now, text_bank_keep   the purse and the account, shown on both pages
//     bankpanel0..4          the digit panels, most significant first, each with its digit
//                            (the panel's first text, in its box "Digit"), bt_upK and bt_downK;
//                            the last panel also holds "Yen", the unit after its digit
//     bt_main_deposit, bt_main_withdraw, bt_main_cancel   the main page's buttons
//     bt_dw_ok, bt_dw_cancel                              the dial page's buttons
//
// The dial and its buttons share the middle and the foot with the main page's buttons; the
// window shows one set at a time.
#pragma once

class BankWindowManager;
class MenusManager;

class BankWindowLayout {
public:
    static constexpr const char* kTitle = "text_bank_main";
    static constexpr const char* kPurse = "text_bank_now";
    static constexpr const char* kAccount = "text_bank_keep";
    static constexpr const char* kDeposit = "bt_main_deposit";
    static constexpr const char* kWithdraw = "bt_main_withdraw";
    static constexpr const char* kCancel = "bt_main_cancel";
    static constexpr const char* kOk = "bt_dw_ok";
    static constexpr const char* kDialCancel = "bt_dw_cancel";
    static constexpr const char* kPanels[] = {"bankpanel0", "bankpanel1", "bankpanel2", "bankpanel3", "bankpanel4"};
    static constexpr const char* kUps[] = {"bt_up0", "bt_up1", "bt_up2", "bt_up3", "bt_up4"};
    static constexpr const char* kDowns[] = {"bt_down0", "bt_down1", "bt_down2", "bt_down3", "bt_down4"};

    // The window `name` under the hub, with its controls bound.
    static BankWindowManager& Build(MenusManager& hub, const char* name);
};
