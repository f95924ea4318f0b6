// Cards and discs in battle on the real dungeon scene: every card id on every enemy or on the
// picked one and every disc id thrown at the picked one, by message, HP, ailments, talk, sound
// and what is left in the bag slot, with every rule draw scripted; a card stack used down, and
// a card from the bag window through the enemy tap to the enemy's turn, or cancelled.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleTurns.h"
#include "EffectBattle.h"
#include "core/data/ItemDef.h"
#include "core/player/PlayerState.h"
#include "engine/ui/Animator.h"
#include "menus/item/ItemWindowManager.h"

namespace {

using B = EffectBattle;
constexpr int kHp = B::kFoeHp;

// A ghost (neutral to everything) against people (beaten by three elements), so that a plain
// hit does its power and an element card shows its gain.
constexpr const char* kActor = "morqetta";
constexpr const char* kFoe = "bugnezumi";

// The acting member's attack, read from the running fight. The rows call it at check time, so the
// expected damage follows the member's real value instead of a number written into the table.
int A(B& b) { return b.Member(0).GetAttack(); }
// An element gain of a fifth, cut to a whole number by the cast: a power of 37 gives 44.4, so 44.
// The rows add a card's bonus to the attack before this call, so the bonus is multiplied too.
int Strong(int power) { return static_cast<int>(static_cast<float>(power) * 1.2f); }

// One item with its set-up and expected outcome. Rows are filled by position, so a row that
// changes a late default must write out those before it, as enmakudama does with "" and CARD_USE
// to reach the phase.
struct Row {
    const char* id;
    std::function<void(B&)> before;  // set-up and the draws
    std::function<void(B&)> check;
    // Compared as a whole, so order and repeats count: a hit on two foes needs two beats.
    std::vector<std::string> heard;
    // Text that must follow the usual message, such as the remaining HP for analyze.
    const char* extra = "";
    TalkKind talk = TalkKind::CARD_USE;
    BattlePhase phase = BattlePhase::ATTACKING_PLAYER;
};

// The vector is captured by value because the closure runs later, from the table, when the
// argument is gone. The values are taken in the order written.
std::function<void(B&)> Draws(std::vector<int> values) {
    return [values](B& b) { b.Draws(values); };
}
void Nothing(B&) {}

// Both foes (slots 0 and 2) at these HP.
std::function<void(B&)> BothAt(std::function<int(B&)> hp) {
    // The expected HP is a function because it can depend on the member's attack, which exists
    // only once the row's fight has been built.
    return [hp](B& b) {
        EXPECT_EQ(b.Foe(0).GetHP(), hp(b));
        EXPECT_EQ(b.Foe(2).GetHP(), hp(b));
    };
}
std::function<void(B&)> FoeAt(std::function<int(B&)> hp) {
    // A fight with a single foe has it in slot 1, which is also the slot the tests tap.
    return [hp](B& b) { EXPECT_EQ(b.Foe(1).GetHP(), hp(b)); };
}
std::function<void(B&)> FoeHas(AilmentKind kind, bool has) {
    return [kind, has](B& b) { EXPECT_EQ(b.Foe(1).badstc.Has(kind), has); };
}
// The first foe got the ailment, the second did not.
std::function<void(B&)> FirstOnlyHas(AilmentKind kind) {
    // Goes with two draws on either side of the card's chance. With 59 and 60 for dokugiri the
    // first foe is poisoned and the second is missed, which fixes the chance at 60: a draw has to
    // be below it to land.
    return [kind](B& b) {
        EXPECT_TRUE(b.Foe(0).badstc.Has(kind));
        EXPECT_FALSE(b.Foe(2).badstc.Has(kind));
    };
}

// The checks shared by cards and discs, made right after the act and before any further frame. The
// item must have been a single one, since the bag slot has to be empty afterwards.
void Check(const Row& row, B& b, const std::string& message) {
    EXPECT_EQ(b.Btm().phase, row.phase);
    EXPECT_EQ(b.world.MessageText(), message + row.extra);
    EXPECT_TRUE(b.Said(0, row.talk));
    EXPECT_TRUE(b.world.state->GetBag()[0].IsEmpty());
    // The hub no longer holds a pending item; after a refused use it still points at the slot.
    EXPECT_EQ(b.Hub().TmpItemData, nullptr);
    EXPECT_TRUE(b.world.state->IsNotIdfItem(row.id).empty()) << "the kind is known now";
    EXPECT_FALSE(b.Btm().bt_cancel->image->IsEnabled());
    // A failed ASSERT inside the row's check leaves just that lambda, so the sounds and the draws
    // below are still compared.
    row.check(b);
    EXPECT_EQ(b.world.Heard(), row.heard);
    // A scripted draw left over fails the row, so the lists in the tables also fix how many draws
    // an effect takes.
    EXPECT_TRUE(b.AllDrawsTaken());
}

}  // namespace

