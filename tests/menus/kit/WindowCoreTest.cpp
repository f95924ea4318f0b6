// The common window shape run headless in a window of the test's own: the switch-off on the
// 61st hidden frame, a window brought back in time, WAIT kept on, and the hub lookup.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "support/HeadlessDriver.h"

namespace {

// Stands for the hub.
class StandInHub : public engine::Component {};

// A window as the menu windows hold the core: created with it (its hub looked up as the
// creation step does), ticking it every frame.
class PanelWindow : public engine::Component {
public:
    WindowCore core;
    StandInHub* hub = nullptr;

protected:
    void OnCreate() override {
        core.CreateWithoutHub(*this);
        hub = WindowCore::OnDirectParent<StandInHub>(Object());
    }
    void OnUpdate() override { core.Tick(); }
};

struct Scene {
    HeadlessDriver driver;
    PanelWindow* window = nullptr;

    Scene() {
        driver.OpenBuilt("Windows", [this](engine::Scene& scene) {
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            engine::SceneObject& hub = WindowSkin::Element(canvas, "Menus", {0, 0}, {960, 540});
            hub.AddComponent<StandInHub>();
            window = &WindowSkin::Element(hub, "Panel", {100, 50}, {400, 300}).AddComponent<PanelWindow>();
        });
    }
    bool On() const { return window->Object().ActiveSelf(); }
    glm::vec2 At() const { return window->core.rect->LocalPosition(); }
};

}  // namespace

TEST(WindowCore, AHiddenWindowGoesOffOnItsSixtyFirstHiddenFrameAndStaysHidden) {
    Scene s;
    // Created hidden where the scene placed it, and counting from the first frame on.
    EXPECT_EQ(s.window->core.state, WindowCore::HIDE);
    EXPECT_EQ(s.At(), glm::vec2(100, 50));
    s.driver.RunFrames(60);
    EXPECT_TRUE(s.On());
    EXPECT_EQ(s.window->core.delCount, 60);
    s.driver.RunFrames(1);
    EXPECT_FALSE(s.On());
    EXPECT_EQ(s.window->core.state, WindowCore::HIDE);
    EXPECT_EQ(s.window->core.delCount, 0);
    EXPECT_EQ(s.At(), glm::vec2(100, 50));

    s.window->core.Appear();
    EXPECT_TRUE(s.On());
    EXPECT_EQ(s.window->core.state, WindowCore::MAIN);
    EXPECT_EQ(s.At(), WindowCore::kShown);
    s.driver.RunFrames(200);  // shown, it never counts
    EXPECT_EQ(s.window->core.delCount, 0);
    s.window->core.Hide();
    EXPECT_EQ(s.At(), WindowCore::kParked);
    s.driver.RunFrames(60);
    EXPECT_TRUE(s.On());
    s.driver.RunFrames(1);
    EXPECT_FALSE(s.On());
}

TEST(WindowCore, AppearWithinSixtyHiddenFramesKeepsTheWindowOnAndStartsTheCountAgain) {
    Scene s;
    s.window->core.Appear();
    s.window->core.Hide();
    s.driver.RunFrames(60);
    s.window->core.Appear();
    s.driver.RunFrames(1);
    EXPECT_TRUE(s.On());
    EXPECT_EQ(s.window->core.state, WindowCore::MAIN);
    EXPECT_EQ(s.window->core.delCount, 0);
    s.window->core.Hide();
    s.driver.RunFrames(60);
    EXPECT_TRUE(s.On());
    s.driver.RunFrames(1);
    EXPECT_FALSE(s.On());
}

TEST(WindowCore, AWindowInWaitStaysOnOutOfViewUntilCalledBack) {
    Scene s;
    s.window->core.Appear();
    s.window->core.Escape();
    EXPECT_EQ(s.window->core.state, WindowCore::WAIT);
    EXPECT_EQ(s.At(), WindowCore::kParked);
    s.driver.RunFrames(300);
    EXPECT_TRUE(s.On());
    s.window->core.Call();
    EXPECT_EQ(s.window->core.state, WindowCore::MAIN);
    EXPECT_EQ(s.At(), WindowCore::kShown);
    s.driver.RunFrames(61);
    EXPECT_TRUE(s.On());
}

TEST(WindowCore, TheHubIsTakenFromTheDirectParentOnly) {
    HeadlessDriver driver;
    engine::SceneObject *onParent = nullptr, *onGrandparent = nullptr, *onItself = nullptr;
    StandInHub* hub = nullptr;
    driver.OpenBuilt("Hubs", [&](engine::Scene& scene) {
        engine::SceneObject& a = scene.CreateObject("A");
        hub = &a.AddComponent<StandInHub>();
        onParent = &a.CreateChild("Window");
        onGrandparent = &a.CreateChild("Group").CreateChild("Window");
        onItself = &scene.CreateObject("B").CreateChild("Window");
        onItself->AddComponent<StandInHub>();
    });
    EXPECT_EQ(WindowCore::OnDirectParent<StandInHub>(*onParent), hub);
    EXPECT_EQ(WindowCore::OnDirectParent<StandInHub>(*onGrandparent), nullptr);
    EXPECT_EQ(WindowCore::OnDirectParent<StandInHub>(*onItself), nullptr);
    EXPECT_EQ(WindowCore::OnDirectParent<StandInHub>(onItself->Root()), nullptr);  // no parent at all

    Scene s;  // in the creation step
    ASSERT_NE(s.window->hub, nullptr);
    EXPECT_EQ(s.window->hub, s.driver.Get<StandInHub>("Canvas/Menus"));
}
