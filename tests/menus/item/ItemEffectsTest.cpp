// What food, discs and codes do, on the shipped tables (with a few foods of the tests' own
// laid over them) and a new game's player state, the screen and the scene replaced by a host
// that writes down what it is asked: every food case with its talk, numbers and animation,
// the targeted discs by target, the field discs by group, and the codes. Then the extend code
// through the bag window, which uses the code up whatever it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "coresupport/GameServicesFixture.h"
#include "core/data/ItemDef.h"
#include "core/player/AilmentKind.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerContext.h"
#include "dungeon/battle/BattleManager.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemEffectHost.h"
#include "RecordingEffectHost.h"
#include "menus/item/ItemEffects.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Window_info.h"
#include "support/HeadlessDriver.h"
#include "../hub/HubWorld.h"

namespace {

using RecordingHost = RecordingEffectHost;

// The shipped tables with some foods of the tests' own in front of them.
class ExtraFoods final : public GameDataLookup {
public:
    // The base is kept by reference, so it has to outlive this object; in the fixture the data
    // comes from services, which is declared earlier and therefore destroyed later.
    explicit ExtraFoods(const GameDataLookup& base) : base_(base) {}
    // Just the id, the number p and the special text differ between the tests' foods; the
    // remaining constructor arguments are the same for each. The number and the text are what the
    // food cases turn on: "bomb" has -999 with the text "-", while "sealcure" has 0 and a text of
    // its own.
    void Add(const std::string& id, int p, const std::string& special) {
        foods_.emplace_back(id, id, "データ", 1, 10, std::array<int, 2>{p, 0}, 0, 0, special, "", 0, 0, 999);
    }
    // A linear search in the order of adding, then the base tables. An own food with the id of a
    // shipped one would hide it, and of two own foods with one id the earlier wins. An id found in
    // neither place gets whatever the base answers.
    const ItemDef* GetIBD(std::string_view id) const override {
        for (const ItemDef& def : foods_)
            if (def.GetId() == id) return &def;
        return base_.GetIBD(id);
    }
    // Memories and characters have no additions here, so these three lookups go straight to the
    // base tables.
    const MemoryDef* GetSbd(std::string_view id) const override { return base_.GetSbd(id); }
    const CharaDef* GetCbd(std::string_view id) const override { return base_.GetCbd(id); }
    const CharaDef* GetCharaAt(int cnum) const override { return base_.GetCharaAt(cnum); }

private:
    const GameDataLookup& base_;
    // A deque, because GetIBD hands out pointers to its elements: emplace_back on a deque leaves
    // the existing elements where they are, while a growing vector would move them and leave those
    // pointers dangling.
    std::deque<ItemDef> foods_;
    // Declared last on purpose: it is handed this object, so base_ and foods_ must already exist
    // when it is constructed, and they are still alive when it is destroyed.
    Scoped scope_{*this};
};

// Sets nothing but the ID; the other fields keep the values of a default ItemInstance. That is
// enough for food, discs and codes, while equipment goes through Gear, which also marks the piece
// as identified.
ItemInstance Item(const std::string& id) {
    ItemInstance item;
    item.ID = id;
    return item;
}

// An identified piece with these memories set into it.
ItemInstance Gear(const std::string& id, std::initializer_list<const char*> memories = {}) {
    // The memories go in from the current memoryMax on, and the counter rises by one with each, so
    // slots and count stay in step. The caller must not pass more memories than the piece has
    // slots, as nothing here checks it.
    ItemInstance item = Item(id);
    item.found = true;
    for (const char* m : memories) item.GetMemorySlots()[static_cast<std::size_t>(item.memoryMax++)] = m;
    return item;
}

// Writes the counter directly instead of going through a food, so a case that tests a cure does
// not depend on the code that inflicts ailments.
void Ail(PartyMember& m, AilmentKind kind) { m.ailments.count[static_cast<std::size_t>(kind)] = 30; }
// A fallen member has both 0 HP and the down flag. Called last in a case's setup, because a later
// SetHp would give HP back to a member who is still marked as down.
void Fall(PartyMember& m) {
    m.SetHp(0);
    m.SetDown(true);
}

class ItemEffectsTest : public ::testing::Test {
public:
    // Three foods for the cases below: a number of -999, a text that holds both 全 and 毒, and a
    // text that says 解除 of something the food code does not know.
    ItemEffectsTest() {
        foods.Add("bomb", -999, "-");
        foods.Add("allpoisoncure", 0, "全ての毒を解除");
        foods.Add("sealcure", 0, "封印を解除");
    }

