/*
 * Checks how an item gets its random values and how those values are then limited, priced, named
 * and stored. The fixture supplies a small set of definitions and a scripted random source, and
 * Make queues the expected draws before building an item from its id, so the order and range of
 * the draws are tested along with their results. Tests that need exact values without any rolls
 * start from a default instance and write its fields directly. Lookups by id go through the
 * fixture's world, so a definition has to be added before an item that needs it is built.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ItemInstanceTestWorld.h"
#include "ItemRolls.h"
#include "core/player/ItemInstance.h"
#include "engine/core/Random.h"

using engine::ScriptedRandom;
using namespace ItemRolls;

namespace {
// The member order matters: scope_ is built from random, so random is declared first and outlives
// it. Moving scope_ above random would hand it an object that does not exist yet.
class ItemInstanceTest : public ::testing::Test {
protected:
    ItemInstanceTest() : scope_(random) {
        // After the category come price, power, rate, the base of the upgrade cap and the smallest
        // and largest slot count. The sword thus costs 100, has power 12 and rate 95, and rolls 1
        // to 3 slots.
        world.AddItem("sword", ItemCategory::WEAPON, 100, 12, 95, 10, 1, 3, "剣");
        world.AddItem("plate", ItemCategory::ARMOR, 200, 8, 20, 10, 0, 0, "鎧");
        world.AddItem("charm", ItemCategory::AMULET, 80, 5, 0, 0, 2, 2, "お守り");
        world.AddItem("cookie", ItemCategory::DATA, 100, 30, 0, 0, 0, 0, "クッキー");
        world.AddItem("spin", ItemCategory::DISC, 300, 0, 0, 0, 0, 0, "回転");
        world.AddItem("flame", ItemCategory::CARD, 80, 0, 0, 0, 0, 0, "炎");
        world.AddItem("cheap", ItemCategory::CARD, 5);
        world.AddItem("exitcode", ItemCategory::CODE, 50);
        world.AddItem("hpp3", ItemCategory::MEMORY, 700);
    }

    // Builds an item while checking that it uses up exactly the given draws. A draw too many
    // throws because the queue is empty, and a draw too few leaves something in Remaining.
    ItemInstance Make(const std::string& id, const std::vector<Draw>& draws, int upgrade = 0) {
        Queue(random, draws);
        ItemInstance item(id, upgrade);
        EXPECT_EQ(random.Remaining(), 0u) << id;
        return item;
    }

    ItemInstanceTestWorld world;
    ScriptedRandom random;

private:
    engine::ScopedRules scope_;
};

// The resting values are not all zero: a blank item has a stack of 1, durability 3 and an upgrade
// cap of 10.
void ExpectEmpty(const ItemInstance& item) {
    EXPECT_EQ(item.GetId(), "");
    EXPECT_EQ(item.GetStack(), 1);
    EXPECT_EQ(item.GetDurability(), 3);
    EXPECT_EQ(item.GetUpgrade(), 0);
    EXPECT_EQ(item.GetUpgradeLimit(), 10);
    EXPECT_EQ(item.memoryMax, 0);
    for (const auto& slot : item.GetMemorySlots()) EXPECT_EQ(slot, "");
    EXPECT_FALSE(item.IsCursed() || item.IsIdentified() || item.IsModified());
}
}  // namespace

TEST_F(ItemInstanceTest, NonEquipmentDrawsNothingAndKeepsTheEmptyValues) {
    ExpectEmpty(ItemInstance());
    // The scripted source throws on any draw, so a draw would fail the test.
    for (const char* id : {"cookie", "spin", "flame", "exitcode", "hpp3"}) {
        // The requested upgrade of 4 is dropped, because these categories do not take one.
        const ItemInstance item(id, 4);
        EXPECT_EQ(item.GetId(), id);
        EXPECT_EQ(item.GetStack(), 1);
        EXPECT_EQ(item.GetUpgrade(), 0);
        EXPECT_EQ(item.GetUpgradeLimit(), 10);
        EXPECT_EQ(item.memoryMax, 0);
        EXPECT_FALSE(item.IsCursed());
    }
}

TEST_F(ItemInstanceTest, EquipmentRollsInOrder) {
    struct Case {
        const char* id;
        int upgrade;
        // The slot draw is made even when its range holds a single value, as with the plate's 0 to
        // 0, so it must be queued there too.
        std::vector<Draw> draws;  // upgrade roll..., curse, slot count, cap roll
        int cval;
        bool cursed;
        int slots;
    };
    // The sword has 1 to 3 slots, the plate none, the charm 2.
    const std::vector<Case> cases = {
        // no upgrade (3 in 4)
        {"sword", 0, {Upgrade(1), Curse(5), Slots(1, 3, 1), Cap(0)}, 0, false, 1},
        // +1, cursed on a curse draw of 0
        {"sword", 0, {Upgrade(0), Bonus(1), Negative(4), Curse(0), Slots(1, 3, 3), Cap(0)}, 1, true, 3},
        // +2
        {"sword", 0, {Upgrade(0), Bonus(2), Negative(10), Curse(11), Slots(1, 3, 2), Cap(0)}, 2, false, 2},
        // 3 kept on a 0
        {"sword", 0, {Upgrade(0), Bonus(3), KeepThree(0), Negative(1), Curse(1), Slots(1, 3, 1), Cap(0)}, 3, false, 1},
        // 3 becomes 2 otherwise
        {"sword", 0, {Upgrade(0), Bonus(3), KeepThree(2), Negative(1), Curse(1), Slots(1, 3, 1), Cap(0)}, 2, false, 1},
        // negative override
        {"plate", 0, {Upgrade(0), Bonus(2), Negative(0), NegativeSize(2), Curse(1), Slots(0, 0, 0), Cap(0)}, -2, false, 0},
        {"plate", 0, {Upgrade(0), Bonus(1), Negative(0), NegativeSize(1), Curse(1), Slots(0, 0, 0), Cap(0)}, -1, false, 0},
        // an explicit upgrade replaces even -2
        {"sword", 5, {Upgrade(0), Bonus(2), Negative(0), NegativeSize(2), Curse(1), Slots(1, 3, 1), Cap(0)}, 5, false, 1},
        {"sword", 4, {Upgrade(3), Curse(1), Slots(1, 3, 1), Cap(0)}, 4, false, 1},
        // amulets roll no upgrade
        {"charm", 0, {Curse(11), Slots(2, 2, 2), Cap(30)}, 0, false, 2},
        {"charm", 3, {Curse(0), Slots(2, 2, 2), Cap(0)}, 3, true, 2},
    };
    for (const Case& c : cases) {
        const ItemInstance item = Make(c.id, c.draws, c.upgrade);
        // The pointer difference is the row's index in the table, which tells apart rows that
        // share an id.
        EXPECT_EQ(item.GetUpgrade(), c.cval) << c.id << " case " << &c - cases.data();
        EXPECT_EQ(item.IsCursed(), c.cursed) << c.id << " case " << &c - cases.data();
        EXPECT_EQ(item.memoryMax, c.slots) << c.id << " case " << &c - cases.data();
    }
}

TEST_F(ItemInstanceTest, UpgradeCapIsComputedInSinglePrecision) {
    struct Case {
        int limitBase;
        int r;
        int cap;
    };
    // The base is scaled by 1 + r / 100, cut to a whole number and kept at 1 or more: 10 with r 19
    // gives 11.9, so 11, and 0 gives 1. Plain scaling does not hold everywhere, as base 30 reaches
    // 36 at r 20 and stays at 36 for r 30.
    const std::vector<Case> cases = {
        {10, 0, 10},  {10, 9, 10},  {10, 10, 11}, {10, 19, 11}, {10, 20, 12}, {10, 29, 12}, {10, 30, 13},
        {0, 0, 1},    {0, 30, 1},   {1, 30, 1},   {30, 19, 35}, {30, 20, 36}, {30, 30, 36},
        // Where single and double precision part: (1.16 * 25) is 29 in float, 28.999... in double.
        {25, 16, 29}, {50, 6, 52},
    };
    for (const Case& c : cases) {
        // The rows reuse the id "blade", so the previous definition is removed first. Otherwise
        // two entries would share the id and the lookup could return the old base.
        world.items.clear();
        world.AddItem("blade", ItemCategory::WEAPON, 100, 1, 1, c.limitBase);
        const ItemInstance item = Make("blade", {Upgrade(1), Curse(1), Slots(0, 0, 0), Cap(c.r)});
        EXPECT_EQ(item.GetUpgradeLimit(), c.cap) << "base " << c.limitBase << " r " << c.r;
    }
}

TEST_F(ItemInstanceTest, UpgradeStackAndDurabilityStayInTheirRanges) {
    ItemInstance item;
    item.cval = 8;
    // 8 + 5 would be 13, and the cap of 10 stops it.
    item.Upgrade(5);
    EXPECT_EQ(item.GetUpgrade(), 10);
    item.cval = 14;  // above its cap of 10
    // 14 - 1 is 13, still above the cap, so even a downgrade pulls the value down to 10.
    item.Downgrade(1);
    EXPECT_EQ(item.GetUpgrade(), 10);
    item.Downgrade(500);
    EXPECT_EQ(item.GetUpgrade(), -99);

    item.SetStack(8);
    // AddStack returns what did not fit: 8 + 5 is 13, so the stack becomes 10 and 3 come back. A
    // negative amount stops at 0 and returns 0.
    EXPECT_EQ(item.AddStack(5), 3);
    EXPECT_EQ(item.GetStack(), 10);
    EXPECT_EQ(item.AddStack(-20), 0);
    EXPECT_EQ(item.GetStack(), 0);
    item.SetStack(3);
    item.SubStack(5);
    EXPECT_EQ(item.GetStack(), 0);
    item.SetStack(12);
    EXPECT_EQ(item.GetStack(), 10);
    item.SetStack(0);
    EXPECT_EQ(item.GetStack(), 0);

    item.SetCursed(true);
    item.DamageDurability(2);
    EXPECT_EQ(item.GetDurability(), 1);
    EXPECT_TRUE(item.IsCursed());
    item.DamageDurability(1);  // breaks, which lifts the curse
    EXPECT_EQ(item.GetDurability(), 0);
    EXPECT_FALSE(item.IsCursed());
    // Durability is limited to 3, so a repair of 7 on a broken item restores it to 3 and no
    // further.
    item.RepairDurability(7);
    EXPECT_EQ(item.GetDurability(), 3);
}

TEST_F(ItemInstanceTest, PowerRateAndMemorySlots) {
    ItemInstance sword = Make("sword", {Upgrade(1), Curse(1), Slots(1, 3, 3), Cap(0)});
    EXPECT_EQ(sword.GetPower(), 12);
    EXPECT_EQ(sword.GetRate(), 95);
    sword.SetCursed(true);
    EXPECT_EQ(sword.GetRate(), 71);  // 95 * 0.75 = 71.25
    // An upgrade of -40 far outweighs the sword's power of 12, which shows the floor of 1.
    sword.Downgrade(40);
    EXPECT_EQ(sword.GetPower(), 1);

    sword.GetMemorySlots()[0] = "hpp3";
    sword.GetMemorySlots()[2] = "hpp3";
    sword.GetMemorySlots()[3] = "hpp3";  // beyond the usable slots
    EXPECT_EQ(sword.CountUsedMemorySlots(), 2);
    // GetMemorySlotCount limits the count to 9 and also writes the limited value back, which is
    // why memoryMax itself reads 9 afterwards.
    sword.memoryMax = 12;
    EXPECT_EQ(sword.GetMemorySlotCount(), 9);
    EXPECT_EQ(sword.memoryMax, 9);
}

TEST_F(ItemInstanceTest, SellPrices) {
    struct Case {
        const char* id;
        int cval;
        bool cursed;
        int price;
    };
    // Equipment sells for a quarter of its price, plus a quarter of that for each upgrade step; a
    // curse leaves about a fifth. The sword at +2 gives 25 * 1.5 = 37.5, cut to 37, and 7 when
    // cursed. The card gives an eighth, while the data item, disc and memory give a fifth and the
    // disc ignores both upgrade and curse. No result falls below 1, as the sword at -99 and the
    // card priced 5 show.
    const std::vector<Case> cases = {
        {"sword", 0, false, 25},  {"sword", 2, false, 37}, {"sword", 2, true, 7},  {"sword", -99, false, 1},
        {"plate", 3, false, 87},  {"charm", 0, false, 20}, {"charm", 0, true, 4},  {"flame", 0, false, 10},
        {"cheap", 0, false, 1},   {"cookie", 0, false, 20}, {"spin", 5, true, 60}, {"hpp3", 0, false, 140},
    };
    for (const Case& c : cases) {
        ItemInstance item;
        item.ID = c.id;
        item.cval = c.cval;
        item.Cursed = c.cursed;
        EXPECT_EQ(item.GetSellPrice(), c.price) << c.id << " " << c.cval << " " << c.cursed;
    }
}

TEST_F(ItemInstanceTest, DisplayNames) {
    // An alias stands in for the real name only while the item is not found and the name is made
    // for the player; the other view shows the real one.
    world.aliases["spin"] = "汚れたディスク";
    world.aliases["flame"] = "金色のカード";
    struct Case {
        const char* id;
        int cval;
        bool cursed, found, modified;
        int stack;
        bool forPlayer, longName, withCount;
        const char* expected;
    };
    // An unidentified sword shown to the player hides its curse mark and upgrade, while the same
    // sword in the other view shows both. The tint for a modified item also belongs to the
    // player's view alone. A count is appended after the closing colour tag, and a stack of 1
    // shows none.
    const std::vector<Case> cases = {
        {"sword", 3, true, false, false, 1, true, false, false, "<color=#ffbbbbff>剣</color>"},
        {"sword", 3, true, false, false, 1, false, false, false, "（呪）剣+3"},
        {"sword", 3, true, true, true, 1, true, false, false, "<color=#88ffffff>（呪）剣+3</color>"},
        {"sword", -2, false, true, true, 1, false, false, false, "剣-2"},
        {"plate", 0, false, true, false, 1, true, true, true, "鎧"},
        {"spin", 0, false, false, false, 1, true, true, false, "<color=#ffbbbbff>汚れたディスク</color>"},
        {"spin", 0, false, false, false, 1, false, true, false, "「回転」のディスク"},
        {"flame", 0, false, false, false, 4, true, false, true, "<color=#ffbbbbff>金色のカード</color> ×4"},
        {"flame", 0, false, false, false, 4, false, true, true, "「炎」のカード ×4"},
        {"flame", 0, false, false, false, 4, false, false, false, "炎"},
        {"cookie", 0, false, false, false, 1, true, false, true, "クッキー"},
    };
    for (const Case& c : cases) {
        ItemInstance item;
        item.ID = c.id;
        item.cval = c.cval;
        item.Cursed = c.cursed;
        item.found = c.found;
        item.Modified = c.modified;
        item.stack = c.stack;
        EXPECT_EQ(item.GetDisplayName(c.forPlayer, c.longName, c.withCount), c.expected) << c.expected;
    }
}

TEST_F(ItemInstanceTest, CopyAndStoredFormKeepEveryField) {
    // These draws move many fields off their defaults, so a lost one shows: upgrade 2, cursed, 3
    // slots and a cap of 10 * 1.25 = 12.5, cut to 12.
    ItemInstance source =
        Make("sword", {Upgrade(0), Bonus(2), Negative(1), Curse(0), Slots(1, 3, 3), Cap(25)});
    source.GetMemorySlots()[1] = "hpp3";
    source.SetIdentified(true);
    source.SetModified(true);
    source.DamageDurability(1);

    ItemInstance copy;
    copy.CopyFrom(source);
    const JsonRecord::Json json = copy;
    EXPECT_EQ(json.dump(), JsonRecord::Json(source).dump());
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // Both the names and the order of the keys are fixed here, so renaming, moving or adding a
    // stored field fails this check.
    EXPECT_EQ(keys, (std::vector<std::string>{"ID", "stack", "memorySlot", "memoryMax", "edc", "cval", "Cursed",
                                              "found", "Modified", "LimitCval"}));

    const auto back = JsonRecord::FromText<ItemInstance>(JsonRecord::ToText(source));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(JsonRecord::Json(*back).dump(), json.dump());

    // Keys absent from the text keep the values of a blank item, so a short record still loads
    // with durability 3 and a cap of 10.
    const auto partial = JsonRecord::FromText<ItemInstance>(R"({"ID":"sword","cval":4})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->GetUpgrade(), 4);
    EXPECT_EQ(partial->GetDurability(), 3);
    EXPECT_EQ(partial->GetUpgradeLimit(), 10);
}

TEST_F(ItemInstanceTest, UnknownIdsNeitherDrawNorCrash) {
    // With no definition to consult, the item keeps its id, which doubles as its display name, and
    // the sell price falls to its floor of 1. Nothing is queued, so any draw would throw.
    const ItemInstance item("nosuchitem", 3);
    EXPECT_EQ(item.GetId(), "nosuchitem");
    EXPECT_FALSE(item.IsEquipment());
    EXPECT_EQ(item.GetSellPrice(), 1);
    EXPECT_EQ(item.GetDisplayName(true, true, true), "nosuchitem");
    EXPECT_EQ(ItemInstance().GetDef(), nullptr);
}
