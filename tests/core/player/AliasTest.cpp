// Aliases of unidentified kinds: the shuffled pools, the deal, identification by kind and by
// copy, and what names show while a kind is unknown.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PlayerTestWorld.h"
#include "core/player/UnidentifiedNamePools.h"
#include "engine/core/Random.h"

namespace {

// Only the ID is set, so the copy starts out unidentified, which the analysis test relies on.
ItemInstance Item(const std::string& id) {
    ItemInstance item;
    item.ID = id;
    return item;
}

TEST(AliasTest, ShufflesArePermutationsMadeOfScriptedSwaps) {
    const std::vector<std::string_view> list{"a", "b", "c", "d"};
    engine::ScriptedRandom draws;
    // Four swaps, (0,3) (1,1) (2,0) (3,1), each position drawn over the whole list.
    for (int v : {0, 3, 1, 1, 2, 0, 3, 1}) draws.Expect(0, 4, v);
    // Traced: a b c d becomes d b c a, stays so when position 1 is swapped with itself, then c b d
    // a, then c a d b. The swap that changes nothing still costs two draws.
    EXPECT_EQ(UnidentifiedNamePools::Shuffled(list, draws), (std::vector<std::string>{"c", "a", "d", "b"}));
    EXPECT_EQ(draws.Remaining(), 0u);

    // A fixed seed makes the "not equal" check below repeatable instead of a matter of luck.
    engine::Random seeded(7);
    for (const auto* pool : {&UnidentifiedNamePools::DataList(), &UnidentifiedNamePools::DiscList(),
                             &UnidentifiedNamePools::CardList()}) {
        std::vector<std::string> shuffled = UnidentifiedNamePools::Shuffled(*pool, seeded);
        std::vector<std::string> original(pool->begin(), pool->end());
        EXPECT_NE(shuffled, original);
        // Once both are sorted, equality proves that no name was lost or doubled.
        std::sort(shuffled.begin(), shuffled.end());
        std::sort(original.begin(), original.end());
        EXPECT_EQ(shuffled, original);
    }
    // Kinds can have distinct aliases only while they do not outnumber the names in their pool.
    EXPECT_EQ(UnidentifiedNamePools::DataList().size(), 36u);
    EXPECT_EQ(UnidentifiedNamePools::DiscList().size(), 43u);
    EXPECT_EQ(UnidentifiedNamePools::CardList().size(), 37u);
    EXPECT_EQ(UnidentifiedNamePools::DiscList()[0], "汚れたディスク");
}

TEST(AliasTest, EachDealGivesEveryDataDiscAndCardKindItsOwnAlias) {
    PlayerTestGame game;
    PlayerState& s = game.state;
    engine::Random seeded(11);
    // The deal takes its draws from the current rules, so the scope has to be open before
    // SetNoIdfItems is called.
    engine::ScopedRules rules(seeded);
    s.SetNoIdfItems();
    // The order matters in this comparison: data kinds first, then discs, then cards.
    EXPECT_EQ(s.GetNA_items().Keys(), (std::vector<std::string>{"cookie", "bread", "disc1", "disc2", "card1", "card2"}));
    auto inPool = [](const std::vector<std::string_view>& pool, const std::string& alias) {
        return std::find(pool.begin(), pool.end(), alias) != pool.end();
    };
    EXPECT_TRUE(inPool(UnidentifiedNamePools::DataList(), s.IsNotIdfItem("cookie")));
    EXPECT_TRUE(inPool(UnidentifiedNamePools::DiscList(), s.IsNotIdfItem("disc1")));
    EXPECT_TRUE(inPool(UnidentifiedNamePools::CardList(), s.IsNotIdfItem("card2")));
    EXPECT_NE(s.IsNotIdfItem("disc1"), s.IsNotIdfItem("disc2"));
    EXPECT_EQ(s.IsNotIdfItem("sword"), "");
    EXPECT_FALSE(s.GetNA_items().Contains("code5"));

    // Saved now because IsNotIdfItem stops giving the alias once the kind is released. The entry
    // itself stays, keeps its alias and is only marked identified.
    const std::string before = s.IsNotIdfItem("disc1");
    s.Release_NAname("disc1");
    s.Release_NAname("sword");  // no entry: nothing happens
    EXPECT_EQ(s.IsNotIdfItem("disc1"), "");
    EXPECT_EQ(s.GetNIDF_SB("disc1").alias, before);
    EXPECT_TRUE(s.GetNIDF_SB("disc1").identified);
    EXPECT_NE(s.IsNotIdfItem("disc2"), "");
    EXPECT_EQ(s.GetNIDF_SB("sword").alias, "");

    {
        // GetDisplayName takes no player state, so this scope makes s the one whose aliases it
        // looks up.
        PlayerContext::Scoped context(s);
        EXPECT_EQ(Item("disc1").GetDisplayName(true, false, false), "disc1");
        EXPECT_EQ(Item("disc2").GetDisplayName(true, false, false),
                  "<color=#ffbbbbff>" + s.IsNotIdfItem("disc2") + "</color>");
    }

    std::vector<std::string> first;
    // The aliases are copied out because the second deal replaces them.
    for (const auto& entry : s.GetNA_items().Entries()) first.push_back(entry.second.alias);
    s.SetNoIdfItems();
    std::vector<std::string> second;
    for (const auto& entry : s.GetNA_items().Entries()) second.push_back(entry.second.alias);
    EXPECT_NE(first, second);  // a new expedition, new aliases, all unknown again
    EXPECT_NE(s.IsNotIdfItem("disc1"), "");
}

TEST(AliasTest, AnalysisLooksOnlyAtTheUsableBagSlots) {
    PlayerTestGame game;
    PlayerState& s = game.state;
    engine::Random seeded(3);
    {
        // Closed right after the deal, so that the analysis below draws from the script and not
        // from this seed.
        engine::ScopedRules rules(seeded);
        s.SetNoIdfItems();
    }
    s.GetBag()[0] = Item("cookie");
    s.GetBag()[2] = Item("sword");
    s.GetBag()[5] = Item("disc1");
    s.GetBag()[15] = Item("bread");   // the last usable slot
    s.GetBag()[16] = Item("armor1");  // right past it
    s.GetBag()[20] = Item("disc2");   // further beyond the 16 usable slots
    s.GetBag()[21] = Item("armor1");
    // The warehouse and worn gear hold unidentified things too, to show that analysis of the bag
    // leaves them alone.
    s.GetWareHouse()[0] = Item("card1");
    s.GetCd(0).Equip(1, Item("armor1"), true);

    engine::ScriptedRandom draws;
    // One draw of 0 to 3 per held usable slot, 0 missing: cookie misses its chance; sword,
    // disc1 and bread are seen. A draw for a slot past the bag would find none expected.
    draws.Expect(0, 4, 0).Expect(0, 4, 2).Expect(0, 4, 1).Expect(0, 4, 3);
    {
        engine::ScopedRules rules(draws);
        s.AnalyzeHaving(true);
    }
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_NE(s.IsNotIdfItem("cookie"), "");
    // The sword has no alias, so it is this copy that becomes identified; disc1 and bread become
    // known as kinds.
    EXPECT_TRUE(s.GetBag()[2].IsIdentified());
    EXPECT_EQ(s.IsNotIdfItem("disc1"), "");
    EXPECT_EQ(s.IsNotIdfItem("bread"), "");
    EXPECT_FALSE(s.GetBag()[16].IsIdentified());

    // With false there is no chance to miss, so the cookie that failed above is now known. disc2
    // in slot 20 and card1 in the warehouse remain unknown.
    s.AnalyzeHaving(false);
    EXPECT_EQ(s.IsNotIdfItem("cookie"), "");
    EXPECT_NE(s.IsNotIdfItem("disc2"), "");
    EXPECT_NE(s.IsNotIdfItem("card1"), "");
    EXPECT_FALSE(s.GetBag()[16].IsIdentified());
    EXPECT_FALSE(s.GetBag()[21].IsIdentified());
    EXPECT_FALSE(s.GetCd(0).GetEquip()[1].IsIdentified());

    // Every dealt kind becomes known wherever it is held, including disc2 and card1, but the armor
    // copies beyond the usable slots stay unidentified.
    s.AllItemAnalyze();
    for (const auto& entry : s.GetNA_items().Entries()) EXPECT_TRUE(entry.second.identified) << entry.first;
    EXPECT_FALSE(s.GetBag()[16].IsIdentified());
    EXPECT_FALSE(s.GetBag()[21].IsIdentified());
}

}  // namespace
