// The victory's money and drops and the defeat's losses on a new game's player state over
// the shipped tables, with every draw scripted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coresupport/GameServicesFixture.h"
#include "coresupport/HandDrawnGrid.h"
#include "core/data/ItemDef.h"
#include "dungeon/battle/BattleRewards.h"
#include "engine/core/Random.h"
#include "support/HeadlessDriver.h"
#include "support/ScriptedDraws.h"

namespace {

using Foe = BattleRewards::Foe;

// A new game on the first floor, the party on an empty cell of a small hand-drawn grid.
class Game {
public:
    Game() {
        HandDrawnGrid drawn({"...", ".@.", "..K", "I.S"});
        p.GetDataPD().SetNowFloor(0);
        p.SetMapData(drawn.grid);
        Stand(1, 1);
        p.SetMoney(0);
    }

    void Stand(int row, int column) {
        p.GetDataPD().SetPy(row);
        p.GetDataPD().SetPx(column);
    }

    std::string Win(const std::vector<Foe>& foes, bool boss = false) {
        return BattleRewards::GiveVictory(p, data, foes, boss, nullptr, random);
    }

    // A foe that drops nothing.
    void NoDrop() { random.Expect(0, 100, 99); }
    // A foe that drops entry `index` of its drop list of `size` entries.
    void ListDrop(int size, int index, int roll = 0) {
        random.Expect(0, 100, roll).Expect(0, 5, 0).Expect(0, size, index);
    }
    // The twenty swaps of the drop list's shuffle; the first may move something.
    void Shuffle(int n, int firstA = 0, int firstB = 0) {
        random.Expect(0, n, firstA).Expect(0, n, firstB);
        for (int i = 1; i < 20; ++i) random.Expect(0, n, 0).Expect(0, n, 0);
    }

    static std::string NameOf(const std::string& id) {
        ItemInstance item;
        item.ID = id;
        return item.GetDisplayName(true, true, true);
    }
    int CountInBag(const std::string& id) const {
        int n = 0;
        for (const ItemInstance& item : p.GetBag()) n += item.GetId() == id ? 1 : 0;
        return n;
    }
    static ItemInstance Item(const std::string& id, int durability = ItemInstance::kMaxDurability,
                             bool modified = false) {
        ItemInstance item;
        item.ID = id;
        item.edc = durability;
        item.Modified = modified;
        return item;
    }

