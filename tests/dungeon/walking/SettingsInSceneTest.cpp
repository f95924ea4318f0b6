// The settings window in the dungeon scene: the movement setting re-places the touch areas
// only when the window hides, the touch guides show at once, and the opinion button opens the
// feedback form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DungeonSceneWorld.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/hub/MenuWindows.h"
#include "menus/hub/MenusManager.h"
#include "menus/settings/SystemWindowLayout.h"
#include "menus/settings/SystemWindowManger.h"

namespace {

// The settings window's control of that name, under the scene's hub.
std::string SettingsPath(const char* control) {
    std::string path = "Canvas/";
    path.append(MenuWindows::kObjectName).append("/").append(MenuWindows::kSystem).append("/").append(control);
    return path;
}

// A setting of the build for the test's length.
class ScopedSetting {
public:
    ScopedSetting(const std::string& key, std::string value) { engine::Settings::Current().Set(key, std::move(value)); }
    ~ScopedSetting() { engine::Settings::Current() = saved_; }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    engine::Settings saved_ = engine::Settings::Current();
};

}  // namespace

TEST(SettingsInScene, TheMovementTakesEffectOnHideAndTheTouchGuidesAtOnce) {
    DungeonSceneWorld world;
    SCmng_dungeon& scm = *world.scm;
    MenusManager& hub = *scm.mem;
    ASSERT_EQ(world.state->mpd_systems.GetMoveControll(), 0);
    ASSERT_FALSE(scm.btrt_Left->Object().ActiveSelf());  // edge touches: no turn buttons
    hub.Open_System();
    world.driver.RunFrames(1);

    ASSERT_TRUE(world.driver.Press(SettingsPath("bt_move")));
    EXPECT_EQ(world.state->mpd_systems.GetMoveControll(), 1);
    EXPECT_FALSE(scm.btrt_Left->Object().ActiveSelf()) << "not while the window is open";

    EXPECT_EQ(scm.touchGuideA->color.a, 0.0f);
    ASSERT_TRUE(world.driver.Press(SettingsPath("bt_touchAreaVis")));
    EXPECT_EQ(scm.touchGuideA->color.a, 1.0f);
    EXPECT_EQ(scm.touchGuideB->color.a, 1.0f);

    ASSERT_TRUE(world.driver.Press(SettingsPath(MenuWindows::kCloseButton)));
    EXPECT_TRUE(scm.btrt_Left->Object().ActiveSelf());
    EXPECT_EQ(scm.btrt_Left->LocalPosition(), glm::vec2(-445.0f, -100.0f));
    EXPECT_TRUE(scm.btrt_Right->Object().ActiveSelf());
    EXPECT_FALSE(scm.rt_tLeft->Object().ActiveSelf());
}

TEST(SettingsInScene, TheOpinionButtonClicksAndOpensTheFeedbackForm) {
    const ScopedSetting form(SystemWindowManger::kFeedbackSetting, "https://example.com/form?from=game");
    DungeonSceneWorld world;
    world.scm->mem->Open_System();
    world.Heard();
    ASSERT_TRUE(world.driver.Press(SettingsPath(SystemWindowLayout::kOpinionButton)));
    EXPECT_EQ(world.opened, std::vector<std::string>{"https://example.com/form?from=game"});
    EXPECT_EQ(world.Heard(), std::vector<std::string>{"pi"});
    EXPECT_TRUE(world.scm->mem->sywm->core.Is(WindowCore::MAIN)) << "the window stays open";
}
