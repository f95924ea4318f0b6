// Random items of a rarity rank: the category drawn by weight, codes for the top ranks, and
// the fall back to any item of the rank.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ItemRolls.h"
#include "PlayerTestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using namespace ItemRolls;

Draw Category(int v) { return Pick(0, 118, v); }  // the category by weight, 0 to 117

TEST(PlayerRareItemTest, CategoryBucketsAndRankFallback) {
    struct Case {
        int rank;
        std::vector<Draw> draws;  // category (none for codes), candidate, then an equipment's own rolls
        const char* id;
    };
    // Rank 1 holds cookie, disc1, disc2, card1, sword (1 to 3 slots), armor1 (0 to 2 slots),
    // hpp1; rank 2 bread, card2, amulet2.
    const std::vector<Case> cases{
        {1, {Category(0), Pick(0, 1, 0)}, "cookie"},
        {1, {Category(27), Pick(0, 1, 0)}, "cookie"},
        {1, {Category(28), Pick(0, 2, 1)}, "disc2"},
        {1, {Category(44), Pick(0, 2, 0)}, "disc1"},
        {1, {Category(45), Pick(0, 1, 0)}, "card1"},
        {1, {Category(64), Pick(0, 1, 0)}, "card1"},
        {1, {Category(65), Pick(0, 1, 0), Upgrade(1), Curse(1), Slots(1, 3, 1), Cap(0)}, "sword"},
        {1, {Category(80), Pick(0, 1, 0), Upgrade(1), Curse(1), Slots(0, 2, 0), Cap(0)}, "armor1"},
        {1, {Category(94), Pick(0, 1, 0), Upgrade(1), Curse(1), Slots(0, 2, 0), Cap(0)}, "armor1"},
        {1, {Category(102), Pick(0, 1, 0)}, "hpp1"},
        {1, {Category(117), Pick(0, 1, 0)}, "hpp1"},
        {1, {Category(100), Pick(0, 7, 6)}, "hpp1"},  // no rank-1 amulet: any of the seven rank-1 items
        {2, {Category(100), Pick(0, 1, 0), Curse(1), Slots(0, 0, 0), Cap(0)}, "amulet2"},
        {5, {Pick(0, 1, 0)}, "code5"},  // rank 5 draws no category
        {91, {Pick(0, 1, 0)}, "shopcode"},
        {92, {}, ""},  // nothing of that rank at all
    };
    PlayerTestGame game;
    std::string log;
    const engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) { log += line; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << " to " << c.id);
        engine::ScriptedRandom draws;
        Queue(draws, c.draws);
        engine::ScopedRules rules(draws);
        try {
            EXPECT_EQ(game.state.ItemGetOnRare(c.rank).GetId(), c.id);
        } catch (const std::logic_error& unexpectedDraw) {
            ADD_FAILURE() << unexpectedDraw.what();
        }
        EXPECT_EQ(draws.Remaining(), 0u);
    }
    EXPECT_NE(log.find("rank 92"), std::string::npos);
}

TEST(PlayerRareItemTest, EquipmentGetsItsRolls) {
    PlayerTestGame game;
    engine::ScriptedRandom draws;
    // the only rank-5 item; upgrade roll 0 → b = 2; negative roll 5; curse 3; slots 0..0; cap r = 30
    Queue(draws, {Pick(0, 1, 0), Upgrade(0), Bonus(2), Negative(5), Curse(3), Slots(0, 0, 0), Cap(30)});
    engine::ScopedRules rules(draws);
    game.world.items.erase(game.world.items.begin() + 6);  // no code of rank 5 any more
    const ItemInstance item = game.state.ItemGetOnRare(5);
    EXPECT_EQ(item.GetId(), "weapon5");
    EXPECT_EQ(item.GetUpgrade(), 2);
    EXPECT_EQ(item.GetUpgradeLimit(), 13);
}

}  // namespace
