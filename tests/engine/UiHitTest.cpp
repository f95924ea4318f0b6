// Hit-testing and press routing of the interface, headless.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <limits>

#include "support/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

using namespace engine;

namespace {

SceneObject& Element(SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    o.AddComponent<RectTransform>(size).SetLocalPosition(pos);
    return o;
}

// A canvas with a button ("Ok", captioned, with a pointer-down entry), a panel behind it
// and a blocker that can be laid over both.
struct Fixture {
    HeadlessDriver driver;
    int clicks = 0;
    int downs = 0;

    Fixture() {
        driver.OpenBuilt("Ui", [this](Scene& scene) {
            SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            Element(canvas, "Panel", {0, 0}, {400, 300}).AddComponent<Image>();
            SceneObject& ok = Element(canvas, "Ok", {100, 50}, {160, 60});
            ok.AddComponent<Image>();
            ok.AddComponent<Button>().AddListener([this] { ++clicks; });
            ok.AddComponent<EventTrigger>().AddPointerDown([this](const PointerEvent&) { ++downs; });
            Element(ok, "Caption", {0, 0}, {160, 60}).AddComponent<Text>("決定");
            SceneObject& blocker = Element(canvas, "Blocker", {0, 0}, {960, 540});
            blocker.AddComponent<Image>().color = Color::Clear();
            blocker.SetActive(false);
        });
        driver.RunFrames(1);
    }
    SceneObject& Get(const char* path) { return *driver.Find(path); }
    // The centre of the button in canvas units: canvas centre plus its local position.
    static constexpr glm::vec2 kOk{580, 320};
};

// Presses and returns the failure message the driver reported ("" when none).
std::string FailedPress(HeadlessDriver& driver, const char* path) {
    testing::TestPartResultArray results;
    bool pressed = false;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        pressed = driver.Press(path);
    }
    EXPECT_FALSE(pressed);
    return results.size() == 1 ? results.GetTestPartResult(0).message() : "";
}

}  // namespace

TEST(UiHit, TopmostTargetFirstAndPressesBubbleToTheButton) {
    Fixture f;
    // The caption is drawn last and is hit first; the press goes up to the button.
    EXPECT_EQ(&UiTree::HitTest(f.driver.Scenes(), Fixture::kOk)->Object(), &f.Get("Canvas/Ok/Caption"));
    EXPECT_EQ(&UiTree::HitTest(f.driver.Scenes(), {300, 200})->Object(), &f.Get("Canvas/Panel"));
    EXPECT_EQ(UiTree::HitTest(f.driver.Scenes(), {10, 10}), nullptr);

    EXPECT_TRUE(f.driver.Press("Canvas/Ok"));
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.downs, 1);
}

TEST(UiHit, SwitchedOffAndNonTargetElementsAreSkipped) {
    Fixture f;
    SceneObject& caption = f.Get("Canvas/Ok/Caption");
    caption.GetComponent<Text>()->raycastTarget = false;
    EXPECT_EQ(&UiTree::HitTest(f.driver.Scenes(), Fixture::kOk)->Object(), &f.Get("Canvas/Ok"));
    f.Get("Canvas/Ok").GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(&UiTree::HitTest(f.driver.Scenes(), Fixture::kOk)->Object(), &f.Get("Canvas/Panel"));
    f.Get("Canvas/Panel").SetActive(false);
    EXPECT_EQ(UiTree::HitTest(f.driver.Scenes(), Fixture::kOk), nullptr);
}

TEST(UiHit, ATransparentBlockerSwallowsThePressBeneath) {
    Fixture f;
    f.Get("Canvas/Blocker").SetActive(true);
    Input::SetPointer(true, Fixture::kOk);
    Input::SetPointer(false, Fixture::kOk);
    f.driver.RunFrames(1);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(f.downs, 0);

    f.Get("Canvas/Blocker").SetActive(false);
    Input::SetPointer(true, Fixture::kOk);
    Input::SetPointer(false, Fixture::kOk);
    f.driver.RunFrames(1);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.downs, 1);
    EXPECT_FALSE(Input::PointerBegan());  // the frame's edges are gone after it
}

TEST(UiHit, ClicksArriveInsideAFrameSoASceneChangeWaitsForItsEnd) {
    Fixture f;
    f.driver.Register("Next", [](Scene& s) { s.CreateObject("NextRoot"); });
    bool inFrame = false;
    bool stillThere = false;
    f.Get("Canvas/Ok").GetComponent<Button>()->AddListener([&] {
        inFrame = f.driver.Scenes().InFrame();
        f.driver.Scenes().LoadScene("Next");
        stillThere = f.driver.Find("Canvas/Ok") != nullptr;  // the old scene lives to the frame's end
    });
    EXPECT_TRUE(f.driver.Press("Canvas/Ok"));
    EXPECT_TRUE(inFrame);
    EXPECT_TRUE(stillThere);
    EXPECT_EQ(f.driver.ActiveSceneName(), "Next");
}

TEST(UiHit, ANonInteractableButtonStillGetsPointerDownButNoClick) {
    Fixture f;
    f.Get("Canvas/Ok").GetComponent<Button>()->interactable = false;
    EXPECT_TRUE(f.driver.Press("Canvas/Ok"));
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(f.downs, 1);
}

