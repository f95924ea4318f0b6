// The forge's rules on small item tables: the cost by rank, upgrade sum and place with the
// ticket's half, the result's name, the cost line and which controls can be pressed.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "core/data/ItemDef.h"
#include "core/player/ItemInstance.h"
#include "coresupport/TestLookupTables.h"
#include "menus/facility/ForgeRules.h"

namespace {

// Cost and name tests first register weapons in the lookup tables, then build item instances that
// refer to them by id, and pass those to the static functions of ForgeRules. The table supplies
// rank and name, the instance supplies upgrade, limit, curse and identification. No window, purse
// or bag is involved; amounts of money are passed as plain numbers.
class ForgeRulesTest : public ::testing::Test {
protected:
    // Only id, name and rank vary between the tests; the remaining values are fixed filler for the
    // other columns.
    void AddWeapon(const std::string& id, const std::string& name, int rank) {
        tables.items.emplace_back(name, id, ItemDef::CategoryName(ItemCategory::WEAPON), rank, 100,
                                  std::array<int, 2>{5, 90}, 10, 0, "-", "", 0, 1, 0);
    }
    // Sets the fields directly, so nothing is rolled at random. The item counts as identified,
    // since otherwise the preview would show only the coloured plain name. Its id should be one
    // that AddWeapon has registered.
    static ItemInstance Item(const std::string& id, int upgrade, int limit = 10) {
        ItemInstance item;
        item.ID = id;
        item.cval = upgrade;
        item.LimitCval = limit;
        item.found = true;
        return item;
    }

