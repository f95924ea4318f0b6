// The player's side of a battle turn on the real dungeon scene: the escape question and its
// three outcomes, the escape chance, cancelling the attack pick, controls pressed in the wrong
// phase, the menu hub's notices while its windows are open, and the command sheet's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/player/PartyMember.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "BattleTurns.h"
#include "BattleWorld.h"

namespace {

constexpr const char* kSheet = "Canvas/BattleWindow/CommandSheet/";

glm::vec2 At(const engine::RectTransform* rect) { return rect->LocalPosition(); }

bool Shown(const Bt_default* button) { return button->image && button->image->IsEnabled(); }

bool Has(const std::vector<std::string>& heard, const char* sound) {
    return std::find(heard.begin(), heard.end(), sound) != heard.end();
}

std::string Command(const char* name) { return std::string(kSheet) + name; }

// The sheet stands under the acting member's panel (the default layout).
glm::vec2 SheetHome(const BattleManager& btm) {
    return {btm.svms[static_cast<std::size_t>(btm.actingMember)]->GetPos().x, BattleManager::kSheetY};
}

}  // namespace

TEST(BattleCommands, AnEscapeRefusedKeepsTheActorAFailureSpendsTheTurnASuccessEndsTheBattle) {
    BattleWorld world({0, 3});
    BattleTurns turns(world);
    world.StartAgainst({"bugmaru"});
    BattleManager& btm = *world.btm;
    Window_info& box = *world.scm->window_info;

    ASSERT_TRUE(world.driver.Press(Command("bt_escape")));
    EXPECT_EQ(turns.Phase(), BattlePhase::ESCAPE_CHECK);
    EXPECT_EQ(world.MessageText(), "戦闘から逃走しますか？\n逃走成功確率 75%");
    EXPECT_TRUE(Shown(box.bt_yes));
    EXPECT_TRUE(Shown(box.bt_no));
    EXPECT_FALSE(Shown(box.bt_three));
    EXPECT_EQ(At(btm.rt_shCommand), BattleManager::kSheetAway);
    EXPECT_TRUE(Has(world.Heard(), "pi"));

    // "やめる": the sheet comes back for the same member.
    ASSERT_TRUE(world.driver.Press("Canvas/Window_info/bt_no"));
    EXPECT_EQ(turns.Phase(), BattlePhase::TURN_PLAYER);
    EXPECT_EQ(btm.actingMember, 0);
    EXPECT_EQ(At(btm.rt_shCommand), SheetHome(btm));
    EXPECT_EQ(world.MessageText(), "");
    EXPECT_TRUE(Has(world.Heard(), "cancel"));

    // "OK" and a draw of 75 against 75: the turn is spent and the enemy acts next.
    btm.BtACT_Escape();
    world.Script().Expect(0, 100, 75);
    ASSERT_TRUE(world.driver.Press("Canvas/Window_info/bt_yes"));
    EXPECT_EQ(turns.Phase(), BattlePhase::STANDBY);
    EXPECT_EQ(world.MessageText(), "逃走に失敗した！");
    EXPECT_TRUE(Has(world.Heard(), "boo"));
    turns.EnemyHit(3);
    turns.FramesIn(BattlePhase::STANDBY);
    EXPECT_EQ(turns.Phase(), BattlePhase::ATTACKING_ENEMY);
    turns.FramesIn(BattlePhase::ATTACKING_ENEMY);
    ASSERT_EQ(turns.Phase(), BattlePhase::TURN_PLAYER);
    EXPECT_EQ(btm.actingMember, 1);

    // A draw of 74: away, and after the wait the result.
    btm.BtACT_Escape();
    world.Script().Expect(0, 100, 74);
    btm.ActChoose(0);
    EXPECT_EQ(turns.Phase(), BattlePhase::ESCAPE_SUCCUESS);
    EXPECT_EQ(world.MessageText(), "逃走に成功した！");
    EXPECT_EQ(turns.FramesIn(BattlePhase::ESCAPE_SUCCUESS), 21);
    EXPECT_EQ(turns.Phase(), BattlePhase::RESULT_ESCAPE);
    EXPECT_EQ(world.MessageText(), "");
    EXPECT_TRUE(Has(world.Heard(), "escape"));
    EXPECT_EQ(world.rules.Remaining(), 0u);
}

