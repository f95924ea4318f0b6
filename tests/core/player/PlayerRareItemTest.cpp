// Random items of a rarity rank: the category drawn by weight, codes for the top ranks, and
// the fall back to any item of the rank.
#include <gtest/gtest.h>

#include "PlayerTestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

TEST(PlayerRareItemTest, CategoryBucketsAndRankFallback) {
    struct Case {
        int rank;
        std::vector<int> draws;  // category draw (none for codes), candidate, then an equipment's own rolls
        const char* id;
    };
    // Rank 1 holds cookie, disc1, disc2, card1, sword, armor1, hpp1; rank 2 bread, card2, amulet2.
    const std::vector<Case> cases{
        {1, {0, 0}, "cookie"},
        {1, {27, 0}, "cookie"},
        {1, {28, 1}, "disc2"},
        {1, {44, 0}, "disc1"},
        {1, {45, 0}, "card1"},
        {1, {64, 0}, "card1"},
        {1, {65, 0, 1, 1, 1, 0}, "sword"},  // no upgrade, no curse, one slot, cap draw
        {1, {80, 0, 1, 1, 0, 0}, "armor1"},
        {1, {94, 0, 1, 1, 0, 0}, "armor1"},
        {1, {102, 0}, "hpp1"},
        {1, {117, 0}, "hpp1"},
        {1, {100, 6}, "hpp1"},  // no rank-1 amulet: any of the seven rank-1 items
        {2, {100, 0, 1, 0, 0}, "amulet2"},
        {5, {0}, "code5"},  // rank 5 draws no category
        {91, {0}, "shopcode"},
        {92, {}, ""},  // nothing of that rank at all
    };
    PlayerTestGame game;
    std::string log;
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { log += line; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << " to " << c.id);
        engine::ScriptedRandom draws;
        for (int d : c.draws) draws.Push(d);
        engine::ScopedRules rules(draws);
        const ItemInstance item = game.state.ItemGetOnRare(c.rank);
        EXPECT_EQ(item.GetId(), c.id);
        EXPECT_EQ(draws.Remaining(), 0u);
    }
    engine::Log::SetSink(previous);
    EXPECT_NE(log.find("rank 92"), std::string::npos);
}

TEST(PlayerRareItemTest, EquipmentGetsItsRolls) {
    PlayerTestGame game;
    engine::ScriptedRandom draws;
    // the only rank-5 item; upgrade roll 0 → b = 2; negative roll 5; curse 3; slots 0..0; cap r = 30
    draws.Push(0).Push(0).Push(2).Push(5).Push(3).Push(0).Push(30);
    engine::ScopedRules rules(draws);
    game.world.items.erase(game.world.items.begin() + 6);  // no code of rank 5 any more
    const ItemInstance item = game.state.ItemGetOnRare(5);
    EXPECT_EQ(item.GetId(), "weapon5");
    EXPECT_EQ(item.GetUpgrade(), 2);
    EXPECT_EQ(item.GetUpgradeLimit(), 13);
}

}  // namespace
