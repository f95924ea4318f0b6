// Food thrown at an enemy, on the real dungeon scene: from the bag's "投げる" through the
// enemy pick to the effect - the bag slot spent, the message, the damage, a cure followed by
// the same ailment tried again, and a cancelled pick that spends nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/CharaDef.h"
#include "core/data/EnemyDef.h"
#include "core/player/PartyMember.h"
#include "dungeon/battle/EnemyClass.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "engine/ui/Image.h"
#include "BattleTurns.h"
#include "BattleWorld.h"

namespace {

bool Has(const std::vector<std::string>& heard, const char* sound) {
    return std::find(heard.begin(), heard.end(), sound) != heard.end();
}

// The one living enemy's slot.
int Foe(const BattleManager& btm) {
    for (int k = 0; k < BattleManager::kSlots; ++k)
        if (btm.enemy[static_cast<std::size_t>(k)] && btm.Enemy(k).IsAlived()) return k;
    return -1;
}

// Opens the bag on the actor's turn, selects bag slot 0 and presses "投げる".
void ThrowFirstBagItem(BattleWorld& world) {
    world.btm->BtACT_Item();
    ItemWindowManager& iwm = *world.scm->mem->iwm;
    ASSERT_TRUE(iwm.onBattle);
    for (std::size_t k = 0; k < iwm.listIndices.size(); ++k)
        if (iwm.listIndices[k] == 0) iwm.SetSelNum(static_cast<int>(k));
    iwm.ItemAct_Drop();
}

}  // namespace

TEST(ThrowFood, BadFoodThrownFromTheBagHurtsThePickedEnemyAndIsSpent) {
    BattleWorld world;
    BattleTurns turns(world);
    world.state->SetNoIdfItems();  // food kinds start unknown
    world.StartAgainst({"bugmaru"});
    BattleManager& btm = *world.btm;
    ItemInstance& slot = world.state->GetBag()[0];
    slot.Init("kusattapan", 0);  // param 0 is -15
    ASSERT_FALSE(world.state->IsNotIdfItem("kusattapan").empty());
    const std::string food = slot.GetDisplayName(true, false, true);
    world.Heard();

    ThrowFirstBagItem(world);
    EXPECT_EQ(turns.Phase(), BattlePhase::DATA_ENEMYSELECT);
    EXPECT_EQ(world.MessageText(), "どの敵に投げつける？");
    EXPECT_TRUE(btm.bt_cancel->image->IsEnabled());
    EXPECT_EQ(world.scm->mem->TmpItemData, &slot);
    EXPECT_FALSE(slot.IsEmpty());  // nothing is spent before the tap

    const int foe = Foe(btm);
    ASSERT_GE(foe, 0);
    EnemyClass& enemy = btm.Enemy(foe);
    const int hp = enemy.GetHP();
    btm.SelEnemy(foe);
    EXPECT_EQ(turns.Phase(), BattlePhase::ATTACKING_PLAYER);
    EXPECT_EQ(enemy.GetHP(), std::max(hp - 15, 0));
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(world.MessageText(),
              btm.MemberName(btm.actingMember) + "は" + enemy.GetEbd()->GetName() + "に\n" + food + "を投げつけた！");
    EXPECT_FALSE(btm.bt_cancel->image->IsEnabled());
    EXPECT_TRUE(Has(world.Heard(), "beat"));
    EXPECT_TRUE(world.state->IsNotIdfItem("kusattapan").empty());  // the kind is known now
}

TEST(ThrowFood, ACureClearsTheAilmentAndThenTriesItAgainAtEighty) {
    struct Case {
        const char* food;
        bool poisonedBefore;
        int draw;  // the infliction's draw against 80
        bool poisonedAfter;
    };
    const Case cases[] = {
        {"dokukesisou", true, 80, false},  // "毒を解除": cured, the retry misses
        {"dokukesisou", true, 79, true},   // cured, and the retry hits
        {"dokukinoko", false, 79, true},   // "毒": only the infliction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.food) + " with draw " + std::to_string(c.draw));
        BattleWorld world;
        world.StartAgainst({"bugmaru"});
        BattleManager& btm = *world.btm;
        world.state->GetBag()[0].Init(c.food, 0);
        ThrowFirstBagItem(world);
        const int foe = Foe(btm);
        ASSERT_GE(foe, 0);
        EnemyClass& enemy = btm.Enemy(foe);
        if (c.poisonedBefore) {
            world.Script().Expect(0, 100, 0);
            ASSERT_TRUE(enemy.badstc.TryInflict(AilmentKind::POISON, 100));
        }
        world.Script().Expect(0, 100, c.draw);
        btm.SelEnemy(foe);
        EXPECT_EQ(enemy.badstc.Has(AilmentKind::POISON), c.poisonedAfter);
        EXPECT_TRUE(world.state->GetBag()[0].IsEmpty());
    }
}

TEST(ThrowFood, ACancelledPickReopensTheBagAndSpendsNothing) {
    BattleWorld world;
    world.StartAgainst({"bugmaru"});
    world.state->GetBag()[0].Init("cookie", 0);
    ThrowFirstBagItem(world);
    ASSERT_EQ(world.btm->phase, BattlePhase::DATA_ENEMYSELECT);
    world.btm->BtCancel();
    EXPECT_EQ(world.btm->phase, BattlePhase::ITEM);
    EXPECT_EQ(world.state->GetBag()[0].GetId(), "cookie");
    EXPECT_EQ(world.scm->mem->state, MenuWindowKind::ITEM);
}
