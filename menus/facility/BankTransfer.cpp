/*
 * Works out dial digits and moves money between purse and account. Carry settles the amount first,
 * then changes both balances by exactly that much.
 */
#include "menus/facility/BankTransfer.h"

#include <algorithm>

#include "core/player/PlayerState.h"

int BankTransfer::Up(int digit) { return (digit + 1) % 10; }

// Adding 9 avoids a negative remainder: 0 gives 9, not -1.
int BankTransfer::Down(int digit) { return (digit + 9) % 10; }

int BankTransfer::Amount(const Dial& dial) {
    int amount = 0;
    // Digits 0, 1, 2, 3, 4 give 1234.
    for (int digit : dial) amount = amount * 10 + digit;
    return amount;
}

BankTransfer::Outcome BankTransfer::Carry(PlayerState& state, bool deposit, int amount) {
    const int purse = state.GetMoney();
    const int account = state.GetBankMoney();
    const int held = deposit ? purse : account;
    const int room = PlayerState::kMaxMoney - (deposit ? account : purse);
    // Dialling 5000 with 3000 held and room for 1200 moves 1200. A negative room counts as 0.
    const int moved = std::max(0, std::min({amount, held, room}));

    Outcome outcome;
    outcome.moved = moved;
    // A dial left at zero also ends here.
    if (moved == 0) {
        outcome.message = deposit ? kDepositFailed : kWithdrawFailed;
        outcome.sound = "boo";
        return outcome;
    }
    if (deposit) {
        state.MinusMoney(moved, false);
        state.PlusBankMoney(moved);
    } else {
        state.MinusBankMoney(moved);
        state.PlusMoney(moved, false);
    }
    outcome.message = std::to_string(moved);
    outcome.message.append(deposit ? "円を預けた。" : "円を引き出した。");
    outcome.sound = "money";
    return outcome;
}
