// The result panel of the battle window in the real dungeon scene: what the victory, the
// defeat and the escape write on it, and what the tap on it hands back to the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleWorld.h"
#include "core/player/DATA_PINDUNGEON.h"
#include "dungeon/battle/BattleRewards.h"
#include "dungeon/walking/DungeonState.h"
#include "engine/core/SceneObject.h"

namespace {

// The scene in a battle whose result panel is up, in the given phase.
void AtResult(BattleWorld& world, BattlePhase phase) {
    world.scm->state = DungeonState::BATTLE;
    world.state->SetOnBattle(true);
    world.btm->phase = phase;
    world.btm->go_result->SetActive(true);
}

std::string ResultText(const BattleWorld& world) { return world.btm->text_result->text; }

TEST(BattleResults, TheTapOnTheResultPanelActsByPhase) {
    struct Case {
        BattlePhase phase;
        BattlePhase after;
        DungeonState scene;
        bool onBattle;
        bool panelShown;
        bool home;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {BattlePhase::RESULT_WIN, BattlePhase::HIDE, DungeonState::MAIN, false, false, false, {"pi"}},
        {BattlePhase::RESULT_ESCAPE, BattlePhase::HIDE, DungeonState::MAIN, false, false, false, {"pi"}},
        // A defeat keeps its panel while the scene fades out on the way home.
        {BattlePhase::RESULT_LOSE, BattlePhase::WAIT, DungeonState::MOVING, false, true, true, {"pi"}},
        {BattlePhase::WIN, BattlePhase::WIN, DungeonState::BATTLE, true, true, false, {}},
        {BattlePhase::TURN_PLAYER, BattlePhase::TURN_PLAYER, DungeonState::BATTLE, true, true, false, {}},
        {BattlePhase::HIDE, BattlePhase::HIDE, DungeonState::BATTLE, true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        BattleWorld world;
        AtResult(world, c.phase);
        world.Heard();  // nothing left over from the scene's start
        AtResult(world, c.phase);
        world.btm->ResultEnd();
        EXPECT_EQ(world.btm->phase, c.after);
        EXPECT_EQ(world.scm->state, c.scene);
        EXPECT_EQ(world.state->IsOnBattle(), c.onBattle);
        EXPECT_EQ(world.btm->go_result->ActiveSelf(), c.panelShown);
        EXPECT_EQ(world.state->GetNowFloor() == DATA_PINDUNGEON::kHomeFloor, c.home);
        EXPECT_EQ(world.Heard(), c.heard);
    }
}

TEST(BattleResults, AnEscapeIsNoticedAndCounted) {
    BattleWorld world;
    const int before = world.state->record.Count_BattleEscape();
    world.btm->phase = BattlePhase::RESULT_ESCAPE;
    world.btm->ShowEscapeResult();
    EXPECT_TRUE(world.btm->go_result->ActiveSelf());
    EXPECT_EQ(ResultText(world), "戦闘から逃走した。\nお金やアイテムは入手できなかった。");
    EXPECT_EQ(world.state->record.Count_BattleEscape(), before + 1);
    EXPECT_EQ(world.state->record.Count_BattleWin(), 0);
}

TEST(BattleResults, ADefeatShowsItsLossesAndClosesTheMessage) {
    BattleWorld world;
    world.state->SetMoney(300);
    world.btm->Message("全滅した");
    world.btm->phase = BattlePhase::RESULT_LOSE;
    world.btm->ApplyDefeatPenalty();
    EXPECT_EQ(world.MessageText(), "");
    EXPECT_TRUE(world.btm->go_result->ActiveSelf());
    EXPECT_EQ(ResultText(world), BattleRewards::kDefeatText);
    EXPECT_EQ(world.state->GetMoney(), 150);
}

// The foes in the slots are paid for; the cookie mark is spent; with a full bag the cookie
// lies on the cell underfoot and the map view puts its sign there.
TEST(BattleResults, AVictoryPaysTheFoesInTheSlotsAndSignsAnItemLeftOnTheFloor) {
    BattleWorld world;
    PlayerState& p = *world.state;
    for (int i = 0; i < p.GetMax_bag(); ++i) p.GetBag()[static_cast<std::size_t>(i)].ID = "cake";
    MapCell& cell = p.GetNowMapData();
    ASSERT_TRUE(cell.GetFloorObject());
    cell.kind = CellKind::NONE;
    world.btm->enemy[0]->id = "garvoswitch";
    world.btm->enemy[2]->id = "garvoika";
    world.btm->enemy[2]->trueCookieDrop = true;
    world.btm->Message("敵を倒した");

    world.Script().Expect(0, 100, 99).Expect(0, 100, 99);
    for (int i = 0; i < 40; ++i) world.Script().Expect(0, 1, 0);
    world.btm->phase = BattlePhase::RESULT_WIN;
    world.btm->GiveVictoryRewards();

    EXPECT_EQ(world.rules.Remaining(), 0u);
    EXPECT_FALSE(world.btm->enemy[2]->trueCookieDrop);
    EXPECT_EQ(world.MessageText(), "");
    EXPECT_TRUE(world.btm->go_result->ActiveSelf());
    const std::string text = ResultText(world);
    EXPECT_EQ(text.rfind("戦闘に勝利した！\n42円を獲得した\n", 0), 0u) << text;
    EXPECT_NE(text.find("持ち切れなかったアイテムは床に置いた"), std::string::npos) << text;
    EXPECT_EQ(p.GetMoney(), 42);
    EXPECT_EQ(p.record.Count_BattleWin(), 1);
    EXPECT_EQ(cell.kind, CellKind::ITEM);
    EXPECT_EQ(cell.item.GetId(), "cookie");
    EXPECT_TRUE(cell.GetSignObject());
    EXPECT_TRUE(world.problems.empty()) << world.problems.front();
}

}  // namespace