TEST(CardEffect, EveryCardForAllEnemiesHasItsEffect) {
    // A hit takes two draws per foe, critical then hit: 99, 0 is a plain hit, while 0, 99 would be
    // a critical and a miss. The fixed card is given 0, 99 on purpose: its damage stays at 20, so
    // neither draw changes it.
    const Row rows[] = {
        {"kaitengiri", Draws({0, 99, 0, 99}), BothAt([](B&) { return kHp - 20; }), {"beat", "beat"}},  // fixed
        {"danmakusousya", Draws({99, 0, 99, 0}), BothAt([](B&) { return kHp - 45; }), {"beat", "beat"}},
        {"takonaguri", Draws({99, 0, 99, 0}), BothAt([](B& b) { return kHp - A(b); }), {"beat", "beat"}},
        {"arayranbu", Draws({99, 0, 99, 0}), BothAt([](B& b) { return kHp - A(b) - 10; }), {"beat", "beat"}},
        {"dokugiri", Draws({59, 60}), FirstOnlyHas(AilmentKind::POISON), {"debuff", "miss"}},
        {"kaidenpa", Draws({39, 40}), FirstOnlyHas(AilmentKind::MAHI), {"debuff", "miss"}},
        {"enmakudama", Nothing, BothAt([](B&) { return kHp; }), {"escape"}, "", TalkKind::CARD_USE,
         BattlePhase::ESCAPE_SUCCUESS},
        {"hazurecard", [](B& b) { b.Member(0).hp = 3; },
         [](B& b) {
             // 3 HP less 10 would be -7; the member is held at 1, yet the number shown is still
             // the full 10.
             EXPECT_EQ(b.Member(0).GetHp(), 1) << "never below 1";
             const auto shown = b.Numbers();
             // Stops the lambda before shown[0] is read from an empty list.
             ASSERT_EQ(shown.size(), 1u);
             EXPECT_EQ(shown[0].text, "10");
             EXPECT_EQ(shown[0].colour, BattleManager::kDamageColor);
             EXPECT_EQ(shown[0].at, b.Btm().PanelPos(0));
         },
         {"beat"}, "自身にダメージ！", TalkKind::DAMAGE},
        {"oohazurecard", [](B& b) { b.Member(0).skills = {"hpp20"}; b.Member(0).hp = 60; },
         [](B& b) { EXPECT_EQ(b.Member(0).GetHp(), 10); }, {"beat"}, "自身にダメージ！", TalkKind::DAMAGE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // A new fight for each row, so that HP, ailments, the bag and unused draws cannot carry
        // over from one item to the next.
        B b(kActor, 2, kFoe);
        row.before(b);
        b.Hand(row.id);
        b.Hush();
        // Called directly, as a card for all enemies has no target to pick.
        b.Btm().ActCardEffect();
        Check(row, b, b.Btm().MemberName(0) + "は\n" + b.ItemOf(row.id).GetName() + "を発動した！");
    }
}

TEST(CardEffect, EveryCardForOneEnemyHasItsEffectOnThePickedOne) {
    // The ailment rows sit close to the edge of their chance: 74 still lands for fukoletter, while
    // 75 misses for fuinnofuda. The last three rows use Strong because the foe is weak to their
    // elements.
    const Row rows[] = {
        {"kesagiri", Draws({0, 99}), FoeAt([](B&) { return kHp - 35; }), {"beat"}},  // fixed: no critical, no miss
        {"tamagoattack", Draws({0, 99}), FoeAt([](B&) { return kHp - 15; }), {"beat"}},
        {"kyuketu",
         [](B& b) {
             // Sets the amount both results depend on: the foe loses 40 and the member goes from
             // 10 to 50.
             b.ItemOf("kyuketu").params[0] = 40;
             b.Member(0).skills = {"hpp20"};
             b.Member(0).hp = 10;
             b.Draws({0, 99});
         },
         [](B& b) {
             EXPECT_EQ(b.Foe(1).GetHP(), kHp - 40) << "cannot miss";
             EXPECT_EQ(b.Member(0).GetHp(), 50) << "healed by the card's 40";
             const auto shown = b.Numbers();
             // Two numbers rise, one for the damage and one for the heal; the heal comes second.
             ASSERT_EQ(shown.size(), 2u);
             EXPECT_EQ(shown[1].text, "40");
             EXPECT_EQ(shown[1].colour, BattleManager::kHealColor);
         },
         {"beat"}},
        {"shuchushot", Draws({0, 99}), FoeAt([](B&) { return kHp - 50; }), {"beat"}},
        {"taiatari",
         [](B& b) {
             // Added to the member's own skills rather than replacing them. Of the three draws, 99
             // is no critical, 0 is the hit and the last 0 lands the poison, hence a beat followed
             // by a debuff.
             b.Member(0).GetSkills().push_back("bidokuyaiba");
             b.Draws({99, 0, 0});  // a plain attack: the blade tries its poison
         },
         [](B& b) {
             EXPECT_EQ(b.Foe(1).GetHP(), kHp - 30);
             EXPECT_TRUE(b.Foe(1).badstc.Has(AilmentKind::POISON));
         },
         {"beat", "debuff"}},
        {"bulletshot", Draws({99, 0}), FoeAt([](B& b) { return kHp - A(b) - 15; }), {"beat"}},
        {"mahinoya", Draws({69}), FoeHas(AilmentKind::MAHI, true), {"debuff"}},
        {"fukoletter", Draws({74}), FoeHas(AilmentKind::YAKU, true), {"debuff"}},
        {"fuinnofuda", Draws({75}), FoeHas(AilmentKind::FUIN, false), {"miss"}},
        {"youkaidan", Draws({99, 0}), FoeAt([](B& b) { return kHp - Strong(A(b) + 25); }), {"beat"}},
        {"ogrefist", Draws({99, 0}), FoeAt([](B& b) { return kHp - Strong(A(b) + 25); }), {"beat"}},
        {"godslash", Draws({99, 0}), FoeAt([](B& b) { return kHp - Strong(A(b) + 40); }), {"beat"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        B b(kActor, 1, kFoe);
        row.before(b);
        b.Hand(row.id);
        // Opens the pick and asks the question; the effect waits for the tap on an enemy.
        b.Btm().CardEnemySelect();
        EXPECT_EQ(b.world.MessageText(), "どの敵に使う？");
        b.Hush();
        // The tap plays the card within the call, so the results can be checked without running a
        // frame.
        b.Btm().SelEnemy(1);
        Check(row, b,
              b.Btm().MemberName(0) + "は\n" + b.Btm().EnemyName(1) + "に\n" + b.ItemOf(row.id).GetName() +
                  "を発動した！");
    }
}

TEST(CardEffect, AUseTakesOneCardOffTheStack) {
    struct Case {
        int stack;
        int left;  // 0: the slot is empty
    };
    for (const Case c : {Case{3, 2}, Case{1, 0}}) {
        SCOPED_TRACE(c.stack);
        B b(kActor, 1, kFoe);
        // A reference to the bag slot itself, so it shows what is left after the use.
        ItemInstance& slot = b.Hand("kesagiri", c.stack);
        b.Btm().CardEnemySelect();
        b.Draws({99, 0});
        b.Btm().SelEnemy(1);
        EXPECT_EQ(b.world.MessageText(),
                  b.Btm().MemberName(0) + "は\n" + b.Btm().EnemyName(1) + "に\n袈裟斬りを発動した！")
            << "the name without the count";
        EXPECT_EQ(slot.IsEmpty(), c.left == 0);
        // The id and count are compared only while cards remain; a stack of 1 ends as an empty
        // slot.
        if (c.left > 0) {
            EXPECT_EQ(slot.GetId(), "kesagiri");
            EXPECT_EQ(slot.GetStack(), c.left);
        }
    }
}

TEST(DiscEffect, EveryDiscThrownAtThePickedEnemyHasItsEffect) {
    const Row rows[] = {
        {"analyze", [](B& b) { b.Foe(1).hp = 57; }, FoeAt([](B&) { return 57; }), {"beat"}, "\n残りHP：57"},
        {"highanalyze", Nothing, [](B& b) { EXPECT_TRUE(b.Foe(1).IsViewInfo()); }, {"beat"}},
        {"cookiechange", Nothing, [](B& b) { EXPECT_TRUE(b.Foe(1).trueCookieDrop); }, {"beat"}},
        {"closemap", Draws({19}), FoeHas(AilmentKind::MAHI, true), {"debuff"}},  // at 20
        {"dispel",
         [](B& b) {
             // Both draws are spent by the two ailments inflicted just below, so they must be
             // scripted first. None is left for the disc, which cures without a draw.
             b.Draws({0, 0});
             b.Foe(1).badstc.TryInflict(AilmentKind::POISON, 100);
             b.Foe(1).badstc.TryInflict(AilmentKind::FUIN, 100);
         },
         [](B& b) {
             EXPECT_FALSE(b.Foe(1).badstc.Has(AilmentKind::POISON));
             EXPECT_FALSE(b.Foe(1).badstc.Has(AilmentKind::FUIN));
         },
         {"heal"}},
        {"upgrade", [](B& b) { b.Foe(1).hp = 100; },
         [](B& b) {
             EXPECT_EQ(b.Foe(1).GetHP(), kHp) << "healed up to its maximum";
             const auto shown = b.Numbers();
             ASSERT_EQ(shown.size(), 1u);
             // The number is the disc's full amount, not the HP regained, although the HP itself
             // stops at the maximum.
             EXPECT_EQ(shown[0].text, "9999");
             EXPECT_EQ(shown[0].colour, BattleManager::kHealColor);
             EXPECT_EQ(shown[0].at, b.Foe(1).GetCenter());
         },
         {"heal"}},
        {"lostrepair", [](B& b) { b.Foe(1).hp = 499; }, FoeAt([](B&) { return kHp; }), {"heal"}},
        {"downgrade", [](B& b) { b.world.Script().Expect(30, 50, 49); },
         [](B& b) {
             // The draw is the damage. The upper end of a range is excluded, as 1 to 4 gives one
             // to three enemies in BattleWorld, so 49 is the highest of 30 to 50; crash takes the
             // lowest, 30.
             EXPECT_EQ(b.Foe(1).GetHP(), kHp - 49);
             const auto shown = b.Numbers();
             ASSERT_EQ(shown.size(), 1u);
             EXPECT_EQ(shown[0].text, "49");
             EXPECT_EQ(shown[0].colour, BattleManager::kDamageColor);
         },
         {"beat"}},
        {"crash", [](B& b) { b.world.Script().Expect(30, 50, 30); }, FoeAt([](B&) { return kHp - 30; }), {"beat"}},
        {"openmap", Nothing, FoeAt([](B&) { return kHp; }), {}},  // no battle effect
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        B b("lume");
        row.before(b);
        b.Hand(row.id);
        b.Btm().DiscThrowSelect();
        EXPECT_EQ(b.world.MessageText(), "どの敵に投げつける？");
        b.Hush();
        b.Btm().SelEnemy(1);
        // Required of all discs here, even those that heal or do nothing in battle: the throw
        // itself sets the damage trigger.
        EXPECT_TRUE(b.Foe(1).animator->IsTriggerSet(EnemyClass::kTriggerDmg));
        // The rows are const and leave the talk at its card default, so a copy carries the kind a
        // thrown disc needs.
        Row thrown = row;
        thrown.talk = TalkKind::DISC_THROW;
        Check(thrown, b,
              b.Btm().MemberName(0) + "は" + b.Btm().EnemyName(1) + "に\n" + b.ItemOf(row.id).GetName() +
                  "を投げつけた！");
    }
}

// A stale target on a fallen enemy: the card, disc or food is refused and kept, the pick stays
// open, and the next tap on a living enemy plays it.
TEST(ItemOnEnemy, AFallenTargetKeepsTheItemAndThePickOpen) {
    struct Case {
        const char* id;
        // Opens the pick for this kind of item.
        void (BattleManager::*ask)();
        // Plays the item on the current target; called directly here to get past the tap.
        void (BattleManager::*act)();
        // The name under which the refusal must be logged, exactly once.
        const char* operation;
        BattlePhase pick;
        const char* question;
        std::vector<int> draws;  // of the tap that plays it
    };
    const Case cases[] = {
        {"kesagiri", &BattleManager::CardEnemySelect, &BattleManager::ActCardEffect, "ActCardEffect",
         BattlePhase::CARD_ENEMYSELECT, "どの敵に使う？", {0, 99}},
        {"analyze", &BattleManager::DiscThrowSelect, &BattleManager::ActDiscEffect, "ActDiscEffect",
         BattlePhase::DISC_ENEMYSELECT, "どの敵に投げつける？", {}},
        {"kusattapan", &BattleManager::DataThrowSelect, &BattleManager::ActDataThrowEffect, "ActDataThrowEffect",
         BattlePhase::DATA_ENEMYSELECT, "どの敵に投げつける？", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        B b(kActor, 2, kFoe);
        // Two foes stand in slots 0 and 2; with the first one fallen, slot 2 is the living target
        // for the later tap.
        b.Foe(0).SetDead(true);
        ItemInstance& slot = b.Hand(c.id);
        (b.Btm().*c.ask)();
        b.Btm().targetIndex = 0;
        (b.Btm().*c.act)();  // as if handed a stale target
        EXPECT_EQ(b.Btm().phase, c.pick);
        EXPECT_EQ(b.world.MessageText(), c.question);
        EXPECT_TRUE(b.Btm().bt_cancel->image->IsEnabled());
        EXPECT_EQ(slot.GetId(), c.id) << "nothing spent";
        // The item stays pending, which is what lets the next tap play it without choosing it
        // again.
        EXPECT_EQ(b.Hub().TmpItemData, &slot);
        EXPECT_EQ(b.world.Logged(c.operation), 1);
        EXPECT_TRUE(b.world.Heard().empty());

        // Scripted only after the refusal, so the refused act has no draws of its own to take.
        b.Draws(c.draws);
        b.Btm().SelEnemy(2);
        EXPECT_EQ(b.Btm().phase, BattlePhase::ATTACKING_PLAYER);
        EXPECT_TRUE(slot.IsEmpty());
        EXPECT_TRUE(b.AllDrawsTaken());
    }
}

// Opens the bag on the actor's turn, selects bag slot 0 and presses "使う".
ItemWindowManager& UseFirstBagItem(B& b) {
    b.Btm().BtACT_Item();
    ItemWindowManager& iwm = *b.Hub().iwm;
    EXPECT_TRUE(iwm.onBattle);
    // The window's rows need not match the bag's order, so the row showing bag slot 0 is looked
    // up: with indices 2, 0 it is row 1. If no row shows it, the selection stays as it was.
    for (std::size_t k = 0; k < iwm.listIndices.size(); ++k)
        if (iwm.listIndices[k] == 0) iwm.SetSelNum(static_cast<int>(k));
    // The first press. A card for one enemy moves on to the enemy pick; a card for all stops at a
    // confirmation and needs a second press.
    iwm.ItemAct_Use();
    return iwm;
}

// Through the bag window: a card for one enemy asks for the enemy and is spent by the tap,
// after which the enemy takes its turn; a card for every enemy is confirmed and acts at once.
TEST(CardEffect, ACardFromTheBagIsSpentAndTheEnemyTakesItsTurn) {
    struct Case {
        const char* card;
        bool pick;
    };
    for (const Case c : {Case{"kesagiri", true}, Case{"kaitengiri", false}}) {
        SCOPED_TRACE(c.card);
        B b(kActor, 1, kFoe);
        BattleTurns turns(b.world);
        // The card is put straight into the bag, so it has to reach the battle through the window.
        ItemInstance& slot = b.world.state->GetBag()[0];
        slot.Init(c.card, 0);
        ItemWindowManager& iwm = UseFirstBagItem(b);
        if (c.pick) {
            ASSERT_EQ(turns.Phase(), BattlePhase::CARD_ENEMYSELECT);
            EXPECT_EQ(b.world.MessageText(), "どの敵に使う？");
            EXPECT_FALSE(slot.IsEmpty()) << "nothing is spent before the tap";
            b.Draws({0, 99});
            b.Btm().SelEnemy(1);
        } else {
            ASSERT_EQ(iwm.GetState(), ItemWindowManager::ItemWindowState::USESELECT_CHECK);
            b.Draws({0, 99});
            iwm.ItemAct_Use();  // "使う"
        }
        EXPECT_EQ(turns.Phase(), BattlePhase::ATTACKING_PLAYER);
        EXPECT_TRUE(slot.IsEmpty());
        // Only that damage was done; the exact amounts are covered by the tables above.
        EXPECT_LT(b.Foe(1).GetHP(), kHp);

        // The enemy's draws are scripted before the frames run, because they are taken by the time
        // the phase changes. The 3 is the number of active members, which sets the range of the
        // target draws.
        turns.EnemyHit(3);
        // Ends when the phase changes or after 401 frames; in the latter case the next check fails
        // instead of the test hanging.
        turns.FramesIn(BattlePhase::ATTACKING_PLAYER);
        EXPECT_EQ(turns.Phase(), BattlePhase::ATTACKING_ENEMY);
        EXPECT_TRUE(b.AllDrawsTaken());
    }
}

TEST(CardEffect, ACancelledPickReopensTheBagAndSpendsNothing) {
    B b(kActor, 1, kFoe);
    ItemInstance& slot = b.world.state->GetBag()[0];
    slot.Init("kesagiri", 0);
    // A stack of 2 would show a single card wrongly spent, as a count of 1.
    slot.SetStack(2);
    UseFirstBagItem(b);
    ASSERT_EQ(b.Btm().phase, BattlePhase::CARD_ENEMYSELECT);
    // Cancelling goes back one step, to the bag window, not to the member's choice of action.
    b.Btm().BtCancel();
    EXPECT_EQ(b.Btm().phase, BattlePhase::ITEM);
    EXPECT_EQ(b.Hub().state, MenuWindowKind::ITEM);
    EXPECT_EQ(slot.GetId(), "kesagiri");
    EXPECT_EQ(slot.GetStack(), 2);
    EXPECT_EQ(b.Foe(1).GetHP(), kHp);
    EXPECT_TRUE(b.AllDrawsTaken());
}