    // Returns the slot itself, not a copy, so tests can fill it and can pass its address to Disc
    // as the target. The index may go past the usable bag, which the analysis test relies on.
    ItemInstance& Bag(int i) { return p.GetBag()[static_cast<std::size_t>(i)]; }
    // The host's requests since the last look.
    std::vector<std::string> Calls() { return host.Take(); }

    // Members are constructed in the order of declaration, and the later ones take references to
    // the earlier: services needs the driver, data and p point into services, and effects needs p,
    // foods, host and draws. Reordering them would hand out references to objects not yet
    // constructed.
    HeadlessDriver driver;
    GameServicesFixture services{driver, {}};
    MasterDataTables& data = services.data;
    PlayerState& p = *services.state;
    PlayerContext::Scoped context{p};
    ExtraFoods foods{data};
    RecordingHost host;
    engine::ScriptedRandom draws;  // only "creater" may draw from it
    ItemEffects effects{p, foods, host, draws};
};

}  // namespace

// The two classes each have their own constants, and this keeps them equal, so that a number shown
// from the menu looks like the same kind of number in battle.
TEST(ItemEffectsColors, AreTheBattlesHealAndDamageColors) {
    EXPECT_EQ(ItemEffects::kHealColor, BattleManager::kHealColor);
    EXPECT_EQ(ItemEffects::kDamageColor, BattleManager::kDamageColor);
}

