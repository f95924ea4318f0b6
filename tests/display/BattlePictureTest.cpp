// The battle in a real window (under Xvfb with Mesa) on the first floor: three enemies over
// the tinted back panel with the command sheet over the first member's panel, the escape
// question in the message box over the top of the window, two bosses revealed and poisoned
// while the attack is aimed, a critical hit
// on the middle enemy, and the result panel of the victory. Each picture must show what it is
// about where the layout puts it. TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW as for the
// window kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/data/FloorDef.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "engine/core/Random.h"
#include "support/TestAssets.h"
#include "DungeonInWindow.h"

TEST(BattlePicture, CommandsACriticalHitAndTheResult) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow floor(0);
    ASSERT_TRUE(floor.Ready()) << "no window or no scene";
    BattleManager& battle = *floor.scm->btm;
    const double area = PixelsPerCanvasArea();

    {
        SCOPED_TRACE("three enemies and the command sheet");
        // Three of the floor's enemies, each at its stats' highest draw.
        engine::ScriptedRandom rules;
        engine::ScopedRules scoped(static_cast<engine::Random&>(rules));
        rules.Expect(1, 4, 3).Expect(0, 3, 0).Expect(0, 3, 1).Expect(0, 3, 2);
        for (int i = 0; i < 9; ++i) rules.Expect(EnemyClass::kLowest, EnemyClass::kHighest, EnemyClass::kHighest);
        floor.scm->StartBattle();
        floor.Run(60);
        const TestWindow::Picture shot = floor.Shot("battle-commands.png");
        ASSERT_GT(shot.w, 0);
        EXPECT_EQ(battle.phase, BattlePhase::TURN_PLAYER);
        // The five blue command buttons over the first panel (x 142, y from 136 to 236).
        EXPECT_GT(CountIn(shot, 12, 136, 272, 236, ButtonBlue), static_cast<int>(6000 * area));
        // Something of each enemy is drawn in its slot, over the dark panel.
        auto lit = [](const std::uint8_t* px) { return px[0] + px[1] + px[2] > 300; };
        for (float x : {150.0f, 480.0f, 810.0f})
            EXPECT_GT(CountIn(shot, x - 90, 230, x + 90, 400, lit), static_cast<int>(1500 * area)) << x;
    }
    {
        SCOPED_TRACE("the escape question over the enemies");
        battle.BtACT_Escape();
        floor.Run(2);
        const TestWindow::Picture shot = floor.Shot("battle-escape-question.png");
        // The question in white at the top, its two answers under it.
        EXPECT_GT(CountIn(shot, 120, 420, 840, 530, White), static_cast<int>(400 * area));
        EXPECT_GT(CountIn(shot, 100, 300, 600, 420, ButtonBlue), static_cast<int>(4000 * area));
        battle.ActChoose(1);  // refused: the sheet comes back
        floor.Run(2);
    }
    {
        SCOPED_TRACE("a critical hit on the middle enemy");
        battle.BtACT_Attack();
        engine::ScriptedRandom rules;
        engine::ScopedRules scoped(static_cast<engine::Random&>(rules));
        rules.Expect(0, 100, 0).Expect(0, 100, 0);  // critical, and a hit
        battle.SelEnemy(1);
        floor.Run(14);
        const TestWindow::Picture shot = floor.Shot("battle-critical.png");
        // The critical number in red over the middle enemy.
        EXPECT_GT(CountIn(shot, 380, 220, 580, 400, Red), static_cast<int>(150 * area));
    }
    {
        SCOPED_TRACE("the result panel");
        for (EnemyClass* enemy : battle.enemy) enemy->MinusHP(enemy->GetHPMAX());
        // The falls, one wait apart, then the victory and its rewards (from the rules' own stream).
        for (int frames = 0; frames < 600 && battle.phase != BattlePhase::RESULT_WIN; ++frames) floor.Run(1);
        ASSERT_EQ(battle.phase, BattlePhase::RESULT_WIN);
        floor.Run(3);
        const TestWindow::Picture shot = floor.Shot("battle-result.png");
        // The panel's white text in the middle of the screen.
        EXPECT_GT(CountIn(shot, 200, 200, 760, 400, White), static_cast<int>(800 * area));
    }
}

TEST(BattlePicture, TwoBossesRevealedAndPoisonedWhileTheAttackIsAimed) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow floor(9);  // the tenth floor, whose boss list holds two
    ASSERT_TRUE(floor.Ready()) << "no window or no scene";
    BattleManager& battle = *floor.scm->btm;
    const double area = PixelsPerCanvasArea();
    {
        engine::ScriptedRandom rules;
        engine::ScopedRules scoped(static_cast<engine::Random&>(rules));
        for (int i = 0; i < 6; ++i) rules.Expect(EnemyClass::kBossLowest, EnemyClass::kHighest, 1.1f);
        floor.scm->isBossBattle = true;
        floor.scm->StartBattle();
    }
    for (int k : {0, 2}) {
        EnemyClass& boss = *battle.enemy[static_cast<std::size_t>(k)];
        boss.SetViewInfo(true);
        boss.MinusHP(boss.GetHPMAX() / 3);
        boss.badstc.count[0] = 30;  // poisoned
        boss.UpdateAll();
    }
    floor.Run(40);
    battle.BtACT_Attack();
    floor.Run(3);
    const TestWindow::Picture shot = floor.Shot("battle-boss-aim.png");
    ASSERT_GT(shot.w, 0);
    EXPECT_EQ(battle.phase, BattlePhase::ATTACK_SELECT);
    // The red boss tint on the back panel, and the two revealed HP bars under the bosses.
    auto tinted = [](const std::uint8_t* px) { return px[0] > px[2] + 10 && px[1] < 40; };
    EXPECT_GT(CountIn(shot, 40, 450, 920, 520, tinted), static_cast<int>(2000 * area));
    // The cancel button beside the panels.
    EXPECT_GT(CountIn(shot, 790, 145, 940, 195, ButtonBlue), static_cast<int>(3000 * area));
    // The poison icon on each boss: purple beside its bar.
    auto purple = [](const std::uint8_t* px) { return px[0] > 90 && px[2] > 110 && px[1] < 70; };
    for (float x : {210.0f, 610.0f}) EXPECT_GT(CountIn(shot, x - 30, 240, x + 30, 300, purple), static_cast<int>(100 * area)) << x;
}