    // Appending to a deque leaves references to its earlier elements valid, so adding a further
    // weapon does not disturb the ones already there.
    TestLookupTables<std::deque> tables;
};

// The expected dungeon cost is folded rank x (capped sum + 1) x 50, and not below 0. The rank
// folds to its last digit, with 0 read as 1. For rank 17 and 9 + 9 capped at 10 that is 7 x 11 x
// 50 = 3850; home doubles it to 7700, and a ticket halves either one.
TEST_F(ForgeRulesTest, CostFoldsTheRankCapsTheSumDoublesAtHomeAndNeverPaysThePlayer) {
    // Ids built by appending: GCC 12 warns falsely on "literal" + std::string&& in Release.
    auto id = [](int rank) { return std::string("r").append(std::to_string(rank)); };
    // Registers exactly the ranks that the table below uses; a case with a new rank needs its rank
    // added here.
    for (int rank : {0, 1, 3, 10, 12, 17}) AddWeapon(id(rank), "剣", rank);
    struct Case {
        int rank, base, material, limit;
        int dungeon, home, ticketDungeon, ticketHome;
    };
    const Case cases[] = {
        // Below the cap (sum 5): ranks 0, 1, 10 price as 1; 12 as 2; 17 as 7.
        {0, 2, 3, 10, 300, 600, 150, 300},
        {1, 2, 3, 10, 300, 600, 150, 300},
        {3, 2, 3, 10, 900, 1800, 450, 900},
        {10, 2, 3, 10, 300, 600, 150, 300},
        {12, 2, 3, 10, 600, 1200, 300, 600},
        {17, 2, 3, 10, 2100, 4200, 1050, 2100},
        {1, 1, 1, 10, 150, 300, 75, 150},
        // At and over the cap: the sum is the base's limit.
        {3, 5, 5, 10, 1650, 3300, 825, 1650},
        {3, 7, 6, 10, 1650, 3300, 825, 1650},
        {12, 3, 3, 4, 500, 1000, 250, 500},
        {17, 9, 9, 10, 3850, 7700, 1925, 3850},
        // A sum of -1 is free; a lower sum would pay the player and costs nothing too.
        {3, 0, -1, 10, 0, 0, 0, 0},
        {17, -5, -3, 10, 0, 0, 0, 0},
        {0, -99, -20, 10, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + ", " + std::to_string(c.base) + " + " +
                     std::to_string(c.material) + " capped at " + std::to_string(c.limit));
        // The limit goes to the base alone. With 3 + 3 and a limit of 4 the sum counts as 4, so
        // rank 12 costs 2 x 5 x 50 = 500.
        const ItemInstance base = Item(id(c.rank), c.base, c.limit);
        // The material's own limit plays no part.
        const ItemInstance material = Item("r0", c.material, 0);
        const int dungeon = ForgeRules::CalcForgeCost(base, material, false);
        const int home = ForgeRules::CalcForgeCost(base, material, true);
        EXPECT_EQ(dungeon, c.dungeon);
        EXPECT_EQ(home, c.home);
        // The ticket's half is taken from the finished cost, with the home doubling already in it:
        // 150 gives 75 and 300 gives 150.
        EXPECT_EQ(ForgeRules::TicketCost(dungeon), c.ticketDungeon);
        EXPECT_EQ(ForgeRules::TicketCost(home), c.ticketHome);
    }
}

TEST_F(ForgeRulesTest, ThePreviewNameAndTheCostLine) {
    AddWeapon("tetsunoken", "鉄の剣", 1);
    struct Case {
        const char* what;
        int base, material;
        bool baseFound, materialFound, baseCursed, materialCursed;
        const char* shown;
    };
    // The sum is cut at the base's limit but has no floor here, so -99 and -21 show as -120. A
    // curse on either item marks the result. If either item is unidentified, both the sum and the
    // curse stay hidden, and only the coloured name appears.
    const Case cases[] = {
        {"a plus sum", 2, 3, true, true, false, false, "鉄の剣+5"},
        {"capped above at the limit", 7, 6, true, true, false, false, "鉄の剣+10"},
        {"a zero sum", 2, -2, true, true, false, false, "鉄の剣"},
        {"a minus sum", -3, 1, true, true, false, false, "鉄の剣-2"},
        {"not capped below", -99, -21, true, true, false, false, "鉄の剣-120"},
        {"a cursed base", 2, 3, true, true, true, false, "（呪）鉄の剣+5"},
        {"a cursed material", 2, 3, true, true, false, true, "（呪）鉄の剣+5"},
        {"an unidentified base", 2, 3, false, true, true, false, "<color=#ffbbbbff>鉄の剣</color>"},
        {"an unidentified material", 2, 3, true, false, false, true, "<color=#ffbbbbff>鉄の剣</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemInstance base = Item("tetsunoken", c.base);
        ItemInstance material = Item("tetsunoken", c.material);
        base.found = c.baseFound;
        material.found = c.materialFound;
        base.Cursed = c.baseCursed;
        material.Cursed = c.materialCursed;
        // A base forged before shows its plain name, not the modified colour.
        base.Modified = true;
        EXPECT_EQ(ForgeRules::PreviewName(base, material), c.shown);
    }
    // The two halves of the line are parted by U+3000, the full-width space, which an ordinary
    // space would not match.
    EXPECT_EQ(ForgeRules::CostLine(1800, 250), "合成に必要な費用：1800円\u3000所持金：250円");
}

// Needs no fixture, because the rule works on flags and amounts and looks up no item.
TEST(ForgeRules, TheControlsThatCanBePressed) {
    using Controls = ForgeRules::Controls;
    struct Case {
        const char* what;
        bool base, material;
        int money, cost;
        bool ticket;
        Controls enabled;  // base set, release; material set, release; money, ticket
    };
    // A picked material locks both base controls until it is released. Starting needs both picks;
    // paying in full needs money >= cost, while the ticket needs half of it, so at a cost of 900 a
    // purse of 450 is enough and 449 is not. At a cost of 0 an empty purse passes both.
    const Case cases[] = {
        {"no base", false, false, 99999, 0, true, {true, false, false, false, false, false}},
        {"a base alone", true, false, 99999, 0, true, {true, true, true, false, false, false}},
        {"both, money and a ticket", true, true, 900, 900, true, {false, false, true, true, true, true}},
        {"money short by one", true, true, 899, 900, true, {false, false, true, true, false, true}},
        {"half the money exactly", true, true, 450, 900, true, {false, false, true, true, false, true}},
        {"a ticket without half the money", true, true, 449, 900, true, {false, false, true, true, false, false}},
        {"money without a ticket", true, true, 900, 900, false, {false, false, true, true, true, false}},
        {"a free forge with an empty purse", true, true, 0, 0, true, {false, false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Controls got = ForgeRules::EnabledControls(c.base, c.material, c.money, c.cost, c.ticket);
        // Compared field by field, so a failure names the control that is wrong.
        EXPECT_EQ(got.baseSet, c.enabled.baseSet);
        EXPECT_EQ(got.baseRelease, c.enabled.baseRelease);
        EXPECT_EQ(got.materialSet, c.enabled.materialSet);
        EXPECT_EQ(got.materialRelease, c.enabled.materialRelease);
        EXPECT_EQ(got.moneyStart, c.enabled.moneyStart);
        EXPECT_EQ(got.chicketStart, c.enabled.chicketStart);
    }
}

}  // namespace