// Each case runs on a fresh member in slot 1 and compares the returned sentence, the exact list of
// host requests in order, and the member afterwards. An empty list in calls is a claim too: the
// food must ask nothing of the screen, the voice or the animation.
TEST_F(ItemEffectsTest, FoodByItsNumberAndItsSpecialText) {
    struct Case {
        const char* what;
        const char* food;
        bool onBattle;
        std::function<void(PartyMember&)> before;
        const char* sentence;
        std::vector<std::string> calls;
        std::function<void(const PartyMember&)> after;
    };
    // The larger maximum is needed for the numbers to show: the food's 30 grows by 50 percent to
    // 45, and 1 + 45 = 46. With the plain maximum of 40 the HP would stop at 40 and the bonus
    // could not be read from it.
    const auto oogui = [](PartyMember& m) {
        m.Equip(0, Gear("kinobou", {"oogui", "hpp20"}), false);  // max HP 60
        m.SetHp(1);
    };
    const std::vector<Case> cases = {
        {"heal with oogui 50: 30 becomes 45; kinryokudango outside battle only heals", "kinryokudango", false, oogui,
         "HPが45回復した。", {"refresh 1", "talk 1 EAT_PLUS", "number 45 1 green"},
         [](const PartyMember& m) {
             EXPECT_EQ(m.GetHp(), 46);
             EXPECT_EQ(m.nextAttackRate, 1.0f);
         }},
        {"kinryokudango in battle doubles the next attack", "kinryokudango", true, [](PartyMember& m) { m.SetHp(1); },
         "HPが30回復した。\n次の攻撃の威力が上がった！", {"refresh 1", "talk 1 EAT_PLUS", "number 30 1 green"},
         [](const PartyMember& m) {
             // Without oogui the plain 30 applies: 1 + 30 = 31, below the maximum of 40. The rate
             // of 2.0 appears because onBattle is true; the case before eats the same food with
             // onBattle false and stays at 1.0.
             EXPECT_EQ(m.GetHp(), 31);
             EXPECT_EQ(m.nextAttackRate, 2.0f);
         }},
        {"a fallen member heals nothing, the sentence has the plain 30, the bonus is set all the same",
         "kinryokudango", true,
         [oogui](PartyMember& m) {
             // oogui first, then Fall, so that the member ends at 0 HP. The sentence says 30 and
             // not 45 although the memory is equipped, since the bonus does not enter the text
             // when nothing is healed.
             oogui(m);
             Fall(m);
         },
         "HPが30回復した。\n次の攻撃の威力が上がった！", {},
         [](const PartyMember& m) {
             EXPECT_EQ(m.GetHp(), 0);
             EXPECT_EQ(m.nextAttackRate, 2.0f);
         }},
        {"-999 leaves 1 HP and reports 999", "bomb", false, {}, "HPに999のダメージを受けた。",
         {"refresh 1", "talk 1 EAT_MINUS", "dmg 1", "number 999 1 red"},
         [](const PartyMember& m) { EXPECT_EQ(m.GetHp(), 1); }},
        {"poison takes hold", "dokukinoko", false, {}, "毒状態になった。", {"refresh 1", "dmg 1", "talk 1 EAT_MINUS"},
         [](const PartyMember& m) { EXPECT_TRUE(m.ailments.Has(AilmentKind::POISON)); }},
        {"poison on a guarding member is blocked, without a word", "dokukinoko", true,
         [](PartyMember& m) { m.SetGuarding(true); }, "毒の効能は防がれた。", {},
         [](const PartyMember& m) { EXPECT_FALSE(m.ailments.Has(AilmentKind::POISON)); }},
        {"poison on a fallen member: nothing to say", "dokukinoko", false, Fall, "", {},
         [](const PartyMember& m) { EXPECT_FALSE(m.ailments.Has(AilmentKind::POISON)); }},
        {"全 and 毒 together clear every ailment", "allpoisoncure", false,
         [](PartyMember& m) {
             // Two ailments are set because the food's text names poison alone: that MAHI goes as
             // well shows that 全 together with 毒 is taken as a cure of everything, not as a poison
             // cure.
             Ail(m, AilmentKind::POISON);
             Ail(m, AilmentKind::MAHI);
         },
         "全状態異常が解除された。", {"refresh 1", "talk 1 EAT_EVEN"},
         [](const PartyMember& m) { EXPECT_FALSE(m.ailments.Has(AilmentKind::MAHI)); }},
        {"cure all on a fallen member says so and changes nothing", "bannouyaku", false,
         [](PartyMember& m) {
             // The ailment is set before the fall and must still be there at the end. The sentence
             // claims a full cure, yet the empty list and the check on MAHI show that a fallen
             // member is left untouched.
             Ail(m, AilmentKind::MAHI);
             Fall(m);
         },
         "全状態異常が解除された。", {}, [](const PartyMember& m) { EXPECT_TRUE(m.ailments.Has(AilmentKind::MAHI)); }},
        {"poison cured", "dokukesisou", false, [](PartyMember& m) { Ail(m, AilmentKind::POISON); }, "毒状態が治った。",
         {"refresh 1", "talk 1 EAT_EVEN"},
         [](const PartyMember& m) { EXPECT_FALSE(m.ailments.Has(AilmentKind::POISON)); }},
        {"no poison to cure", "dokukesisou", false, {}, "特に毒状態ではなかった。", {"refresh 1", "talk 1 EAT_EVEN"}, {}},
        {"paralysis cured", "mahinaoshiame", true, [](PartyMember& m) { Ail(m, AilmentKind::MAHI); },
         "麻痺状態が治った。", {"refresh 1", "talk 1 EAT_EVEN"},
         [](const PartyMember& m) { EXPECT_FALSE(m.ailments.Has(AilmentKind::MAHI)); }},
        {"a fallen member stays paralysed", "mahinaoshiame", false,
         [](PartyMember& m) {
             // In contrast to the cure of everything, the single cure answers a fallen member with
             // the sentence for "was not paralysed", even though the counter still stands.
             Ail(m, AilmentKind::MAHI);
             Fall(m);
         },
         "特に麻痺状態ではなかった。", {}, [](const PartyMember& m) { EXPECT_TRUE(m.ailments.Has(AilmentKind::MAHI)); }},
        {"curses lifted", "oharaimochi", false,
         [](PartyMember& m) {
             // The curse is set on the piece before Equip takes it, and the result is read back
             // through the member with HasCursedEquip, not through this local item.
             ItemInstance cursed = Gear("nunonofuku");
             cursed.SetCursed(true);
             m.Equip(1, cursed, false);
         },
         "装備の呪いが解除された。", {"refresh 1", "talk 1 EAT_EVEN"},
         [](const PartyMember& m) { EXPECT_FALSE(m.HasCursedEquip()); }},
        {"nothing cursed", "oharaimochi", false, [](PartyMember& m) { m.Equip(1, Gear("nunonofuku"), false); },
         "特に装備は呪われていなかった。", {"refresh 1", "talk 1 EAT_EVEN"}, {}},
        {"解除 of nothing the food knows", "sealcure", false, [](PartyMember& m) { Ail(m, AilmentKind::POISON); }, "", {},
         [](const PartyMember& m) { EXPECT_TRUE(m.ailments.Has(AilmentKind::POISON)); }},
        {"any other food of 0", "sibiredango", false, {}, "", {},
         [](const PartyMember& m) { EXPECT_FALSE(m.ailments.Has(AilmentKind::MAHI)); }},
    };
    // The order inside the loop matters: reset the member, prepare it, drop the requests recorded
    // so far, eat, compare. The cases are therefore independent of each other and can be
    // reordered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartyMember& member = p.GetCd(1);
        // Assigning a new member clears HP, equipment, ailments and the attack rate left by the
        // case before. The reference stays valid, because the object in the party is overwritten
        // and not replaced.
        member = PartyMember(1);
        // An empty std::function must not be called, as that throws. The {} in a case stands for
        // "nothing to prepare" here and for "nothing more to check" in after.
        if (c.before) c.before(member);
        Calls();

        EXPECT_EQ(effects.Food(Item(c.food), 1, c.onBattle), c.sentence);
        EXPECT_EQ(Calls(), c.calls);
        if (c.after) c.after(member);
    }
    // Member 0 is never prepared or reset by the cases, so the full 40 HP would show any heal,
    // damage or poison that went to the wrong slot.
    EXPECT_EQ(p.GetCd(0).GetHp(), 40) << "only the member of the slot eats";
}

