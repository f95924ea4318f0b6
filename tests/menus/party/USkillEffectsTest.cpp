// The unique skills that act in the skill window, on the shipped characters and a new game's
// player state, the screen and the scene replaced by a host that writes down what it is asked:
// when a use button is offered, the list text, each skill on one ally with its own rule, and
// the party and floor skills.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "coresupport/GameServicesFixture.h"
#include "core/data/CharaIds.h"
#include "core/player/AilmentKind.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerContext.h"
#include "menus/item/ItemEffectHost.h"
#include "../item/RecordingEffectHost.h"
#include "menus/party/USkillEffects.h"
#include "support/HeadlessDriver.h"

namespace {

using RecordingHost = RecordingEffectHost;

// Calls the skill effects on a party of three and checks the returned message, the changed party
// state and the requests the host wrote down. The fixture seats lume, vekkel and zelbra, freshly
// recovered, in slots 0 to 2, and a test reseats a slot when it needs another character. The
// effects and the tests share one PlayerState, so what a test sets through GetCd is what the next
// skill works on. Calls() empties the host's record, so each comparison covers just the requests
// made since the last one.
class USkillEffectsTest : public ::testing::Test {
public:
    USkillEffectsTest() {
        p.GetDataPD().SetNowFloor(3);
        Seat(0, "lume");
        Seat(1, "vekkel");
        Seat(2, "zelbra");
    }

    // The character number goes in before the recovery, so that HP and skill points are refilled
    // for the character now seated. The recovery also clears ailments, which lets a table of cases
    // reseat a slot to wipe the row before.
    PartyMember& Seat(int slot, const char* id) {
        PartyMember& m = p.GetCd(slot);
        m.SetCnum(CharaIds::IndexOf(id));
        m.FullRecover();
        return m;
    }
    // Sets the down flag as well as the zero HP, so no test depends on SetHp raising the flag by
    // itself.
    static void Fall(PartyMember& m) {
        m.SetHp(0);
        m.SetDown(true);
    }
    // The skill of that name of the member's character.
    int SkillIndex(int slot, const std::string& name) {
        // The index found here also indexes skillPoint, since both lists hold a character's three
        // skills in the same order.
        const auto& skills = p.GetCd(slot).GetCharaDef()->GetSkills();
        for (int k = 0; k < 3; ++k)
            if (skills[static_cast<std::size_t>(k)].name == name) return k;
        // Marks the test as failed without stopping it; the 0 returned next is still a valid
        // index, so the caller does not read outside the arrays.
        ADD_FAILURE() << "no skill " << name;
        return 0;
    }
    std::vector<std::string> Calls() { return host.Take(); }

    // Members are built in this order and destroyed in reverse: services needs the driver, p
    // refers into services, and context, host and effects all come after what they use. Moving one
    // up would bind it to an object not yet built.
    HeadlessDriver driver;
    GameServicesFixture services{driver, {}};
    PlayerState& p = *services.state;
    PlayerContext::Scoped context{p};
    RecordingHost host;
    USkillEffects effects{p, services.data, host};
};

using Lines = std::vector<std::string>;

}  // namespace

