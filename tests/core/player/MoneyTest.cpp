// Money and bank money within 0..99999, and the earned and spent records.
#include <gtest/gtest.h>

#include <functional>

#include "PlayerTestWorld.h"

namespace {

TEST(MoneyTest, ClampsAndRecords) {
    struct Case {
        const char* name;
        int purse, bank;
        std::function<void(PlayerState&)> act;
        // The records take the amount asked for, not the amount that moved: 99800 + 500 stops at
        // 99999 yet records 500 earned, and taking 300 from a purse of 100 records 300 spent.
        int wantPurse, wantBank, earned, spent;
    };
    // In the last row the second call would push both the purse and the earned record past the
    // largest int. The purse stays at 99999 and the record at 2147483647.
    const std::vector<Case> cases{
        {"plus with record at the cap", 99800, 0, [](PlayerState& s) { s.PlusMoney(500, true); }, 99999, 0, 500, 0},
        {"plus without record", 10, 0, [](PlayerState& s) { s.PlusMoney(5, false); }, 15, 0, 0, 0},
        {"minus with record below zero", 100, 0, [](PlayerState& s) { s.MinusMoney(300, true); }, 0, 0, 0, 300},
        {"half", 99, 0, [](PlayerState& s) { s.HalfMoney(); }, 49, 0, 0, 0},
        {"set clamps", 0, 0, [](PlayerState& s) { s.SetMoney(-4); s.SetBankMoney(123456); }, 0, 99999, 0, 0},
        {"deposit counts neither way", 500, 99990,
         [](PlayerState& s) { s.MinusMoney(200, false); s.PlusBankMoney(200); }, 300, 99999, 0, 0},
        {"withdraw more than the deposit", 0, 40, [](PlayerState& s) { s.MinusBankMoney(100); }, 0, 0, 0, 0},
        {"huge amounts do not wrap", 99999, 0,
         [](PlayerState& s) { s.PlusMoney(2147483647, true); s.PlusMoney(2147483647, true); }, 99999, 0, 2147483647, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerTestGame game;
        PlayerState& s = game.state;
        // Setting the purse does not touch the records, so the starting amount never appears as
        // earned.
        s.SetMoney(c.purse);
        s.SetBankMoney(c.bank);
        c.act(s);
        EXPECT_EQ(s.GetMoney(), c.wantPurse);
        EXPECT_EQ(s.GetBankMoney(), c.wantBank);
        EXPECT_EQ(s.record.EarnMoney(), c.earned);
        EXPECT_EQ(s.record.UseMoney(), c.spent);
        // The fallback of -1 cannot be a valid amount, so a key that was never written fails the
        // check instead of passing as 0.
        EXPECT_EQ(game.store->GetInt("money", -1), c.wantPurse);
        EXPECT_EQ(game.store->GetInt("BankMoney", -1), c.wantBank);
    }
}

}  // namespace