// The bag is full in these cases, with the target in slot 5, and the sound and the leader's talk
// are expected even where the disc changes nothing. What tells the cases apart is the sentence and
// the state of slot 5.
TEST_F(ItemEffectsTest, TargetedDiscsByTheirTarget) {
    struct Case {
        const char* what;
        const char* disc;
        // A function and not a finished item, so each case builds its target freshly inside the
        // loop.
        std::function<ItemInstance()> target;  // put into bag slot 5
        const char* sentence;
        std::function<void(ItemEffectsTest&)> check;
    };
    // Builds a maker for an identified piece with one change applied. The id and the edit are
    // captured by value, since the returned lambda is called long after this one's parameters are
    // gone.
    const auto piece = [](const char* id, auto edit) {
        return [id, edit] {
            ItemInstance item = Gear(id);
            edit(item);
            return item;
        };
    };
    const auto plain = [](ItemInstance&) {};
    const auto modified = [](ItemInstance& item) { item.SetModified(true); };
    const std::vector<Case> cases = {
        {"analyze identifies a piece", "analyze", piece("kinobou", [](ItemInstance& i) { i.found = false; }),
         "木の棒の解析が完了した！", [](ItemEffectsTest& t) { EXPECT_TRUE(t.Bag(5).IsIdentified()); }},
        {"analyze identifies a kind and names it in full", "analyze", [] { return Item("openmap"); },
         "「マップオープン」のディスクの解析が完了した！",
         [](ItemEffectsTest& t) { EXPECT_EQ(t.p.IsNotIdfItem("openmap"), ""); }},
        {"cookiechange on a full bag: the target's slot takes the cookie", "cookiechange", [] { return Item("cake"); },
         "ケーキはクッキーになった。",
         [](ItemEffectsTest& t) {
             // With the bag full there is no free slot until the cake leaves its own, so a cookie
             // in slot 5 shows that the target is taken out before the new item is put in.
             EXPECT_EQ(t.Bag(5).GetId(), "cookie");
             // The new kind becomes known along with the change: the loop has checked that
             // "cookie" was unidentified just before the disc was used.
             EXPECT_EQ(t.p.IsNotIdfItem("cookie"), "");
         }},
        {"cookiechange on a modified amulet", "cookiechange", piece("omamori", modified),
         "<color=#88ffffff>お守り</color>はクッキーになった。",
         [](ItemEffectsTest& t) { EXPECT_EQ(t.Bag(5).GetId(), "cookie"); }},
        {"cookiechange spares a modified armour", "cookiechange", piece("nunonofuku", modified), "しかし何も起きなかった。",
         [](ItemEffectsTest& t) { EXPECT_EQ(t.Bag(5).GetId(), "nunonofuku"); }},
        {"riceballer", "riceballer", piece("kinobou", plain), "木の棒は巨大おにぎりになった。",
         [](ItemEffectsTest& t) {
             EXPECT_EQ(t.Bag(5).GetId(), "bigonigiri");
             EXPECT_EQ(t.p.IsNotIdfItem("bigonigiri"), "");
         }},
        {"dispel lifts a curse", "dispel", piece("nunonofuku", [](ItemInstance& i) { i.SetCursed(true); }),
         "布の服の呪い状態が解除された。", [](ItemEffectsTest& t) { EXPECT_FALSE(t.Bag(5).IsCursed()); }},
        {"dispel on food", "dispel", [] { return Item("cake"); }, "特に何も起きなかった。", {}},
        {"upgrade", "upgrade", piece("kinobou", plain), "木の棒は<color=#88ffffff>木の棒+1</color>になった。",
         [](ItemEffectsTest& t) {
             // An upgrade also marks the piece as modified, and a modified piece has its name
             // wrapped in the colour tag. That is why the sentence has a plain name before the
             // change and a coloured one after it.
             EXPECT_EQ(t.Bag(5).GetUpgrade(), 1);
             EXPECT_TRUE(t.Bag(5).IsModified());
         }},
        {"upgrade at the limit names the piece twice",
         "upgrade", piece("kinobou",
                          [](ItemInstance& i) {
                              // Sets both the value and its limit to 5, so the upgrade has no room
                              // left. The value stays 5, but the sentence is built as usual from
                              // the name before and the name after, which are equal here because
                              // the piece was already modified.
                              i.cval = i.LimitCval = 5;
                              i.SetModified(true);
                          }),
         "<color=#88ffffff>木の棒+5</color>は<color=#88ffffff>木の棒+5</color>になった。",
         [](ItemEffectsTest& t) { EXPECT_EQ(t.Bag(5).GetUpgrade(), 5); }},
        {"upgrade at the limit still marks the piece modified", "upgrade",
         piece("kinobou", [](ItemInstance& i) { i.cval = i.LimitCval = 5; }),
         "木の棒+5は<color=#88ffffff>木の棒+5</color>になった。",
         [](ItemEffectsTest& t) { EXPECT_TRUE(t.Bag(5).IsModified()); }},
        {"downgrade", "downgrade", piece("nunonofuku", plain), "布の服は<color=#88ffffff>布の服-1</color>になった。",
         [](ItemEffectsTest& t) { EXPECT_EQ(t.Bag(5).GetUpgrade(), -1); }},
        {"upgrade leaves an amulet alone", "upgrade", piece("omamori", plain), "特に何も起きなかった。",
         [](ItemEffectsTest& t) { EXPECT_FALSE(t.Bag(5).IsModified()); }},
        {"crash breaks a cursed piece at 1, which lifts the curse", "crash",
         piece("kinobou",
               [](ItemInstance& i) {
                   // One point of durability is left, so the disc takes it to 0, and reaching 0 is
                   // what lifts the curse in this case.
                   i.edc = 1;
                   i.SetCursed(true);
               }),
         "木の棒の耐久値が下がってしまった。",
         [](ItemEffectsTest& t) {
             EXPECT_EQ(t.Bag(5).GetDurability(), 0);
             EXPECT_FALSE(t.Bag(5).IsCursed());
         }},
        {"crash on food", "crash", [] { return Item("cake"); }, "特に何も起きなかった。", {}},
        {"lostrepair at 0", "lostrepair", piece("kinobou", [](ItemInstance& i) { i.edc = 0; }),
         "木の棒の耐久値が1回復した。", [](ItemEffectsTest& t) { EXPECT_EQ(t.Bag(5).GetDurability(), 1); }},
        {"lostrepair at 2", "lostrepair", piece("kinobou", [](ItemInstance& i) { i.edc = 2; }), "特に何も起きなかった。",
         [](ItemEffectsTest& t) { EXPECT_EQ(t.Bag(5).GetDurability(), 2); }},
        {"a field disc with a target", "openmap", piece("kinobou", plain), "",
         [](ItemEffectsTest& t) { EXPECT_EQ(t.Bag(5).GetId(), "kinobou"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the item kinds unidentified again, since earlier cases have identified some of
        // them. The line after it confirms the start, as otherwise the checks for an empty
        // IsNotIdfItem could pass without the disc having done anything.
        p.SetNoIdfItems();
        for (const char* kind : {"cake", "cookie", "bigonigiri", "openmap"}) EXPECT_NE(p.IsNotIdfItem(kind), "");
        p.Release_NAname("cake");
        // Fills the whole usable bag, and must come before the target is placed, as it would
        // overwrite slot 5.
        for (int i = 0; i < p.GetMax_bag(); ++i) Bag(i) = Item("kinobou");
        Bag(5) = c.target();
        Calls();

        // The disc gets a pointer into the bag, so it changes the slot itself; the checks read the
        // result from Bag(5) and not from a returned item.
        EXPECT_EQ(effects.Disc(Item(c.disc), &Bag(5)), c.sentence);
        EXPECT_EQ(Calls(), (std::vector<std::string>{"sound disc", "talk 0 DISC_USE"}));
        if (c.check) c.check(*this);
    }
}

// The counterpart to the full bag: slot 2 is free and comes before the target in slot 3, so the
// cookie lands in 2 and slot 3 stays empty. Code that keeps a pointer to the target must not
// expect the new item there.
TEST_F(ItemEffectsTest, ACookieTakesTheFirstEmptySlotNotTheTargets) {
    Bag(0) = Item("cake");
    Bag(1) = Item("cake");
    Bag(3) = Item("cake");
    EXPECT_EQ(effects.Disc(Item("cookiechange"), &Bag(3)), "ケーキはクッキーになった。");
    EXPECT_EQ(Bag(2).GetId(), "cookie");
    EXPECT_TRUE(Bag(3).IsEmpty());
}

TEST_F(ItemEffectsTest, AnalysisDiscIdentifiesTheWholeUsableBag) {
    p.SetNoIdfItems();
    Bag(0) = Item("cake");
    Bag(1) = Gear("kinobou");
    Bag(1).found = false;
    // The usable slots run from 0 to GetMax_bag() - 1, so this is the first slot outside them. The
    // item placed there must keep its kind unidentified, which catches a loop that runs one step
    // too far.
    Bag(p.GetMax_bag()) = Item("openmap");  // beyond the usable bag

    // A null target is how a disc without a chosen item is used; the field discs below are called
    // the same way.
    EXPECT_EQ(effects.Disc(Item("highanalyze"), nullptr), "持っているすべてのアイテムの解析が完了した！");
    EXPECT_EQ(p.IsNotIdfItem("cake"), "");
    EXPECT_TRUE(Bag(1).IsIdentified());
    EXPECT_NE(p.IsNotIdfItem("openmap"), "");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"sound disc", "talk 0 DISC_USE"}));
}