// UseShown gets the battle state and the place as arguments, so no scene is needed. Each row that
// hides the button for points, ailment, fall or place differs in that one thing from the first
// row, which shows it.
TEST_F(USkillEffectsTest, TheUseButtonIsOfferedOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* what;
        SkillUse use;
        bool onBattle;
        std::function<void(PartyMember&)> before;
        bool home;
        bool shown;
    };
    const auto none = [](PartyMember&) {};
    // BOTH shows in either place, BATTLE and FIELD in their own, EXTRA in neither. Of two ailments
    // with the same count of 30, FUIN hides the button and POISON does not.
    const Case cases[] = {
        {"both, on the field", SkillUse::BOTH, false, none, false, true},
        {"both, in battle", SkillUse::BOTH, true, none, false, true},
        {"battle, in battle", SkillUse::BATTLE, true, none, false, true},
        {"battle, on the field", SkillUse::BATTLE, false, none, false, false},
        {"field, on the field", SkillUse::FIELD, false, none, false, true},
        {"field, in battle", SkillUse::FIELD, true, none, false, false},
        {"special, on the field", SkillUse::EXTRA, false, none, false, false},
        {"special, in battle", SkillUse::EXTRA, true, none, false, false},
        {"no point left", SkillUse::BOTH, false, [](PartyMember& m) { m.skillPoint[1] = 0; }, false, false},
        {"one point left", SkillUse::BOTH, false, [](PartyMember& m) { m.skillPoint[1] = 1; }, false, true},
        {"sealed", SkillUse::BOTH, false,
         [](PartyMember& m) { m.ailments.count[static_cast<std::size_t>(AilmentKind::FUIN)] = 30; }, false, false},
        {"poisoned only", SkillUse::BOTH, false,
         [](PartyMember& m) { m.ailments.count[static_cast<std::size_t>(AilmentKind::POISON)] = 30; }, false, true},
        {"down", SkillUse::BOTH, false, Fall, false, false},
        {"at the home base", SkillUse::BOTH, false, none, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartyMember& m = Seat(0, "lume");
        c.before(m);
        // A copy, so changing its use leaves the character's shared definition alone. It is skill
        // 1 because the point rows change skillPoint[1].
        SkillDef skill = m.GetCharaDef()->GetSkills()[1];
        skill.use = c.use;
        // The last argument means away from the home base, hence the negation.
        EXPECT_EQ(USkillEffects::UseShown(m, skill, 1, c.onBattle, !c.home), c.shown);
    }
}

TEST(USkillEffectsText, NameCountsWhereOnWhatThenTheDescriptionTheCountRedBelowOne) {
    // The 3 is the maximum in the count line; the points left come as DetailText's second
    // argument. The 20 and the 1.0f do not appear in the text.
    const SkillDef skill("総回診", 3, SkillUse::BOTH, SkillTarget::ALLY_ALL, 20, 1.0f, "全員を回復。");
    EXPECT_EQ(USkillEffects::DetailText(skill, 2),
              "【総回診】\n使用可能回数：2/3\n使用可能状況：探索/戦闘中\n発動対象：味方全体\n\n全員を回復。");
    // The red tag closes before the line break, so it colours the count line and nothing after it.
    EXPECT_EQ(USkillEffects::DetailText(skill, 0),
              "【総回診】\n<color=#ff0000ff>使用可能回数：0/3</color>\n使用可能状況：探索/戦闘中\n"
              "発動対象：味方全体\n\n全員を回復。");
    // Listed in the order of the enum's values, as the loop casts 0 to 3 to SkillUse; reordering
    // the enum breaks this. Each label brings its own line break.
    const char* uses[] = {"探索中\n", "戦闘中\n", "探索/戦闘中\n", "特殊\n"};
    for (int u = 0; u < 4; ++u) EXPECT_EQ(USkillEffects::UseLabel(static_cast<SkillUse>(u)), std::string(uses[u]));
    const char* targets[] = {"味方単体\n", "味方全体\n", "敵単体\n", "敵全体\n", "自分自身\n", "特殊\n"};
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(USkillEffects::TargetLabel(static_cast<SkillTarget>(t)), std::string(targets[t]));
}

TEST_F(USkillEffectsTest, CurseLiftingHealsItsUserOnlyWhenACurseWasThere) {
    PartyMember& lume = p.GetCd(0);
    PartyMember& zelbra = p.GetCd(2);
    const int k = SkillIndex(0, "厄払い");
    lume.SetHp(10);
    // Two points for the two uses below: 2 to 1 without a curse, 1 to 0 with one.
    lume.skillPoint[static_cast<std::size_t>(k)] = 2;

    // Nothing cursed: the point is spent all the same, nobody heals.
    zelbra.GetEquip()[0].ID = "kinobou";
    // The arguments are the user's slot, the skill's index and the target's slot.
    EXPECT_EQ(effects.OnAlly(0, k, 2), "ルメちゃんはゼルブラに\n厄払いを発動した。\n特にゼルブラの装備は呪われていなかった。");
    EXPECT_EQ(lume.GetHp(), 10);
    EXPECT_EQ(lume.skillPoint[static_cast<std::size_t>(k)], 1);
    EXPECT_EQ(Calls(), (Lines{"talk 0 SKILL_C", "sound skill"}));

    // Slots 0 and 2 are both cursed, so stopping after the first cursed item would fail the loop
    // below.
    zelbra.GetEquip()[0].SetCursed(true);
    zelbra.GetEquip()[2].ID = "tairyokugohu";
    zelbra.GetEquip()[2].SetCursed(true);
    EXPECT_EQ(effects.OnAlly(0, k, 2), "ルメちゃんはゼルブラに\n厄払いを発動した。\nゼルブラの装備の呪いを解除した！");
    for (const ItemInstance& item : zelbra.GetEquip()) EXPECT_FALSE(item.IsCursed());
    // 10 HP plus a heal of 20. The user is refreshed before the target, and the sound changes from
    // skill to heal.
    EXPECT_EQ(lume.GetHp(), 30);
    EXPECT_EQ(lume.skillPoint[static_cast<std::size_t>(k)], 0);
    EXPECT_EQ(Calls(), (Lines{"refresh 0", "refresh 2", "talk 0 SKILL_C", "sound heal"}));
}

