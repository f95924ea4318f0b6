// The member change's rules over the shipped character tables: the four unlocks at their
// thresholds with their notes, and the "perumo" unlock when the enemy table has no
// "dorunperumo".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameDataLookup.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "menus/party/MemberRoster.h"

namespace {

class ShippedTables {
public:
    ShippedTables() { data.Load(MasterDataFiles::FromFolder(TORMINAZ_SOURCE_ASSETS)); }
    int Number(const char* id) const {
        const auto& list = data.GetCbd();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].GetId() == id) return static_cast<int>(i);
        ADD_FAILURE() << id << " is not in the character tables";
        return -1;
    }
    MasterDataTables data;
    GameDataLookup::Scoped lookup{data};
};

// A party of the first three characters.
PlayerState::Party FirstThree() { return {PartyMember(0), PartyMember(1), PartyMember(2)}; }

}  // namespace

TEST(MemberChangeRules, EachLockedCharacterOpensAtItsThresholdWithItsNote) {
    ShippedTables t;
    using P = MemberRoster::Progress;
    struct Case {
        const char* id;
        P below;
        P at;
        const char* unlockedNote;
        const char* lockedNote;
    };
    const Case cases[] = {
        {"dravix", P{39, 0, 0, 0}, P{40, 0, 0, 0}, "【解禁済み】宝箱を無事に40回開ける",
         "【解禁条件】宝箱を無事に40回開ける"},
        {"morqetta", P{0, 49, 0, 0}, P{0, 50, 0, 0}, "【解禁済み】戦闘に50回勝利する", "【解禁条件】戦闘に50回勝利する"},
        {"perumo", P{0, 0, 29, 0}, P{0, 0, 30, 0}, "【解禁済み】ドルンぺるもを30体倒す", "【解禁条件】???を30体倒す"},
        {"pinkzelbra", P{0, 0, 0, 89}, P{0, 0, 0, 90}, "【解禁済み】アイテムを90種類以上集める",
         "【解禁条件】アイテムを90種類以上集める"},
    };
    const PlayerState::Party party = FirstThree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int n = t.Number(c.id);
        const std::string color = "\n<color=#ffff00ff>";

        const MemberRoster::Row locked = MemberRoster::RowOf(t.data.GetCbd(), n, party, 0, c.below);
        EXPECT_TRUE(locked.on);
        EXPECT_EQ(locked.text, "【？？？】\n" + color + c.lockedNote + "</color>");
        EXPECT_FALSE(locked.skill);
        EXPECT_FALSE(locked.join);

        const MemberRoster::Row open = MemberRoster::RowOf(t.data.GetCbd(), n, party, 0, c.at);
        const CharaDef& chara = t.data.GetCbd()[static_cast<std::size_t>(n)];
        EXPECT_EQ(open.text, MemberRoster::RowText(chara) + color + c.unlockedNote + "</color>");
        EXPECT_TRUE(open.skill);
        EXPECT_TRUE(open.join);
        // Another record at its threshold opens nothing else.
        for (const Case& other : cases) {
            if (&other != &c) {
                EXPECT_FALSE(MemberRoster::IsUnlocked(c.id, other.at)) << other.id;
            }
        }
    }

    // Everyone else is always there, without a note; the name line and the description.
    const MemberRoster::Row lume = MemberRoster::RowOf(t.data.GetCbd(), t.Number("lume"), party, 0, P{});
    EXPECT_EQ(lume.text, "【厄神ルメちゃん】：神属性\n厄をあつめるちいさな神さま。\n厄神パンチで敵の運気をうばう。");
    EXPECT_TRUE(lume.skill);
    // ... but a character already in the party cannot join again.
    EXPECT_FALSE(lume.join);
    EXPECT_FALSE(MemberRoster::RowOf(t.data.GetCbd(), static_cast<int>(t.data.GetCbd().size()), party, 0, P{}).on);
}

// The records come from the player's state; "perumo" stays locked, without a fault, when the
// enemy table has no "dorunperumo" to count.
TEST(MemberChangeRules, TheRecordsAreThePlayersAndAMissingEnemyCountsNoDefeats) {
    ShippedTables t;
    std::vector<EnemyDef> without;
    for (const EnemyDef& e : t.data.GetEbd())
        if (e.id != MemberRoster::kPerumoEnemy) without.push_back(e);
    ASSERT_LT(without.size(), t.data.GetEbd().size()) << "the shipped enemies hold dorunperumo";

    struct Case {
        const char* name;
        const std::vector<EnemyDef>* enemies;
        int progress;
        bool unlocked;
    };
    const Case cases[] = {
        {"shipped enemies", &t.data.GetEbd(), 30, true},
        {"no such enemy", &without, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveDataBase store("/nonexistent/torminaz-member-tests/", "Qev");
        PlayerState state(store, {&t.data.GetIbdList(), c.enemies, &t.data.GetDfd()});
        state.Load();
        state.zc.AddDefeat(MemberRoster::kPerumoEnemy, 30);
        state.record.OpenBox(7);
        state.record.Count_BattleWin(8);
        state.zc.SetFound(t.data.GetIbdList()[0].id);
        state.zc.SetFound(t.data.GetIbdList()[1].id);
        const MemberRoster::Progress p = MemberRoster::Progress::Of(state);
        EXPECT_EQ(p.openBox, 7);
        EXPECT_EQ(p.battleWins, 8);
        EXPECT_EQ(p.itemKinds, 2);
        EXPECT_EQ(p.perumoDefeats, c.progress);
        EXPECT_EQ(MemberRoster::IsUnlocked("perumo", p), c.unlocked);
    }
}
