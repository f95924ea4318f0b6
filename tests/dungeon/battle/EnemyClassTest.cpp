// The enemy slots of the battle window as the dungeon scene builds them: the stats rolled for a
// battle, HP kept within its bounds, the attack under misfortune, the ailment icons and the HP
// bar that shows only once revealed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/res/Sprite.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {

// "kamesiroban": base HP 130, attack 28, defence 28 in the shipped table.
constexpr const char* kEnemy = "kamesiroban";

std::shared_ptr<engine::Sprite> Picture(int width, int height) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "test picture";
    sprite->rect = {0, 0, width, height};
    return sprite;
}

bool BarShown(const EnemyClass& slot) { return slot.hpbar->Object().ActiveSelf(); }

}  // namespace

// Each stat is its base times a drawn rate, with the fraction dropped. The rows fit rates of 0.8,
// 1.0 and 1.2: HP 130 gives 104, 130 and 156, while attack and defence 28 give 22.4 and 33.6, kept
// as 22 and 33. A boss starts at the full base, so its lowest draw leaves 130 and 28 as they are.
TEST(EnemyClass, StatsAreDrawnBetweenTheLowerBoundAndOnePointTwo) {
    BattleWorld world;
    EnemyClass& slot = *world.btm->enemy[1];
    struct Row {
        bool boss;
        float draw;
        int hp, atk, def;
    };
    for (const Row& row : std::vector<Row>{{false, EnemyClass::kLowest, 104, 22, 22},
                                           {false, EnemyClass::kHighest, 156, 33, 33},
                                           {true, EnemyClass::kBossLowest, 130, 28, 28},
                                           {true, EnemyClass::kHighest, 156, 33, 33}}) {
        SCOPED_TRACE(std::string(row.boss ? "boss " : "normal ") + std::to_string(row.draw));
        slot.Reset();
        // Leftovers of an earlier battle, set after Reset so that only SetPrepare can clear them;
        // the checks for turn count 0 and not acted would otherwise prove nothing.
        slot.turnCount = 5;
        slot.acted = true;
        engine::ScriptedRandom random;
        const float lowest = row.boss ? EnemyClass::kBossLowest : EnemyClass::kLowest;
        // One draw each for HP, attack and defence, all answered alike, so the order of the three
        // does not matter. The bounds are part of the expectation: a boss must ask with its own
        // lower bound.
        for (int k = 0; k < 3; ++k) random.Expect(lowest, EnemyClass::kHighest, row.draw);
        slot.SetPrepare(kEnemy, row.boss, random);
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_EQ(slot.GetID(), kEnemy);
        ASSERT_NE(slot.GetEbd(), nullptr);
        EXPECT_EQ(slot.GetEbd()->GetId(), kEnemy);
        EXPECT_EQ(slot.GetHPMAX(), row.hp);
        EXPECT_EQ(slot.GetHP(), row.hp);
        EXPECT_EQ(slot.atk, row.atk);
        EXPECT_EQ(slot.GetDEF(), row.def);
        EXPECT_EQ(slot.GetTurnCount(), 0);
        EXPECT_FALSE(slot.IsActed());
        EXPECT_TRUE(slot.IsAlived());
    }
}

TEST(EnemyClass, HpStaysWithinItsBoundsAndMisfortuneCutsTheAttack) {
    BattleWorld world;
    EnemyClass& slot = *world.btm->enemy[0];
    slot.maxHp = 10;
    struct Row {
        const char* what;
        void (EnemyClass::*change)(int);
        int hp, n, after;
    };
    // MinusHP stops at 0, whereas MinusHP_dontd stops at 1 and so cannot bring an enemy down; at 9
    // it takes its full 5 and leaves 4. The heal 8 + 5 = 13 is cut to the maximum of 10 set above.
    for (const Row& row : std::vector<Row>{{"a hit for 5 at 3", &EnemyClass::MinusHP, 3, 5, 0},
                                           {"poison for 5 at 3", &EnemyClass::MinusHP_dontd, 3, 5, 1},
                                           {"poison for 5 at 9", &EnemyClass::MinusHP_dontd, 9, 5, 4},
                                           {"a heal past the maximum", &EnemyClass::PlusHP, 8, 5, 10}}) {
        SCOPED_TRACE(row.what);
        slot.hp = row.hp;
        (slot.*row.change)(row.n);
        EXPECT_EQ(slot.GetHP(), row.after);
    }

    slot.atk = 37;
    EXPECT_EQ(slot.GetATK(), 37);
    // Misfortune takes the attack from 37 to 29, which fits 37 x 0.8 = 29.6 with the fraction
    // dropped. Only the attack is cut: the defence still reads as stored.
    slot.badstc.count[static_cast<std::size_t>(AilmentKind::YAKU)] = 40;
    EXPECT_EQ(slot.GetATK(), 29);
    EXPECT_EQ(slot.GetDEF(), slot.def);
}