TEST_F(USkillEffectsTest, TheSweetPotatoHealsAndCuresItsTargetAndItsGiverOnlyWhenGiven) {
    PartyMember& vekkel = p.GetCd(1);
    PartyMember& lume = p.GetCd(0);
    struct Case {
        int target;
        const char* message;
        Lines calls;
        int giverHp;
    };
    // The number shown is 999 for a full heal, whatever was gained: lume really goes from 3 to 40.
    // Given to another, the giver also gains 20, from 5 to 25. Eaten by the giver, there is one
    // heal to 40, with no second number and no RECEIVE_HEAL line.
    const Case cases[] = {
        {0, "べっけるはルメちゃんに\n焼き芋差し入れを発動した。\nルメちゃんは完全回復した！",
         {"refresh 0", "number 999 0 green", "refresh 1", "number 20 1 green", "talk 1 SKILL_A", "talk 0 RECEIVE_HEAL",
          "sound heal"},
         25},
        {1, "べっけるは自分自身に\n焼き芋差し入れを発動した。\nべっけるは完全回復した！",
         {"refresh 1", "number 999 1 green", "talk 1 SKILL_A", "sound heal"}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Reseating gives vekkel back the single point that the row before spent.
        Seat(0, "lume");
        Seat(1, "vekkel");
        lume.SetHp(3);
        lume.ailments.count[static_cast<std::size_t>(AilmentKind::POISON)] = 30;
        vekkel.SetHp(5);
        vekkel.ailments.count[static_cast<std::size_t>(AilmentKind::MAHI)] = 30;
        PartyMember& target = p.GetCd(c.target);
        EXPECT_EQ(effects.OnAlly(1, 0, c.target), c.message);
        EXPECT_EQ(target.GetHp(), 40);
        // Lume carries POISON and vekkel MAHI, so this one check fits either target.
        EXPECT_FALSE(target.ailments.Has(AilmentKind::POISON) || target.ailments.Has(AilmentKind::MAHI));
        EXPECT_EQ(vekkel.GetHp(), c.giverHp);
        EXPECT_EQ(vekkel.skillPoint[0], 0);
        EXPECT_EQ(Calls(), c.calls);
    }
}

TEST_F(USkillEffectsTest, TheBrewersMedicineRefillsOthersSkillsButNeverTheBrewer) {
    PartyMember& bexoli = Seat(0, "bexoli");
    PartyMember& vekkel = p.GetCd(1);
    const int k = SkillIndex(0, "ガルヴォの秘薬");
    // Refused on the brewer: nothing spent, nothing said.
    EXPECT_EQ(effects.OnAlly(0, k, 0), std::nullopt);
    EXPECT_EQ(bexoli.skillPoint[static_cast<std::size_t>(k)], 1);
    EXPECT_TRUE(Calls().empty());

    // 2 of each skill back (the brewer's third skill's value), up to each maximum (1, 3, 3).
    vekkel.skillPoint = {0, 0, 2};
    EXPECT_EQ(effects.OnAlly(0, k, 1), "ベクソリはべっけるに\nガルヴォの秘薬を発動した。\nべっけるの全スキルポイントが2回復した！");
    // Each count is raised by 2 and then capped: 0 to 2 cut to 1, 0 to 2 kept, 2 to 4 cut to 3.
    EXPECT_EQ(vekkel.skillPoint, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(bexoli.skillPoint[static_cast<std::size_t>(k)], 0);
    EXPECT_EQ(Calls(), (Lines{"refresh 1", "talk 0 SKILL_C", "sound heal"}));
}

TEST_F(USkillEffectsTest, AnEmptyOrDownTargetIsRefusedWithNothingSpent) {
    PartyMember& vekkel = p.GetCd(1);
    Fall(p.GetCd(2));
    EXPECT_EQ(effects.OnAlly(1, 0, 2), std::nullopt);
    // Character number -1 stands for an empty slot.
    p.GetCd(2).SetCnum(-1);
    EXPECT_EQ(effects.OnAlly(1, 0, 2), std::nullopt);
    // Checked after both refusals, so neither may have taken the point.
    EXPECT_EQ(vekkel.skillPoint[0], 1);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(USkillEffectsTest, TheFrogCharmGuardsTheUserAndItsTarget) {
    PartyMember& qorwen = Seat(2, "qorwen");
    const int k = SkillIndex(2, "蛙の守り");
    EXPECT_EQ(effects.OnAlly(2, k, 0), "コルウェンはルメちゃんに\n蛙の守りを発動した。\nコルウェンとルメちゃんに対するダメージが0になる！");
    EXPECT_TRUE(qorwen.battleMarkB);
    EXPECT_TRUE(p.GetCd(0).battleMarkB);
    // The third member stays unmarked: the charm covers the pair, not the party.
    EXPECT_FALSE(p.GetCd(1).battleMarkB);
    EXPECT_EQ(Calls(), (Lines{"talk 2 SKILL_C", "sound skill"}));
}

TEST_F(USkillEffectsTest, GalvinAidHealsByPinkzelbrasFirstSkillAndPowersTheUsersNextAttack) {
    PartyMember& pink = Seat(2, "pinkzelbra");
    p.GetCd(0).SetHp(5);
    EXPECT_EQ(effects.OnAlly(2, 0, 0), "ピンゼルはルメちゃんに\nガルヴィンエイドを発動した。\nルメちゃんのHPが回復した！");
    // 5 + 30 = 35, below the maximum of 40, so the whole heal can be seen.
    EXPECT_EQ(p.GetCd(0).GetHp(), 35);
    // The raised rate goes to the user alone; the healed ally keeps the neutral 1.0.
    EXPECT_FLOAT_EQ(pink.nextAttackRate, 1.5f);
    EXPECT_FLOAT_EQ(p.GetCd(0).nextAttackRate, 1.0f);
    EXPECT_EQ(Calls(), (Lines{"refresh 0", "number 30 0 green", "talk 2 SKILL_A", "talk 0 RECEIVE_HEAL", "sound heal"}));
}

TEST(USkillEffectsRound, BaseValuePlusAFifthOfMaxHpAbove40CutTowardZero) {
    struct Case {
        int maxHp;
        int heal;
    };
    // Above 40 the extra is (maxHp - 40) / 5 without its fraction: 44 gives 0.8, so 20; 45 gives
    // 1, so 21; 97 gives 11.4, so 31. At 30 the extra would be -2, but the heal stays at 20.
    for (const Case c : {Case{30, 20}, Case{40, 20}, Case{44, 20}, Case{45, 21}, Case{60, 24}, Case{97, 31}})
        EXPECT_EQ(USkillEffects::RoundHeal(20, c.maxHp), c.heal) << c.maxHp;
}

TEST_F(USkillEffectsTest, TheRoundHealsEveryActiveMemberByItsOwnMaxHp) {
    PartyMember& doctor = Seat(0, "morqetta");
    ItemInstance club;
    club.ID = "kinobou";
    club.found = true;
    // memoryMax serves as the next free slot and, once raised, as the count of slots filled. The
    // three memories add 20 + 20 + 17 = 57 to vekkel's 40 HP.
    for (const char* m : {"hpp20", "hpp20", "hpp17"}) club.GetMemorySlots()[static_cast<std::size_t>(club.memoryMax++)] = m;
    PartyMember& big = p.GetCd(1);
    big.Equip(0, club, false);
    // Stops the test here if the club does not give 97, because the 31 healed below is worked out
    // from it.
    ASSERT_EQ(big.GetMaxHp(), 97);
    doctor.SetHp(1);
    big.SetHp(1);
    Fall(p.GetCd(2));
    EXPECT_EQ(effects.OnParty(0, 0, false), "モルケッタは\n総回診を発動した。\n全員のHPが回復した！");
    EXPECT_EQ(doctor.GetHp(), 21);
    EXPECT_EQ(big.GetHp(), 32);
    EXPECT_EQ(p.GetCd(2).GetHp(), 0);
    // The fallen member gets no request at all. The doctor is healed like the rest but says her
    // skill line instead of RECEIVE_HEAL.
    EXPECT_EQ(Calls(), (Lines{"refresh 0", "number 20 0 green", "refresh 1", "number 31 1 green", "talk 1 RECEIVE_HEAL",
                              "talk 0 SKILL_A", "sound heal"}));
}

TEST_F(USkillEffectsTest, FloorSkillsSetTheirFlagsOpenTheMapOrCallAnEncounter) {
    struct Case {
        const char* chara;
        const char* skill;
        bool onBattle;
        const char* added;
        Lines calls;
        std::function<bool(const PlayerState&)> flag;
    };
    // For rows with no flag to look at; it accepts whatever the state is.
    const auto no = [](const PlayerState&) { return true; };
    const auto drop = [](const PlayerState& s) { return s.boostflags.DropBoostFlag() && !s.boostflags.ItemBoostFlag(); };
    // The flag checks also make sure a neighbouring flag stayed clear. In battle the sweet scent
    // still sets its flag and speaks but calls no encounter. The last row has no effect through
    // OnParty, so just the two opening lines come back and the host is asked nothing.
    const Case cases[] = {
        {"vekkel", "フロアサーチ", false, "ミニマップが表示された！", {"minimap open", "talk 0 SKILL_C", "sound skill"}, no},
        {"perumo", "ぺるも偵察", false, "ミニマップが表示された！", {"minimap open", "talk 0 SKILL_C", "sound skill"}, no},
        {"bexoli", "甘い香り", false, "敵が寄ってきた！", {"encounter", "talk 0 SKILL_B"}, drop},
        {"bexoli", "甘い香り", true, "敵が寄ってきた！", {"talk 0 SKILL_B"}, drop},
        {"tarvessa", "大豊作", false, "次の階に出現するアイテムや宝箱が増えた。", {"talk 0 SKILL_C", "sound skill"},
         [](const PlayerState& s) { return s.boostflags.ItemBoostFlag() && !s.boostflags.AbsFacilityFlag(); }},
        {"tarvessa", "幸運の道標", false, "次の階に確実にスポットが出現するようになった。", {"talk 0 SKILL_B", "sound skill"},
         [](const PlayerState& s) { return s.boostflags.AbsFacilityFlag() && !s.boostflags.DropBoostFlag(); }},
        {"perumo", "ぺるも鑑定眼", false, "手持ちアイテムのほとんどが解析された！", {"talk 0 SKILL_B", "sound skill"}, no},
        {"pinkzelbra", "ちびゼルブラ突撃部隊", false, "全員の攻撃力が増加した！", {"talk 0 SKILL_C", "sound skill"},
         [](const PlayerState& s) { return s.GetCd()[0].attackBoost && s.GetCd()[1].attackBoost && !s.GetCd()[2].attackBoost; }},
        {"zelbra", "ぶん回し", false, "", {}, no},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // All rows share one player state, so a flag set by one row would otherwise still stand in
        // the next.
        p.boostflags.Reset();
        const PartyMember& user = Seat(0, c.chara);
        Seat(1, "lume");
        // Slot 2 is down in every row, which lets the attack boost row show that a fallen member
        // is passed over.
        Fall(Seat(2, "vekkel"));
        std::string message = user.GetCharaDef()->GetName();
        message += "は\n";
        message += c.skill;
        message += "を発動した。\n";
        message += c.added;
        EXPECT_EQ(effects.OnParty(0, SkillIndex(0, c.skill), c.onBattle), message);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_TRUE(c.flag(p));
    }
}