TEST(UiHit, AClickNeedsThePressToEndOnTheSameButton) {
    Fixture f;
    int ups = 0;
    f.Get("Canvas/Ok").GetComponent<EventTrigger>()->AddPointerUp([&](const PointerEvent&) { ++ups; });
    Input::SetPointer(true, Fixture::kOk);
    f.driver.RunFrames(1);
    EXPECT_EQ(ups, 0);
    Input::SetPointer(false, {300, 200});  // released over the panel
    f.driver.RunFrames(1);
    EXPECT_EQ(f.downs, 1);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(ups, 1);  // the pressed object hears the release wherever it is
    // A press that began elsewhere ends without telling it.
    Input::SetPointer(true, {300, 200});
    f.driver.RunFrames(1);
    Input::SetPointer(false, Fixture::kOk);
    f.driver.RunFrames(1);
    EXPECT_EQ(ups, 1);
}

TEST(UiHit, RectsFollowParentsScaleAndStretch) {
    Fixture f;
    SceneObject& ok = f.Get("Canvas/Ok");
    ok.GetTransform().SetLocalScale({2, 2, 1});
    const CanvasRect caption = RectTransform::WorldRect(f.Get("Canvas/Ok/Caption"));
    EXPECT_FLOAT_EQ(caption.min.x, 580 - 160);
    EXPECT_FLOAT_EQ(caption.max.y, 320 + 60);

    // A slider's fill covers the value's share from the left.
    SceneObject& bar = f.Get("Canvas/Panel");
    auto& slider = bar.AddComponent<Slider>();
    SceneObject& fill = Element(bar, "Fill", {0, 0}, {1, 1});
    fill.AddComponent<Image>();
    slider.SetFill(fill.GetComponent<RectTransform>());
    slider.SetValue(0.25f);
    const CanvasRect r = RectTransform::WorldRect(fill);
    EXPECT_FLOAT_EQ(r.min.x, 280);
    EXPECT_FLOAT_EQ(r.max.x, 280 + 100);
    slider.SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());  // an HP ratio of a maximum of 0
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
}

TEST(UiHit, PressingACoveredOrHiddenElementFails) {
    Fixture f;
    f.Get("Canvas/Blocker").SetActive(true);
    EXPECT_NE(FailedPress(f.driver, "Canvas/Ok").find("covered by Canvas/Blocker"), std::string::npos);
    f.Get("Canvas/Ok").SetActive(false);
    EXPECT_NE(FailedPress(f.driver, "Canvas/Ok").find("switched off"), std::string::npos);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(f.driver.TextOf("Canvas/Ok"), std::nullopt);
    f.Get("Canvas/Ok").SetActive(true);
    EXPECT_EQ(f.driver.TextOf("Canvas/Ok"), "決定");
}

TEST(UiHit, ALaterSiblingDrawsAndTakesPressesOnTop) {
    Fixture f;
    SceneObject& panel = f.Get("Canvas/Panel");
    SceneObject& ok = f.Get("Canvas/Ok");
    const Graphic* caption = ok.Find("Caption")->GetComponent<Text>();
    EXPECT_EQ(UiTree::HitTest(f.driver.Scenes(), Fixture::kOk), caption);
    panel.SetAsLastSibling();
    EXPECT_EQ(panel.SiblingIndex(), 2u);
    EXPECT_EQ(f.Get("Canvas").Child(0).Name(), "Ok");  // the others keep their order
    EXPECT_EQ(UiTree::HitTest(f.driver.Scenes(), Fixture::kOk), panel.GetComponent<Image>());
    panel.SetAsFirstSibling();
    ok.SetSiblingIndex(99);  // past the end: the last place
    EXPECT_EQ(ok.SiblingIndex(), 2u);
    EXPECT_EQ(UiTree::HitTest(f.driver.Scenes(), Fixture::kOk), caption);
    // Roots of a scene are siblings too.
    SceneObject& root = f.driver.Scenes().ActiveScene()->CreateObject("Overlay");
    root.SetAsFirstSibling();
    EXPECT_EQ(&f.driver.Scenes().ActiveScene()->RootAt(0), &root);
}

TEST(UiHit, CanvasPositionsAndTheLocalPositionThatReachesThem) {
    Fixture f;
    SceneObject& ok = f.Get("Canvas/Ok");
    SceneObject& caption = f.Get("Canvas/Ok/Caption");
    EXPECT_EQ(RectTransform::CanvasPosition(ok), Fixture::kOk);
    ok.GetComponent<RectTransform>()->SetPivot({0, 0});
    EXPECT_EQ(RectTransform::CanvasPosition(ok), Fixture::kOk);  // the pivot stays where it is put
    // Under a scaled parent a local step counts twice on the canvas.
    ok.GetTransform().SetLocalScale({2, 2, 1});
    const glm::vec2 target{100, 40};
    caption.GetComponent<RectTransform>()->SetLocalPosition(RectTransform::CanvasToLocal(caption, target));
    EXPECT_NEAR(RectTransform::CanvasPosition(caption).x, target.x, 1e-3f);
    EXPECT_NEAR(RectTransform::CanvasPosition(caption).y, target.y, 1e-3f);
    // An object without a rectangle moves with its local position alike.
    SceneObject& marker = ok.CreateChild("Marker");
    marker.GetTransform().SetLocalPosition(
        glm::vec3(RectTransform::CanvasToLocal(marker, target), 0.0f));
    EXPECT_NEAR(RectTransform::CanvasPosition(marker).x, target.x, 1e-3f);
    EXPECT_NEAR(RectTransform::CanvasPosition(marker).y, target.y, 1e-3f);
}