TEST(EnemyClass, AilmentIconsArePackedFromTheLeftInKindOrder) {
    BattleWorld world;
    EnemyClass& slot = *world.btm->enemy[2];
    // The expected pictures below are read from the slot's own table, so it is first tied to the
    // status panel's table, kind by kind. The null check after it matters too: two tables of nulls
    // would also be equal.
    for (int k = 0; k < AilmentTable::KindCount(); ++k)
        ASSERT_EQ(slot.ailmentIcons[static_cast<std::size_t>(k)], StatusVisualManager::GetSpBadst()[static_cast<std::size_t>(k)]);
    ASSERT_NE(slot.ailmentIcons[0], nullptr);

    struct Row {
        const char* what;
        std::array<int, 4> counts;
        std::vector<int> shown;
    };
    // Counts are indexed by ailment kind, while shown lists the kind expected at each place. With
    // {0, 0, 30, 40} kinds 2 and 3 move up to places 0 and 1, and places 2 and 3 are switched off.
    // A count of 1 is enough for an icon.
    for (const Row& row : std::vector<Row>{{"none", {0, 0, 0, 0}, {}},
                                           {"seal and misfortune", {0, 0, 30, 40}, {2, 3}},
                                           {"poison and misfortune", {40, 0, 0, 1}, {0, 3}},
                                           {"all four", {1, 1, 1, 1}, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(row.what);
        slot.badstc.SetCounts(row.counts);
        slot.UpdateBadst();
        for (std::size_t place = 0; place < slot.img_badst.size(); ++place) {
            engine::Image* icon = slot.img_badst[place];
            const bool on = place < row.shown.size();
            EXPECT_EQ(icon->IsEnabled(), on) << "place " << place;
            if (on) {
                EXPECT_EQ(icon->sprite, slot.ailmentIcons[static_cast<std::size_t>(row.shown[place])]);
            }
        }
    }
}

TEST(EnemyClass, PictureAndHpBarFollowTheBattle) {
    BattleWorld world;
    EnemyClass& slot = *world.btm->enemy[1];
    world.btm->enemySprites[kEnemy] = Picture(120, 90);
    engine::ScriptedRandom random;
    for (int k = 0; k < 3; ++k) random.Expect(EnemyClass::kLowest, EnemyClass::kHighest, 1.0f);
    // A darkened tint, so that the white expected later must come from SetPrepare.
    slot.img_enemy->color = engine::Color{0.2f, 0.2f, 0.2f, 1.0f};
    slot.SetPrepare(kEnemy, false, random);

    EXPECT_TRUE(slot.img_enemy->IsEnabled());
    EXPECT_EQ(slot.img_enemy->sprite, world.btm->enemySprites[kEnemy]);
    EXPECT_EQ(slot.img_enemy->color, engine::Color::White());
    EXPECT_EQ(slot.img_enemy->GetComponent<engine::RectTransform>()->Size(), glm::vec2(120.0f, 90.0f));
    EXPECT_TRUE(slot.animator->IsTriggerSet(EnemyClass::kTriggerStart));
    EXPECT_FALSE(BarShown(slot)) << "the bar waits until the enemy is revealed";

    slot.MinusHP(65);  // 130 -> 65
    slot.UpdateAll();
    EXPECT_FLOAT_EQ(slot.hpbar->Value(), 1.0f) << "a hidden bar is not refreshed";
    // Revealing also refreshes the bar: it goes from the untouched 1.0 to 65 / 130 = 0.5 with no
    // further UpdateAll.
    slot.SetViewInfo(true);
    EXPECT_TRUE(BarShown(slot));
    EXPECT_FLOAT_EQ(slot.hpbar->Value(), 0.5f);

    slot.badstc.count[static_cast<std::size_t>(AilmentKind::POISON)] = 40;
    // Death hides what was revealed and clears the ailments, so the poison planted just before
    // must be gone.
    slot.Animate_dead();
    EXPECT_TRUE(slot.animator->IsTriggerSet(EnemyClass::kTriggerDead));
    EXPECT_FALSE(BarShown(slot));
    EXPECT_FALSE(slot.IsViewInfo());
    EXPECT_FALSE(slot.badstc.Has(AilmentKind::POISON));
    EXPECT_FALSE(slot.img_badst[0]->IsEnabled());

    slot.Reset();
    EXPECT_FALSE(slot.img_enemy->IsEnabled());
    EXPECT_FALSE(slot.IsExist());
    EXPECT_EQ(slot.GetHPMAX(), 1);
    EXPECT_EQ(slot.RevengeTargetNum, -1);
    EXPECT_EQ(slot.GetCenter(), glm::vec2(slot.GetPos().x, 0.0f));
}

TEST(EnemyClass, AnUnknownIdLeavesTheSlotEmptyAndAMissingPictureOnlyHidesIt) {
    BattleWorld world;
    EnemyClass& slot = *world.btm->enemy[0];
    // No draw is scripted, as an id that is not in the table is not expected to reach the stat
    // rolls.
    engine::ScriptedRandom none;
    slot.SetPrepare("nosuchenemy", false, none);
    EXPECT_FALSE(slot.IsExist());
    EXPECT_EQ(slot.GetHPMAX(), 1);
    ASSERT_EQ(world.problems.size(), 1u);
    EXPECT_NE(world.problems[0].find("nosuchenemy"), std::string::npos);

    // With no pictures at all the enemy must still be able to fight: its stats are rolled, only
    // the image stays off and the problem is reported.
    world.btm->enemySprites.clear();
    engine::ScriptedRandom random;
    for (int k = 0; k < 3; ++k) random.Expect(EnemyClass::kLowest, EnemyClass::kHighest, 1.0f);
    slot.SetPrepare(kEnemy, false, random);
    EXPECT_TRUE(slot.IsAlived());
    EXPECT_EQ(slot.GetHP(), 130);
    EXPECT_FALSE(slot.img_enemy->IsEnabled());
    ASSERT_EQ(world.problems.size(), 2u);
    EXPECT_NE(world.problems[1].find(kEnemy), std::string::npos);
}
