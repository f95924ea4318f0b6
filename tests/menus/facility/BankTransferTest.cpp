// The bank's rules without its window: what a dialled amount moves between the purse and the
// account, the report of it, and the dial's digits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/ItemDef.h"
#include "core/player/PlayerSaveKeys.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "menus/facility/BankTransfer.h"

namespace {

// Each row of one table gets its own store and player, goes once through BankTransfer::Carry, and
// is then checked in four places: the returned outcome, the live balances, the stored balances and
// the record's totals. The dial's arithmetic is tested apart, since Amount, Up and Down need no
// player.
constexpr bool kDeposit = true;
constexpr bool kWithdraw = false;

}  // namespace

TEST(BankTransfer, MovesWhatTheSourceHoldsAndTheOtherSideHasRoomForAndReportsIt) {
    struct Case {
        const char* name;
        bool deposit;
        int purse, account, dial;
        int moved;
        const char* message;
        const char* sound;
    };
    const char* depositFailed = BankTransfer::kDepositFailed;
    const char* withdrawFailed = BankTransfer::kWithdrawFailed;
    // The moved amount is the least of the dial, what the source holds and the room left under
    // 99999 on the other side. With 99800 in the account, a dial of 999 moves 99999 - 99800 = 199;
    // with 99000 in the purse, a dial of 2000 moves 999. When that comes to 0 the failure message
    // and "boo" are expected.
    const Case cases[] = {
        {"deposit, nothing dialled", kDeposit, 500, 100, 0, 0, depositFailed, "boo"},
        {"withdrawal, nothing dialled", kWithdraw, 500, 100, 0, 0, withdrawFailed, "boo"},
        {"deposit in full", kDeposit, 1000, 2000, 250, 250, "250円を預けた。", "money"},
        {"withdrawal in full", kWithdraw, 1000, 2000, 1500, 1500, "1500円を引き出した。", "money"},
        {"deposit up to the account's cap", kDeposit, 500, 99800, 999, 199, "199円を預けた。", "money"},
        {"deposit of the whole purse", kDeposit, 300, 0, 5000, 300, "300円を預けた。", "money"},
        {"withdrawal of the whole account", kWithdraw, 100, 700, 1000, 700, "700円を引き出した。", "money"},
        {"withdrawal up to the purse's cap", kWithdraw, 99000, 5000, 2000, 999, "999円を引き出した。", "money"},
        {"the largest dial, both sides empty enough", kDeposit, 99999, 0, 99999, 99999, "99999円を預けた。",
         "money"},
        {"withdrawal into a full purse", kWithdraw, 99999, 50000, 10000, 0, withdrawFailed, "boo"},
        {"withdrawal from an empty account", kWithdraw, 500, 0, 500, 0, withdrawFailed, "boo"},
        {"deposit from an empty purse", kDeposit, 0, 100, 500, 0, depositFailed, "boo"},
        {"deposit into a full account", kDeposit, 500, 99999, 500, 0, depositFailed, "boo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ItemDef> noItems;
        SaveDataBase store("/nonexistent/torminaz-bank-tests/", "Qev");
        PlayerState state(store, {&noItems, nullptr, nullptr});
        state.SetMoney(c.purse);
        state.SetBankMoney(c.account);
        // Both totals start at distinct nonzero values, so a transfer booked as earning or
        // spending, or a total that was reset, would show below.
        state.record.EarnMoney(1234);
        state.record.UseMoney(567);

        const BankTransfer::Outcome outcome = BankTransfer::Carry(state, c.deposit, c.dial);
        EXPECT_EQ(outcome.moved, c.moved);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.sound, c.sound);
        // Signed from the purse's side: a deposit of 250 gives -250, so the purse loses 250 and
        // the account, which subtracts it, gains 250.
        const int toPurse = c.deposit ? -c.moved : c.moved;
        EXPECT_EQ(state.GetMoney(), c.purse + toPurse);
        EXPECT_EQ(state.GetBankMoney(), c.account - toPurse);
        // Stored at once, as every change of money is.
        EXPECT_EQ(store.GetInt(PlayerSaveKeys::money, -1), c.purse + toPurse);
        // The default of -1 matches no expected balance, so a key that was never written fails
        // here.
        EXPECT_EQ(store.GetInt(PlayerSaveKeys::BankMoney, -1), c.account - toPurse);
        // Moving one's own money is neither earning nor spending.
        EXPECT_EQ(state.record.EarnMoney(), 1234);
        EXPECT_EQ(state.record.UseMoney(), 567);
    }
}

// The first digit counts ten-thousands, so {1, 2, 3, 4, 5} is 10000 + 2000 + 300 + 40 + 5. Up and
// Down work on one digit without a carry into its neighbour.
TEST(BankTransfer, TheDialReadsMostSignificantFirstAndEachDigitWrapsRound) {
    EXPECT_EQ(BankTransfer::Amount({0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(BankTransfer::Amount({0, 0, 9, 9, 9}), 999);
    EXPECT_EQ(BankTransfer::Amount({1, 2, 3, 4, 5}), 12345);
    EXPECT_EQ(BankTransfer::Amount({9, 9, 9, 9, 9}), 99999);
    EXPECT_EQ(BankTransfer::Up(9), 0);
    EXPECT_EQ(BankTransfer::Down(0), 9);
    EXPECT_EQ(BankTransfer::Up(4), 5);
    EXPECT_EQ(BankTransfer::Down(4), 3);
}