TEST_F(ItemEffectsTest, MapDiscsOpenAndCloseTheMinimapAndTheLeaderTalks) {
    // With member 0 down the talk requests must name member 1, where the other disc tests expect
    // 0.
    Fall(p.GetCd(0));  // the leader is the first member standing
    EXPECT_EQ(effects.Disc(Item("openmap"), nullptr), "フロアのマップが表示された。");
    EXPECT_EQ(effects.Disc(Item("closemap"), nullptr), "フロアのマップが閉じてしまった。");
    // An id with no effect gives an empty sentence, but the disc still sounds and the leader still
    // talks.
    EXPECT_EQ(effects.Disc(Item("nosuchdisc"), nullptr), "");
    // One list for the three uses, which also fixes the order within each: the effect on the
    // minimap is requested before the sound and the talk.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"minimap open", "sound disc", "talk 1 DISC_USE", "minimap closed",
                                                 "sound disc", "talk 1 DISC_USE", "sound disc", "talk 1 DISC_USE"}));
}

// The two discs work against each other. Stealth sets noEnc to 40 and clears the noisy count;
// noisy sets that count to 3 and clears noEnc. What noisy does to ctEncount depends on noEnc:
// starting from 12 it leaves the 7 alone, starting from 0 it brings the 7 to 20.
TEST_F(ItemEffectsTest, WalkDiscsSetTheEncounterCounters) {
    struct Case {
        const char* disc;
        int noEnc, ctEncount, noisy;  // before
        const char* sentence;
        int noEncAfter, ctEncountAfter, noisyAfter;
    };
    const Case cases[] = {
        {"stealthwalk", 0, 7, 3, "しばらく敵に出会わなくなった。", 40, 7, 0},
        {"noisywalk", 12, 7, 0, "しばらく敵に出会いやすくなった。", 0, 7, 3},
        {"noisywalk", 0, 7, 0, "しばらく敵に出会いやすくなった。", 0, 20, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.disc) + " from noEnc " + std::to_string(c.noEnc));
        // The same walk point serves all three rows, so each row writes all three counters before
        // the disc is used. With an argument WalkPoint_noisyCount sets the count, without one it
        // reads it.
        WALKPOINT& walk = p.GetWalkPoint();
        walk.SetNoEnc(c.noEnc);
        walk.SetCTEncount(c.ctEncount);
        walk.WalkPoint_noisyCount(c.noisy);
        EXPECT_EQ(effects.Disc(Item(c.disc), nullptr), c.sentence);
        EXPECT_EQ(walk.GetNoEnc(), c.noEncAfter);
        EXPECT_EQ(walk.GetCTEncount(), c.ctEncountAfter);
        EXPECT_EQ(walk.WalkPoint_noisyCount(), c.noisyAfter);
    }
}

