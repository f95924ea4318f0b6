// The settings window in a real window (under Xvfb with Mesa), open over the home base with
// the longest value texts (the fastest battle speed, four lines; the edge-touch movement,
// three wide lines): every text must stand inside its own button, the title and the foot row
// where the layout puts them. TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW as for the window
// kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "menus/hub/MenuWindows.h"
#include "menus/hub/MenusManager.h"
#include "menus/settings/SystemWindowLayout.h"
#include "menus/settings/SystemWindowManger.h"
#include "support/TestAssets.h"
#include "DungeonInWindow.h"

namespace {

constexpr float kCentreX = kHubCentreX;
constexpr float kCentreY = kHubCentreY;

struct Box {
    float x0, y0, x1, y1;
};

// A button's box in canvas units, from its place in the window.
Box BoxOf(const engine::SceneObject& window, const char* button) {
    const auto* rect = window.Find(button)->GetComponent<engine::RectTransform>();
    const glm::vec2 at = rect->LocalPosition() + glm::vec2(kCentreX, kCentreY);
    const glm::vec2 half = rect->Size() / 2.0f;
    return {at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y};
}

}  // namespace

TEST(SettingsPicture, TheLongestValueTextsStayInsideTheirButtons) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow home;
    ASSERT_TRUE(home.Ready()) << "no window or no scene";
    PlayerState& state = home.State();
    state.mpd_systems.SetBattleSpeed(3);
    state.mpd_systems.SetMoveControll(0);
    state.mpd_systems.SetBattleCommandPos(6);  // the widest battle layout
    MenusManager& hub = *home.scm->mem;
    hub.Open_System();
    home.Run(3);
    const TestWindow::Picture shot = home.Shot("settings-window.png");
    ASSERT_GT(shot.w, 0);
    const double area = PixelsPerCanvasArea();
    const engine::SceneObject& window = hub.sywm->Object();

    // The title in white at the top.
    EXPECT_GT(CountIn(shot, kCentreX - 60, 480, kCentreX + 60, 520, White), static_cast<int>(300 * area));
    const char* const buttons[] = {"bt_move",    "bt_battlespeed", "bt_battleCommand", "bt_dmgtext",
                                   "bt_touchAreaVis", "bt_voice", "bt_sevol",        "bt_bgmvol"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        const Box b = BoxOf(window, name);
        EXPECT_GT(CountIn(shot, b.x0, b.y0, b.x1, b.y1, ButtonBlue), static_cast<int>(8000 * area));
        EXPECT_GT(CountIn(shot, b.x0, b.y0, b.x1, b.y1, White), static_cast<int>(300 * area));
        // A line too many (a wrap) would reach the button's foot and the gap under it.
        EXPECT_LT(CountIn(shot, b.x0 + 4, b.y0 - 8, b.x1 - 4, b.y0 + 6, White), static_cast<int>(5 * area));
    }
    // Nothing white between the columns: no line runs wider than its button.
    const float bottom = BoxOf(window, "bt_battlespeed").y0;
    for (const auto& [left, right] :
         {std::pair{"bt_move", "bt_battleCommand"}, std::pair{"bt_battleCommand", "bt_voice"}}) {
        SCOPED_TRACE(left);
        const Box a = BoxOf(window, left);
        const Box b = BoxOf(window, right);
        EXPECT_LT(CountIn(shot, a.x1, bottom, b.x0, a.y1, White), static_cast<int>(5 * area));
    }
    // The foot row's three buttons with their captions.
    for (const char* name :
         {SystemWindowLayout::kOpinionButton, MenuWindows::kGameEndButton, MenuWindows::kCloseButton}) {
        SCOPED_TRACE(name);
        const Box b = BoxOf(window, name);
        EXPECT_GT(CountIn(shot, b.x0, b.y0, b.x1, b.y1, ButtonBlue), static_cast<int>(4000 * area));
        EXPECT_GT(CountIn(shot, b.x0, b.y0, b.x1, b.y1, White), static_cast<int>(200 * area));
    }
}