TEST(BattleCommands, TheEscapeChanceFallsByAQuarterPerLivingEnemyAndRisesWithNigeasi) {
    BattleWorld world({0, 3});
    world.StartAgainst({"bugmaru", "hokoribit", "bugnezumi"});
    BattleManager& btm = *world.btm;

    btm.BtACT_Escape();
    EXPECT_EQ(world.MessageText(), "戦闘から逃走しますか？\n逃走成功確率 25%");
    btm.Enemy(0).SetDead(true);
    EXPECT_EQ(btm.GetEscapeChance(), 50);
    world.state->GetCd(2).GetSkills().push_back("nigeasi");  // the shipped one adds 10
    EXPECT_EQ(btm.GetEscapeChance(), 60);
    world.state->GetCd(2).SetDown(true);
    EXPECT_EQ(btm.GetEscapeChance(), 50) << "only active members' skills count";
}

TEST(BattleCommands, CancellingTheAttackPickBringsTheSheetBack) {
    BattleWorld world({0, 3});
    BattleTurns turns(world);
    world.StartAgainst({"bugmaru"});
    BattleManager& btm = *world.btm;

    ASSERT_TRUE(world.driver.Press(Command("bt_attack")));
    EXPECT_EQ(turns.Phase(), BattlePhase::ATTACK_SELECT);
    EXPECT_EQ(world.MessageText(), "どの敵を攻撃？");
    EXPECT_TRUE(Shown(btm.bt_cancel));
    EXPECT_EQ(At(btm.rt_shCommand), BattleManager::kSheetAway);

    ASSERT_TRUE(world.driver.Press("Canvas/BattleWindow/bt_cancel"));
    EXPECT_EQ(turns.Phase(), BattlePhase::TURN_PLAYER);
    EXPECT_EQ(btm.actingMember, 0);
    EXPECT_FALSE(Shown(btm.bt_cancel));
    EXPECT_EQ(world.MessageText(), "");
    EXPECT_EQ(At(btm.rt_shCommand), SheetHome(btm));
    EXPECT_TRUE(Has(world.Heard(), "cancel"));
}

TEST(BattleCommands, AControlInTheWrongPhaseDoesNothing) {
    BattleWorld world({0, 3});
    BattleTurns turns(world);
    world.StartAgainst({"bugmaru"});
    BattleManager& btm = *world.btm;
    MenusManager& hub = *world.scm->mem;
    world.Script();  // from here any draw fails the test

    // While the player picks an enemy: no other command, and an empty slot is no target.
    btm.BtACT_Attack();
    ASSERT_EQ(turns.Phase(), BattlePhase::ATTACK_SELECT);
    for (void (BattleManager::*command)() : {&BattleManager::BtACT_Attack, &BattleManager::BtACT_Guard,
                                             &BattleManager::BtACT_Item, &BattleManager::BtACT_Status,
                                             &BattleManager::BtACT_Escape})
        (btm.*command)();
    btm.ActChoose(0);
    btm.SelEnemy(0);
    EXPECT_EQ(turns.Phase(), BattlePhase::ATTACK_SELECT);
    EXPECT_EQ(btm.targetIndex, 0) << "the tap still moves the target";
    EXPECT_FALSE(btm.Actor().IsGuarding());
    EXPECT_EQ(hub.state, MenuWindowKind::NONE);
    EXPECT_EQ(world.MessageText(), "どの敵を攻撃？");

    // At the command sheet: no cancel, no pick, no answer.
    btm.BtCancel();
    ASSERT_EQ(turns.Phase(), BattlePhase::TURN_PLAYER);
    btm.BtCancel();
    btm.SelEnemy(1);
    btm.ActChoose(0);
    btm.ActChoose(1);
    EXPECT_EQ(turns.Phase(), BattlePhase::TURN_PLAYER);
    EXPECT_EQ(btm.targetIndex, 1);
    EXPECT_EQ(btm.Enemy(1).GetHP(), btm.Enemy(1).GetHPMAX());
    world.driver.RunFrames(30);
    EXPECT_EQ(turns.Phase(), BattlePhase::TURN_PLAYER) << "a turn waits for its command";
}