TEST_F(ItemEffectsTest, CreaterPutsTwoOrThreeItemsOnTheMap) {
    for (const int count : {2, 3}) {
        // Scripts the next draw, with the bounds 2 and 4 that the disc has to ask for, and lets it
        // answer 2 in the first round and 3 in the second. The same number must come back in the
        // request for items.
        draws.Expect(2, 4, count);
        EXPECT_EQ(effects.Disc(Item("creater"), nullptr), "マップのどこかにアイテムが出現した！");
        // The expected line is put together by the host's own Line, so it follows the format in
        // which the host records. The items must be requested before the map is updated.
        EXPECT_EQ(Calls(), (std::vector<std::string>{RecordingHost::Line({"items", std::to_string(count), "shown"}), "update map",
                                                     "sound disc", "talk 0 DISC_USE"}));
    }
    // No scripted draw may be left over, which shows that the disc drew once in each round.
    EXPECT_EQ(draws.Remaining(), 0u);
}

// These discs change nothing in the player state that is checked here; their work is one request
// to the host, made before the sound and the talk.
TEST_F(ItemEffectsTest, SceneDiscsStartAnEncounterOrWarp) {
    EXPECT_EQ(effects.Disc(Item("enemycall"), nullptr), "敵が現れた！");
    EXPECT_EQ(effects.Disc(Item("stairjump"), nullptr), "階段の位置にワープした！");
    EXPECT_EQ(effects.Disc(Item("randomjump"), nullptr), "どこかにワープした！");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"encounter", "sound disc", "talk 0 DISC_USE", "warp stair",
                                                 "sound disc", "talk 0 DISC_USE", "warp random", "sound disc",
                                                 "talk 0 DISC_USE"}));
}

