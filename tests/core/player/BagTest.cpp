// Adding items to the bag and the warehouse with card stacking, removing and counting them,
// and growing both containers.
#include <gtest/gtest.h>

#include "PlayerTestWorld.h"

namespace {

// Fields are written onto a default instance instead of going through the id constructor, which
// rolls random values for equipment. A "sword" made here therefore has upgrade 0 and no curse.
ItemInstance Item(const std::string& id, int stack = 1) {
    ItemInstance item;
    item.ID = id;
    item.stack = stack;
    return item;
}

// Fills the usable bag slots from `from` on with cookies.
void FillBag(PlayerState& state, int from = 0) {
    // The bound is the usable size, 16 in a fresh game, so the slots behind it stay empty.
    // OnlyUsableSlotsTakeItems relies on that.
    for (int i = from; i < state.GetMax_bag(); ++i) state.GetBag()[i] = Item("cookie");
}

TEST(BagTest, CardsPourIntoStacksThenIntoTheFirstEmptySlot) {
    // PlusItem returns -1 when nothing fits, 0 when everything went in, and otherwise the number
    // of cards left over. When the result is 0, the hand's own stack is not the leftover: with
    // stacks {9, 6} and 4 cards, the first takes 1, the hand drops to 3, and the second takes
    // those 3 without lowering the hand again.
    struct Case {
        const char* name;
        std::vector<int> stacks;  // card1 stacks in the first slots; the rest of the bag as `full`
        bool full;
        int adding;
        int result;
        int leftInHand;
        std::vector<int> after;
        int emptySlotGets;  // stack placed in the first free slot, 0 for none
    };
    const std::vector<Case> cases{
        {"stack of 8 and room", {8}, false, 4, 0, 2, {10}, 2},
        {"stack of 8, bag full", {8}, true, 4, 2, 2, {10}, 0},
        {"no stack below 10, bag full", {10}, true, 3, -1, 3, {10}, 0},
        {"two stacks share the cards", {9, 6}, true, 4, 0, 3, {10, 9}, 0},
        {"two stacks and room overflow into the slot", {9, 9}, false, 5, 0, 3, {10, 10}, 3},
        {"no stack yet", {}, false, 3, 0, 3, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerTestGame game;
        PlayerState& s = game.state;
        for (std::size_t i = 0; i < c.stacks.size(); ++i) s.GetBag()[i] = Item("card1", c.stacks[i]);
        if (c.full) FillBag(s, static_cast<int>(c.stacks.size()));
        ItemInstance hand = Item("card1", c.adding);
        EXPECT_EQ(s.PlusItem(hand, false), c.result);
        EXPECT_EQ(hand.GetStack(), c.leftInHand);
        for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(s.GetBag()[i].GetStack(), c.after[i]) << i;
        // In a full case this slot holds a cookie or is not looked at, since emptySlotGets is 0
        // there.
        const ItemInstance& free = s.GetBag()[c.stacks.size()];
        if (c.emptySlotGets > 0) {
            EXPECT_EQ(free.GetId(), "card1");
            EXPECT_EQ(free.GetStack(), c.emptySlotGets);
        }
        // A partly placed stack is enough to mark the card as found; only a refusal leaves it
        // unknown.
        EXPECT_EQ(s.zc.IsFound("card1"), c.result != -1);
    }
}

TEST(BagTest, OnlyUsableSlotsTakeItems) {
    PlayerTestGame game;
    PlayerState& s = game.state;
    FillBag(s);
    ItemInstance sword = Item("sword");
    EXPECT_TRUE(s.IsFullBag());
    EXPECT_EQ(s.PlusItem(sword, false), -1);  // slot 20 is empty but beyond the 16 usable ones
    EXPECT_TRUE(s.GetBag()[20].IsEmpty());
    EXPECT_FALSE(s.zc.IsFound("sword"));

    EXPECT_EQ(s.PlusItem(sword, true), 0);  // the warehouse has room
    EXPECT_EQ(s.GetWareHouse()[0].GetId(), "sword");
    EXPECT_TRUE(s.zc.IsFound("sword"));
    sword.cval = 5;
    EXPECT_EQ(s.GetWareHouse()[0].GetUpgrade(), 0);  // a copy went in
    EXPECT_EQ(s.GetHaveItemsNum_Warehouse(), 1);

    s.GetWareHouse()[16] = Item("cookie");  // beyond 16 usable warehouse slots
    for (int i = 1; i < 16; ++i) s.GetWareHouse()[i] = Item("bread");
    EXPECT_EQ(s.GetHaveItemsNum_Warehouse(), 16);
    EXPECT_TRUE(s.IsFullWarehouse());
    EXPECT_EQ(s.PlusItem(sword, true), -1);
    // One extension adds 8 slots, 16 to 24. The cookie put into slot 16 now counts as usable and
    // occupied, so the sword lands in slot 17.
    s.PlusCount_wareHouseExtend();
    EXPECT_EQ(s.GetMax_wareHouse(), 24);
    EXPECT_EQ(s.PlusItem(sword, true), 0);
    EXPECT_EQ(s.GetWareHouse()[17].GetId(), "sword");
}

TEST(BagTest, UseCountAndGrow) {
    PlayerTestGame game;
    PlayerState& s = game.state;
    s.GetBag()[3] = Item("cookie");
    s.GetBag()[5] = Item("cookie");
    s.GetBag()[30] = Item("bread");  // not usable
    EXPECT_EQ(s.GetHaveItemsNum_Bag(), 2);
    EXPECT_FALSE(s.IsHaveThatItem("bread"));
    s.UseThatItem("bread");
    EXPECT_FALSE(s.GetBag()[30].IsEmpty());
    // One call empties one slot, the lowest match, so the cookie in slot 5 remains.
    s.UseThatItem("cookie");
    EXPECT_TRUE(s.GetBag()[3].IsEmpty());
    EXPECT_FALSE(s.GetBag()[5].IsEmpty());
    EXPECT_TRUE(s.IsHaveThatItem("cookie"));

    for (int i = 0; i < 60; ++i) s.PlusMax_bag();
    EXPECT_EQ(s.GetMax_bag(), 64);
    // Ten calls stop at 8 extensions: 16 + 8 * 8 = 80 slots.
    for (int i = 0; i < 10; ++i) s.PlusCount_wareHouseExtend();
    EXPECT_EQ(s.GetCount_wareHouseExtend(), 8);
    EXPECT_EQ(s.GetMax_wareHouse(), 80);
    // No save is called here: growing a container writes its new size to the store itself.
    EXPECT_EQ(game.store->GetInt("max_bag", 0), 64);
    EXPECT_EQ(game.store->GetInt("count_wareHouseExtend", 0), 8);
    s.SetMax_Bag(500);
    s.SetCount_wareHouseExtend(-3);
    EXPECT_EQ(s.GetMax_bag(), 64);  // never beyond the 64 slots
    EXPECT_EQ(s.GetCount_wareHouseExtend(), 0);
}

}  // namespace
