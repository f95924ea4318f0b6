// The treasure-box window in a real window (under Xvfb with Mesa) on the eleventh floor: the
// window between the scene's message box and the party panels, with the code button available
// and the skill button disabled, and then the three-line message of a trap. Each picture must
// show what it is about where the layout puts it. TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW
// as for the window kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/player/ItemInstance.h"
#include "dungeon/treasure/TreasureBoxManager.h"
#include "engine/core/Random.h"
#include "support/TestAssets.h"
#include "DungeonInWindow.h"

TEST(TreasurePicture, TheWindowUnderTheMessageAndATrapsMessage) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow floor(10);
    ASSERT_TRUE(floor.Ready()) << "no window or no scene";
    PlayerState& state = floor.State();
    const double area = PixelsPerCanvasArea();

    MapCell& cell = state.GetNowMapData();
    cell.kind = CellKind::BOX;
    cell.isLocked = true;
    cell.unlockRate = 70;
    state.GetBag()[0] = ItemInstance("crackcode", 0);
    PartyMember& mechanic = state.GetCd(1);
    mechanic.GetSkillPoints()[1] = 0;
    for (int k = 0; k < PartyMember::kEquipSlots; ++k) mechanic.Unequip(k);
    {
        SCOPED_TRACE("the window");
        floor.scm->ArriveAtBox();
        floor.Run(20);
        const TestWindow::Picture shot = floor.Shot("treasure-window.png");
        ASSERT_GT(shot.w, 0);
        ASSERT_EQ(floor.scm->state, DungeonState::TRESUREBOX);
        // The message in white in its box at the top (y 325 to 475).
        EXPECT_GT(CountIn(shot, 160, 345, 800, 455, White), static_cast<int>(300 * area));
        // The open, code and cancel buttons in blue in the row at y 166 to 222; the skill
        // button between code and cancel in grey.
        for (float x : {231.0f, 397.0f, 729.0f})
            EXPECT_GT(CountIn(shot, x - 70, 170, x + 70, 218, ButtonBlue), static_cast<int>(4000 * area)) << x;
        EXPECT_LT(CountIn(shot, 493, 170, 633, 218, ButtonBlue), static_cast<int>(200 * area));
        EXPECT_GT(CountIn(shot, 493, 170, 633, 218, Grey), static_cast<int>(4000 * area));
        // The chance in white at the right of the top row.
        EXPECT_GT(CountIn(shot, 560, 250, 840, 282, White), static_cast<int>(100 * area));
    }
    {
        SCOPED_TRACE("a trap's message");
        engine::ScriptedRandom rules;
        engine::ScopedRules scoped(static_cast<engine::Random&>(rules));
        rules.Expect(0, 100, 99).Expect(0, 3, 1).Expect(0, 8, 7);  // fails; べっける's equipment
        floor.scm->tbm->BTsel_open();
        floor.Run(20);
        const TestWindow::Picture shot = floor.Shot("treasure-trap.png");
        EXPECT_EQ(floor.scm->state, DungeonState::MAIN);
        // Three lines of white text in the message box, the window gone from under it.
        for (float y : {365.0f, 400.0f, 435.0f})
            EXPECT_GT(CountIn(shot, 200, y - 14, 760, y + 14, White), static_cast<int>(100 * area)) << y;
        EXPECT_LT(CountIn(shot, 160, 170, 800, 218, ButtonBlue), static_cast<int>(200 * area));
    }
}