TEST(BattleCommands, TheHubsNoticesEndTheBagAndTheStatusWindow) {
    BattleWorld world({0, 3});
    BattleTurns turns(world);
    world.StartAgainst({"bugmaru"});
    BattleManager& btm = *world.btm;
    MenusManager& hub = *world.scm->mem;

    // The bag opens and posts START, which the battle leaves; its closing returns the sheet.
    ASSERT_TRUE(world.driver.Press(Command("bt_item")));
    EXPECT_EQ(turns.Phase(), BattlePhase::ITEM);
    EXPECT_EQ(hub.state, MenuWindowKind::ITEM);
    world.driver.RunFrames(2);
    EXPECT_EQ(hub.notif, MenuNotice::START);
    EXPECT_EQ(turns.Phase(), BattlePhase::ITEM);
    hub.Close_ItemWindow();
    world.driver.RunFrames(1);
    EXPECT_EQ(turns.Phase(), BattlePhase::TURN_PLAYER);
    EXPECT_EQ(hub.notif, MenuNotice::NONE);
    EXPECT_EQ(At(btm.rt_shCommand), SheetHome(btm));

    // The status window opens on the acting member; CLOSE returns the sheet.
    btm.actingMember = 1;
    ASSERT_TRUE(world.driver.Press(Command("bt_status")));
    EXPECT_EQ(turns.Phase(), BattlePhase::STATUS);
    EXPECT_EQ(hub.state, MenuWindowKind::STATUS);
    EXPECT_EQ(hub.SelCharaNum, 1);
    hub.Close_StatusWindow();
    world.driver.RunFrames(1);
    EXPECT_EQ(turns.Phase(), BattlePhase::TURN_PLAYER);
    EXPECT_EQ(hub.notif, MenuNotice::NONE);

    // In the bag a skill notice is not the battle's to take; EXTRA (an item used on the
    // party) spends the turn.
    btm.BtACT_Item();
    hub.notif = MenuNotice::USKILL_ONE;
    world.driver.RunFrames(1);
    EXPECT_EQ(turns.Phase(), BattlePhase::ITEM);
    EXPECT_EQ(hub.notif, MenuNotice::USKILL_ONE);
    hub.Close_ItemWindow_BATTLEUSE("used", 1);
    EXPECT_EQ(hub.notif, MenuNotice::EXTRA);
    world.driver.RunFrames(1);
    EXPECT_EQ(turns.Phase(), BattlePhase::STANDBY);
    EXPECT_EQ(hub.notif, MenuNotice::NONE);
}

TEST(BattleCommands, TheLayoutSettingPlacesTheSheetAndItsBackground) {
    BattleWorld world({0, 3});
    world.StartAgainst({"bugmaru"});
    BattleManager& btm = *world.btm;
    const glm::vec2 wideAt[] = {{0.0f, 14.0f}, {60.0f, 14.0f}, {-60.0f, 14.0f}};
    struct Case {
        int setting;
        int actor;
        int panel;  // the panel the sheet stands under
        int wide;   // -1: the small background; else the wide one at wideAt[wide]
    };
    for (const Case& c : {Case{0, 0, 0, -1}, Case{0, 2, 2, -1}, Case{1, 0, 1, -1}, Case{2, 2, 1, 0}, Case{3, 2, 0, -1},
                          Case{4, 2, 0, 1}, Case{5, 0, 2, -1}, Case{6, 1, 2, 2}}) {
        SCOPED_TRACE(c.setting);
        world.state->mpd_systems.SetBattleCommandPos(c.setting);
        btm.actingMember = c.actor;
        btm.SetSheetCommand();
        EXPECT_EQ(At(btm.rt_shCommand), glm::vec2(btm.svms[static_cast<std::size_t>(c.panel)]->GetPos().x, -110.0f));
        EXPECT_EQ(At(btm.panel_shcom), c.wide < 0 ? glm::vec2(0.0f, 0.0f) : BattleManager::kSmallParked);
        EXPECT_EQ(At(btm.panel_shcom_big), c.wide < 0 ? BattleManager::kBigParked : wideAt[c.wide]);
    }
    // Any other setting moves nothing.
    world.state->mpd_systems.SetBattleCommandPos(7);
    btm.SetSheetCommand();
    EXPECT_EQ(At(btm.rt_shCommand), glm::vec2(btm.svms[2]->GetPos().x, -110.0f));
    EXPECT_EQ(At(btm.panel_shcom_big), wideAt[2]);
    // The three panels stand apart, so the rows above tell them apart.
    EXPECT_NE(btm.svms[0]->GetPos().x, btm.svms[1]->GetPos().x);
    EXPECT_NE(btm.svms[1]->GetPos().x, btm.svms[2]->GetPos().x);
}
