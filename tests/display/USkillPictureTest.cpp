// The unique-skill window in a real window (under Xvfb with Mesa) on the first floor: the list of
// a party member (a use button under the usable skill only, a spent count in red), then the ally
// pick ("やめる" alone, the close button gone, the instruction on top). Each picture must show
// what it is about where the layout puts it, clear of the party panels. TORMINAZ_SCREENSHOT_DIR
// and TORMINAZ_WINDOW as for the window kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/data/CharaIds.h"
#include "menus/hub/MenusManager.h"
#include "menus/party/USkillWindowManager.h"
#include "support/TestAssets.h"
#include "DungeonInWindow.h"

TEST(USkillPicture, ThePartyViewAndTheAllyPick) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow floor(1);
    ASSERT_TRUE(floor.Ready()) << "no window or no scene";
    PlayerState& state = floor.State();
    MenusManager& hub = *floor.scm->mem;
    USkillWindowManager& skills = *hub.uswm;
    const double area = PixelsPerCanvasArea();

    // "焼き芋差し入れ" (both, one use), "クラッキング" (special), "フロアサーチ" (field, spent).
    PartyMember& vekkel = state.GetCd(0);
    vekkel.SetCnum(CharaIds::IndexOf("vekkel"));
    vekkel.FullRecover();
    vekkel.skillPoint[2] = 0;
    auto blue = [&](const TestWindow::Picture& shot, float x) {
        return CountIn(shot, x - 80, 158, x + 80, 198, ButtonBlue);
    };
    {
        SCOPED_TRACE("the party view");
        hub.UpdateSVM();
        hub.SelCharaNum = 0;
        hub.Open_USkillWindow();
        floor.Run(3);
        const TestWindow::Picture shot = floor.Shot("uskill-party.png");
        ASSERT_GT(shot.w, 0);
        // The frame stands 8 above the hub, which is 60 above the centre: the heading and the
        // close button at y 508, three columns of text from 480 down, the use buttons at 178,
        // all above the party panels (top at 140).
        EXPECT_GT(CountIn(shot, 40, 492, 600, 524, White), static_cast<int>(600 * area));
        EXPECT_GT(CountIn(shot, 805, 488, 925, 528, ButtonBlue), static_cast<int>(3000 * area));
        for (float x : {168.0f, 480.0f, 792.0f})
            EXPECT_GT(CountIn(shot, x - 145, 330, x + 145, 480, White), static_cast<int>(800 * area)) << x;
        // The spent count in red in the third column, on its second line.
        EXPECT_GT(CountIn(shot, 792 - 145, 425, 792 + 145, 455, Red), static_cast<int>(100 * area));
        EXPECT_LT(CountIn(shot, 168 - 145, 425, 168 + 145, 455, Red), static_cast<int>(20 * area));
        EXPECT_GT(blue(shot, 168), static_cast<int>(3000 * area));
        EXPECT_LT(blue(shot, 480), static_cast<int>(200 * area));
        EXPECT_LT(blue(shot, 792), static_cast<int>(200 * area));
    }
    {
        SCOPED_TRACE("the ally pick");
        skills.SetSelNum(0);
        floor.Run(3);
        const TestWindow::Picture shot = floor.Shot("uskill-ally-pick.png");
        ASSERT_EQ(skills.GetState(), USkillWindowManager::USkillWindowState::SELECT_ALLYONE);
        // The instruction runs across the top row where the close button was.
        EXPECT_GT(CountIn(shot, 40, 492, 600, 524, White), static_cast<int>(600 * area));
        EXPECT_GT(CountIn(shot, 620, 492, 840, 524, White), static_cast<int>(150 * area));
        EXPECT_LT(CountIn(shot, 805, 488, 925, 528, ButtonBlue), static_cast<int>(200 * area));
        EXPECT_GT(blue(shot, 168), static_cast<int>(3000 * area));
        EXPECT_LT(blue(shot, 480), static_cast<int>(200 * area));
    }
}
