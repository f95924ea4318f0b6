// The bank's rules, apart from its window: the five-digit amount dial (most significant digit
// first, each wrapping round 0..9) and the move of a dialled amount between the purse and the
// account, cut down to what the source holds and the other side has room for, with the
// message and the sound that report it. Transfers are not earnings or spending: the money
// records stay as they are.
#pragma once
#include <array>
#include <string>

class PlayerState;

class BankTransfer {
public:
    static constexpr int kDigits = 5;
    using Dial = std::array<int, kDigits>;

    static constexpr const char* kDepositFailed = "お金を預けられなかった。";
    static constexpr const char* kWithdrawFailed = "お金を引き出せなかった。";

    struct Outcome {
        int moved = 0;
        std::string message;
        std::string sound;  // "money", or "boo" when nothing moved
    };

    // The digit one up (9 becomes 0) and one down (0 becomes 9).
    static int Up(int digit);
    static int Down(int digit);
    // d0 x 10000 + d1 x 1000 + d2 x 100 + d3 x 10 + d4.
    static int Amount(const Dial& dial);

    // Deposits (purse to account) or withdraws (account to purse) up to `amount`, as much as
    // the source holds and the other side's cap leaves room for.
    static Outcome Carry(PlayerState& state, bool deposit, int amount);
};