    HeadlessDriver driver;
    GameServicesFixture services{driver, {}};
    MasterDataTables& data = services.data;
    PlayerState& p = *services.state;
    // Strict: a draw beyond the script fails, until a test lets such draws run lenient.
    ScriptedDraws::Lenient random = [] {
        ScriptedDraws::Lenient strict;
        strict.lenient = false;
        return strict;
    }();
};

TEST(BattleRewards, TwoFoesWithoutDropsGiveTheirMoneyAndCountTheWin) {
    Game g;
    const int earnedBefore = g.p.record.EarnMoney();
    g.NoDrop();
    g.NoDrop();
    EXPECT_EQ(g.Win({{"garvoswitch"}, {"garvoika"}}), "戦闘に勝利した！\n42円を獲得した\n");
    EXPECT_EQ(g.random.Remaining(), 0u);
    EXPECT_EQ(g.p.GetMoney(), 42);
    EXPECT_EQ(g.p.record.EarnMoney(), earnedBefore + 42);
    EXPECT_EQ(g.p.record.Count_BattleWin(), 1);
    EXPECT_EQ(g.p.GetHaveItemsNum_Bag(), 0);
}

TEST(BattleRewards, MoneyAmuletsSavingsAndDoubleChance) {
    struct Case {
        const char* name;
        std::vector<bool> amuletOnActive;  // per member: wears the amulet and is up
        std::vector<bool> amuletOnDown;    // per member: wears it but is down
        int savings;                       // members with the savings memory
        int doubleDraw;                    // -1: nobody has the double chance
        int startMoney;
        int expectedGain;
        int expectedMoney;
    };
    const Case cases[] = {
        {"plain", {}, {}, 0, -1, 0, 42, 42},
        {"one amulet: 42 x 1.2 = 50.4", {true}, {}, 0, -1, 0, 50, 50},
        {"a fallen wearer gives nothing", {}, {true}, 0, -1, 0, 42, 42},
        {"two amulets: 42 x 1.4 = 58.8", {true, true}, {}, 0, -1, 0, 58, 58},
        {"savings come before the factor", {true}, {}, 1, -1, 0, 62, 62},
        {"double chance hits below its rate", {}, {}, 0, 14, 0, 84, 84},
        {"double chance misses at its rate", {}, {}, 0, 15, 0, 42, 42},
        {"the wallet stops at its limit", {}, {}, 0, -1, 99990, 42, 99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game fresh;
        PlayerState& q = fresh.p;
        for (int k = 0; k < PlayerState::kPartySize; ++k) {
            PartyMember& member = q.GetCd(k);
            const auto at = static_cast<std::size_t>(k);
            const bool active = at < c.amuletOnActive.size() && c.amuletOnActive[at];
            const bool down = at < c.amuletOnDown.size() && c.amuletOnDown[at];
            if (active || down) member.GetEquip()[2] = Game::Item("kinungohu");
            member.SetDown(down);
        }
        for (int k = 0; k < c.savings; ++k) q.GetCd(k).GetSkills().push_back("chokin");
        if (c.doubleDraw >= 0) q.GetCd(2).GetSkills().push_back("doublechance");
        q.SetMoney(c.startMoney);
        const int earnedBefore = q.record.EarnMoney();

        fresh.NoDrop();
        fresh.NoDrop();
        if (c.doubleDraw >= 0) fresh.random.Expect(0, 100, c.doubleDraw);
        const std::string text = fresh.Win({{"garvoswitch"}, {"garvoika"}});
        EXPECT_EQ(text, "戦闘に勝利した！\n" + std::to_string(c.expectedGain) + "円を獲得した\n");
        EXPECT_EQ(q.GetMoney(), c.expectedMoney);
        EXPECT_EQ(q.record.EarnMoney(), earnedBefore + c.expectedGain);
        EXPECT_EQ(fresh.random.Remaining(), 0u);
    }
}

// Each foe rolls against its own chance: the drop boost serves the first foe only, the drop
// luck memory adds to every foe, a sure-drop mark makes any roll a drop. A roll just under the
// chance drops (the first entry of the foe's list), a roll at the chance does not.
TEST(BattleRewards, EachFoeRollsAgainstItsOwnDropChance) {
    struct Case {
        const char* name;
        bool boost;
        int dropLuck;  // members with the drop luck memory
        std::vector<int> chances;
        int sureSlot = -1;
    };
    const Case cases[] = {
        {"plain", false, 0, {35, 35, 35}},
        {"the boost serves the first foe", true, 0, {75, 35, 35}},
        {"drop luck twice", false, 2, {51, 51, 51}},
        {"boost and drop luck", true, 1, {83, 43, 43}},
        {"a sure drop", false, 0, {35, 100, 35}, 1},
    };
    for (const Case& c : cases) {
        for (const bool under : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (under ? ", rolls under" : ", rolls at the chance"));
            Game fresh;
            fresh.p.boostflags.DropBoostFlag(c.boost);
            for (int k = 0; k < c.dropLuck; ++k) fresh.p.GetCd(k).GetSkills().push_back("dropluck");
            std::vector<Foe> foes(3, Foe{"bugmaru"});
            if (c.sureSlot >= 0) foes[static_cast<std::size_t>(c.sureSlot)].itemAbsDrop = true;
            int drops = 0;
            for (const int chance : c.chances) {
                const int roll = under || chance == 100 ? chance - 1 : chance;
                if (roll < chance) {
                    fresh.ListDrop(2, 0, roll);
                    ++drops;
                } else {
                    fresh.random.Expect(0, 100, roll);
                }
            }
            if (drops > 0) fresh.Shuffle(drops);
            fresh.Win(foes);
            EXPECT_EQ(fresh.random.Remaining(), 0u);
            EXPECT_EQ(fresh.CountInBag("cookie"), drops);
            EXPECT_FALSE(fresh.p.boostflags.DropBoostFlag());
        }
    }
}

TEST(BattleRewards, TheCookieMarkAlwaysGivesACookie) {
    Game g;
    // The dust bit's own list holds no cookie; the marked foe drops one on any roll, without
    // a roll for its list.
    g.random.Expect(0, 100, 99);
    g.Shuffle(1);
    const std::string text = g.Win({{"hokoribit", true}});
    EXPECT_EQ(g.random.Remaining(), 0u);
    EXPECT_EQ(g.CountInBag("cookie"), 1);
    EXPECT_EQ(text, "戦闘に勝利した！\n6円を獲得した\n" + g.NameOf("cookie") + "\nを手に入れた\n");
}

TEST(BattleRewards, ADropOffTheListIsARandomItemOfTheRolledRarity) {
    struct Case {
        const char* name;
        std::vector<ScriptedDraws::Draw> rarityDraws;
        int rank;
    };
    const Case cases[] = {
        {"one in thirty-five is the top rarity", {{0, 35, 0}}, 5},
        {"otherwise rarity one", {{0, 35, 1}, {0, 2, 1}}, 1},
        {"or rarity zero", {{0, 35, 34}, {0, 2, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game fresh;
        fresh.random.lenient = true;
        fresh.random.Expect(0, 100, 0).Expect(0, 5, 1);
        ScriptedDraws::Queue(fresh.random, c.rarityDraws);
        fresh.Win({{"bugmaru"}});
        const ItemInstance& got = fresh.p.GetBag()[0];
        ASSERT_NE(got.GetDef(), nullptr);
        EXPECT_EQ(got.GetDef()->GetRank(), c.rank);
    }
}

// What stands on the cell underfoot decides whether a normal battle gives items; a boss
// battle gives them anyway.
TEST(BattleRewards, TheCellUnderfootDecidesWhetherItemsAreGiven) {
    struct Case {
        const char* name;
        int row, column;
        bool boss;
        bool itemsGiven;
    };
    const Case cases[] = {
        {"an empty cell", 1, 1, false, true},
        {"a cell holding an item", 3, 0, false, false},
        {"the stairs", 3, 2, false, false},
        {"a boss battle on the boss's cell", 2, 2, true, true},
        {"a boss battle on an item", 3, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game fresh;
        fresh.Stand(c.row, c.column);
        const CellKind kindBefore = fresh.p.GetNowMapData().kind;
        fresh.ListDrop(2, 1);
        if (c.itemsGiven) fresh.Shuffle(1);
        const std::string text = fresh.Win({{"bugmaru"}}, c.boss);
        EXPECT_EQ(fresh.random.Remaining(), 0u);
        EXPECT_EQ(fresh.p.GetMoney(), 5);
        EXPECT_EQ(fresh.CountInBag("kusattapan"), c.itemsGiven ? 1 : 0);
        EXPECT_EQ(text.find(Game::NameOf("kusattapan")) != std::string::npos, c.itemsGiven);
        EXPECT_EQ(fresh.p.GetNowMapData().kind, kindBefore);
    }
}

TEST(BattleRewards, AFullBagLaysOneDropOnTheFloorAndLosesTheRest) {
    Game g;
    for (int i = 0; i + 1 < g.p.GetMax_bag(); ++i) g.p.GetBag()[static_cast<std::size_t>(i)] = g.Item("cake");
    g.ListDrop(2, 0);  // cookie
    g.ListDrop(2, 1);  // rotten bread
    g.ListDrop(2, 0);  // the dust bit's disc
    g.Shuffle(3, 0, 2);  // the disc comes first, the cookie last
    const std::string text = g.Win({{"bugmaru"}, {"bugmaru"}, {"hokoribit"}});
    EXPECT_EQ(g.random.Remaining(), 0u);

    EXPECT_EQ(g.p.GetBag()[static_cast<std::size_t>(g.p.GetMax_bag() - 1)].GetId(), "analyze");
    const MapCell& cell = g.p.GetNowMapData();
    EXPECT_EQ(cell.kind, CellKind::ITEM);
    EXPECT_EQ(cell.item.GetId(), "kusattapan");
    EXPECT_EQ(g.CountInBag("cookie"), 0);
    EXPECT_EQ(g.CountInBag("kusattapan"), 0);
    EXPECT_EQ(text, "戦闘に勝利した！\n16円を獲得した\n" + g.NameOf("analyze") + "\n" + g.NameOf("kusattapan") +
                        "\nを手に入れた\n持ち切れなかったアイテムは床に置いた");
}

TEST(BattleRewards, ADropOfEquipmentIsMadeWithItsOwnRolls) {
    // The rat drops the stick from its list; the new weapon rolls an upgrade of 2 and a curse
    // from the same stream when it is given.
    Game g;
    g.random.lenient = true;
    g.ListDrop(3, 1);
    g.Shuffle(1);
    g.random.Expect(0, 4, 0).Expect(1, 4, 2).Expect(0, 11, 5).Expect(0, 12, 0);
    g.Win({{"bugnezumi"}});
    EXPECT_EQ(g.random.Remaining(), 0u);
    const ItemInstance& got = g.p.GetBag()[0];
    EXPECT_EQ(got.GetId(), "kinobou");
    EXPECT_EQ(got.GetUpgrade(), 2);
    EXPECT_TRUE(got.IsCursed());
}

TEST(BattleRewards, ADefeatKeepsOnlyForgedEquipmentAndWearsEverythingWorn) {
    Game g;
    PlayerState::Bag& bag = g.p.GetBag();
    bag[0] = g.Item("kinobou", 3, true);    // forged weapon
    bag[1] = g.Item("cookie");              // food
    bag[2] = g.Item("nunonofuku");          // armour never upgraded or forged
    bag[3] = g.Item("kawanomuneate", 1, true);
    bag[20] = g.Item("cookie");             // beyond the usable bag: untouched
    g.p.GetCd(0).GetEquip()[0] = g.Item("kinobou", 3);
    g.p.GetCd(0).GetEquip()[1] = g.Item("nunonofuku", 2);
    g.p.GetCd(1).SetDown(true);
    g.p.GetCd(1).GetEquip()[2] = g.Item("kinungohu", 3);
    g.p.GetCd(2).SetCnum(-1);
    g.p.GetCd(2).GetEquip()[0] = g.Item("kinobou", 3);
    g.p.SetMoney(1001);

    EXPECT_EQ(BattleRewards::ApplyDefeat(g.p), BattleRewards::kDefeatText);

    EXPECT_EQ(bag[0].GetId(), "kinobou");
    EXPECT_EQ(bag[0].GetDurability(), 2);
    EXPECT_TRUE(bag[1].IsEmpty());
    EXPECT_TRUE(bag[2].IsEmpty());
    EXPECT_EQ(bag[3].GetDurability(), 0);
    EXPECT_EQ(bag[20].GetId(), "cookie");
    EXPECT_EQ(g.p.GetMoney(), 500);
    EXPECT_EQ(g.p.GetCd(0).GetEquip()[0].GetDurability(), 2);
    EXPECT_EQ(g.p.GetCd(0).GetEquip()[1].GetDurability(), 1);
    EXPECT_EQ(g.p.GetCd(1).GetEquip()[2].GetDurability(), 2);
    EXPECT_EQ(g.p.GetCd(2).GetEquip()[0].GetDurability(), 3);
}

}  // namespace