// A code has a sound of its own and no talk by the leader, unlike a disc. A code without an effect
// here returns an empty sentence and sends the host nothing.
TEST_F(ItemEffectsTest, CodesGoHomeOrDoNothingSilently) {
    EXPECT_EQ(effects.Code(Item("returncode")), "拠点に帰還！");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"home talking", "sound return"}));
    EXPECT_EQ(effects.Code(Item("ticketcode")), "");
    EXPECT_TRUE(Calls().empty());
}

// The bag window away from home, with the effects of a code audible.
TEST(ItemEffectsThroughTheWindow, ExtendCodeGrowsTheBagTo64AndIsUsedUpAtTheTopToo) {
    HubWorld world({"pi", "cancel", "achieve", "boo"});
    PlayerState& p = *world.state;
    p.GetDataPD().SetNowFloor(1);
    // One below the top of 64, so the first use can still grow the bag and the second one meets
    // the limit.
    p.SetMax_Bag(63);
    world.hub->iwm->data = &world.data;
    // The rounds build on each other and cannot be swapped: the first takes the bag from 63 to 64,
    // and the second starts from that 64. The ASSERT at the start of a round stops the test if
    // this chain is broken.
    for (const auto& [maxBefore, sound, sentence] :
         {std::tuple{63, "achieve", "かばんに入るアイテムの量が1つ分増えた。"},
          std::tuple{64, "boo", "これ以上はかばんを拡張できないようだ。"}}) {
        SCOPED_TRACE(maxBefore);
        ASSERT_EQ(p.GetMax_bag(), maxBefore);
        // The code was used up in the round before, so a new one is put into the slot before the
        // window is opened again.
        p.GetBag()[0] = Item("extendcode");
        world.hub->Open_ItemWindow_BAG();
        ItemWindowManager& window = *world.hub->iwm;
        window.SetSelNum(0);
        // Using a code takes two calls of the same method: the first one asks, the second one
        // confirms and carries it out. SetSelNum has to come before, as it picks the item that is
        // used.
        window.ItemAct_Use();  // the question
        world.Heard();
        window.ItemAct_Use();  // yes

        EXPECT_EQ(p.GetMax_bag(), 64);
        EXPECT_TRUE(p.GetBag()[0].IsEmpty());
        const std::vector<std::string> heard = world.Heard();
        // The sound is searched for and not compared as a whole list, because confirming may make
        // other sounds as well.
        EXPECT_NE(std::find(heard.begin(), heard.end(), sound), heard.end());
        // The first line of the message belongs to the window and names the code used; the
        // sentence returned by the effect follows after the line break. The first line is the same
        // whether or not the bag could grow.
        std::string message = "拡張コードを使った。\n";
        message += sentence;
        EXPECT_EQ(world.wim->text->text, message);
    }
}
