// Encyclopedia progress: one entry per distinct id, missing and stray keys, the stored form
// and the collection count.
#include <gtest/gtest.h>

#include "PlayerTestWorld.h"

namespace {

// Fills an encyclopedia from a store and the definition tables, changes it by defeats and finds,
// and saves it back. The tables decide which entries exist, while the store only supplies their
// values. Load therefore has to come first, since AddDefeat and SetFound ignore an id that has no
// entry. The last test reaches the same data through PlusItem on a whole game.
TEST(ZukanTest, ADefeatCountAtTheTopOfTheRangeStaysThere) {
    PlayerTestWorld world;
    auto store = world.OpenStore();
    store->SetInt("zukan_enemy_bat", 2147483647);
    ZukanClass zc;
    zc.Load(*store, world.enemies, world.items);
    zc.AddDefeat("bat");
    EXPECT_EQ(zc.GetDefeats("bat"), 2147483647);
}

TEST(ZukanTest, LoadsOneEntryPerDistinctIdAndIgnoresStrayKeys) {
    PlayerTestWorld world;
    world.AddItem("sword", ItemCategory::MEMORY, 1);  // the same id in a second table
    auto store = world.OpenStore();
    store->SetInt("zukan_enemy_bat", 4);
    store->SetInt("zukan_enemy_retired", 9);
    store->SetBool("zukan_item_sword", true);
    store->SetBool("zukan_item_retired", true);

    ZukanClass zc;
    zc.Load(*store, world.enemies, world.items);
    EXPECT_EQ(zc.GetEnemyFlags().Keys(), (std::vector<std::string>{"slime", "bat"}));
    EXPECT_EQ(zc.GetDefeats("slime"), 0);
    EXPECT_EQ(zc.GetDefeats("bat"), 4);
    // "sword" stands in the item table twice but gets one entry, hence one less than the table
    // size.
    EXPECT_EQ(zc.GetItemFlags().Size(), world.items.size() - 1);
    EXPECT_EQ(zc.CountFoundItems(), 1);

    zc.AddDefeat("slime");
    zc.AddDefeat("slime");
    zc.AddDefeat("nobody");
    zc.SetFound("cookie");
    zc.SetFound("nothing");
    EXPECT_EQ(zc.GetDefeats("slime"), 2);
    EXPECT_FALSE(zc.GetEnemyFlags().Contains("nobody"));
    EXPECT_FALSE(zc.GetItemFlags().Contains("nothing"));
    EXPECT_EQ(zc.CountFoundItems(), 2);

    // Emptying the store first shows that Save writes the known ids alone: 2 enemies and 13
    // distinct items give 15 keys, without the two "retired" ones. Entries at zero or not found
    // are written too.
    store->DeleteAll();
    zc.Save(*store);
    EXPECT_EQ(store->GetString("zukan_enemy_slime", ""), "2");
    EXPECT_EQ(store->GetString("zukan_item_cookie", ""), "1");
    EXPECT_EQ(store->GetString("zukan_item_bread", ""), "0");
    EXPECT_EQ(store->Keys().size(), 2 + world.items.size() - 1);
}

TEST(ZukanTest, TheCollectionCountFollowsFoundItems) {
    PlayerTestGame game;
    EXPECT_EQ(game.state.WhatNumCollectionItem(), 0);
    ItemInstance card;
    card.ID = "card1";
    game.state.PlusItem(card, false);
    game.state.PlusItem(card, true);
    card.ID = "sword";
    game.state.PlusItem(card, false);
    // "card1" was added twice and "sword" once, so the count is of distinct ids, whichever flag
    // PlusItem was given.
    EXPECT_EQ(game.state.WhatNumCollectionItem(), 2);
}

}  // namespace
