// The status and custom-equipment windows' texts on the shipped tables: a member's values, the
// lines of a weapon, an armour, an amulet and an empty slot, the detail of set memories, which
// of a slot's buttons show, and the custom view's title and memory-slot lines.
#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataLookup.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/ItemInstance.h"
#include "core/player/PartyMember.h"
#include "menus/party/StatusText.h"

namespace {

class StatusTextTest : public ::testing::Test {
protected:
    StatusTextTest() { data.Load(MasterDataFiles::FromFolder(TORMINAZ_SOURCE_ASSETS)); }

    static ItemInstance Piece(const char* id, int upgrade, int slots) {
        ItemInstance item;
        item.ID = id;
        item.cval = upgrade;
        item.found = true;
        item.memoryMax = slots;
        return item;
    }

    MasterDataTables data;
    GameDataLookup::Scoped lookup{data};
};

TEST_F(StatusTextTest, TheMembersValuesWithFullWidthColons) {
    PartyMember lume(0);
    lume.FullRecover();
    lume.Damage(3);
    const std::string expected =
        "厄神ルメちゃん\n【神属性】\nHP " + std::to_string(lume.GetHp()) + "/" + std::to_string(lume.GetMaxHp()) +
        "\n攻撃力：" + std::to_string(lume.GetAttack()) + "\n防御力：" + std::to_string(lume.GetDefence()) +
        "\n命中率：" + std::to_string(lume.GetHitRate()) + "%\n回避率：" + std::to_string(lume.GetEvasion()) + "%";
    EXPECT_EQ(StatusText::Base(lume), expected);
}

TEST_F(StatusTextTest, EachSlotsLinesAndTheDetailOfItsMemories) {
    // A cursed, broken 鉄の剣 (power 8 + 2, rate 90 cut to three quarters): 0 of 3 like any
    // durability, no colour.
    ItemInstance sword = Piece("tetsunoken", 2, 2);
    sword.Cursed = true;
    sword.edc = 0;
    sword.LimitCval = 8;
    sword.memorySlot[1] = "atkp3";
    sword.memorySlot[2] = "hpp1";  // past the usable slots: neither counted nor listed
    EXPECT_EQ(StatusText::Equip(0, sword),
              "（呪）鉄の剣+2\n攻撃力:10\u3000命中率:67% 限界値:8\n耐久値 0/3\u3000スロット 1/2\n");
    EXPECT_EQ(StatusText::Detail(sword), "（呪）鉄の剣+2\n【セットスキル】\n攻撃力＋3\n");

    ItemInstance armour = Piece("kengogohu", 1, 3);
    armour.LimitCval = 12;
    armour.memorySlot[0] = "hpp5";
    armour.memorySlot[2] = "kinzokubody";
    EXPECT_EQ(StatusText::Equip(1, armour),
              "剣豪の胴着+1\n防御力:15\u3000回避率:6% 限界値:12\n"
              "耐久値 3/3\u3000スロット 2/3\n<color=#ffff00ff>会心率が30%で一定になる</color>\n");
    EXPECT_EQ(StatusText::Detail(armour), "剣豪の胴着+1\n【セットスキル】\nHP＋5\n金属ボディ\n");

    // The amulet has no power line; no memory slots read 0 of 0.
    ItemInstance amulet = Piece("tairyokugohu", 0, 0);
    EXPECT_EQ(StatusText::Equip(2, amulet),
              "体力の護符\n耐久値 3/3\u3000スロット 0/0\n<color=#ffff00ff>最大HP＋15</color>\n");
    EXPECT_EQ(StatusText::Detail(amulet), "体力の護符\n【セットスキル】\n");

    // An unidentified piece shows as the player sees it.
    ItemInstance unknown = Piece("tetsunoken", 3, 1);
    unknown.found = false;
    EXPECT_EQ(StatusText::Equip(0, unknown).rfind("<color=#ffbbbbff>鉄の剣</color>\n攻撃力:11", 0), 0u);

    ItemInstance none;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(StatusText::Equip(k, none), "装備無し") << k;
}

TEST_F(StatusTextTest, ASlotsButtonsByBattleAndHp) {
    struct Case {
        bool empty, onBattle;
        int hp;
        bool detail, release, custom;
    };
    const Case cases[] = {
        {false, false, 10, true, true, true},
        {false, true, 10, true, false, false},  // no taking off and no customising in battle
        {false, false, 0, true, false, false},
        {false, false, -1, true, false, false},
        {false, true, 0, true, false, false},
        {true, false, 10, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "empty " << c.empty << ", battle " << c.onBattle << ", hp " << c.hp);
        const ItemInstance item = c.empty ? ItemInstance() : Piece("tetsunoken", 0, 1);
        const StatusText::Buttons b = StatusText::EquipButtons(item, c.onBattle, c.hp);
        EXPECT_EQ(b.detail, c.detail);
        EXPECT_EQ(b.release, c.release);
        EXPECT_EQ(b.custom, c.custom);
    }
}

TEST_F(StatusTextTest, TheCustomViewsTitleAndSlotLines) {
    // The title shows the curse and upgrade even before identification, without a colour.
    ItemInstance sword = Piece("tetsunoken", 2, 3);
    sword.found = false;
    sword.Cursed = true;
    sword.Modified = true;
    sword.memorySlot[0] = "atkp3";
    sword.memorySlot[2] = "ittenshuchu";
    sword.memorySlot[3] = "hpp1";  // past the usable slots
    EXPECT_EQ(StatusText::CustomTitle(sword), "（呪）鉄の剣+2 のカスタム");
    const auto lines = StatusText::CustomSlots(sword);
    EXPECT_TRUE(lines[0].shown);
    EXPECT_EQ(lines[0].text, "攻撃力＋3");
    EXPECT_EQ(lines[0].color, engine::Color::White());
    EXPECT_TRUE(lines[1].shown);
    EXPECT_EQ(lines[1].text, "【空きスロット】");
    EXPECT_EQ(lines[1].color, (engine::Color{1.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(lines[2].text, "一点集中");
    for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_FALSE(lines[i].shown) << i;

    ItemInstance bare = Piece("tairyokugohu", 0, 0);
    for (const StatusText::SlotLine& line : StatusText::CustomSlots(bare)) EXPECT_FALSE(line.shown);
}

}  // namespace
