// Animators run by frames headless: triggers, booleans, key frames and end callbacks.
#include <gtest/gtest.h>

#include "support/HeadlessDriver.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// A banner: idle, then "act" slides it from x = 960 to 0 over 0.5 s (30 frames) and fades
// it in, with an event at the end; a boolean "Disabled" dims it while true.
struct Banner {
    HeadlessDriver driver;
    // Both pointers are set inside the builder and refer to components that belong to the driver's
    // scene, so they are good only while that scene is open.
    Animator* animator = nullptr;
    Image* image = nullptr;
    std::vector<std::string> log;

    Banner() {
        driver.OpenBuilt("Anim", [this](Scene& scene) {
            SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            SceneObject& banner = canvas.CreateChild("Banner");
            banner.AddComponent<RectTransform>(glm::vec2(300, 80));
            image = &banner.AddComponent<Image>();
            auto slide = std::make_shared<AnimationClip>("slide");
            // The two tracks end at different times: alpha is full at 0.25 s, when x is only
            // halfway, at 480. The last position key at 0.5 s gives the clip its length.
            slide->Track(AnimProperty::PositionX, {{0.0f, 960.0f}, {0.5f, 0.0f}})
                .Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.25f, 1.0f}})
                .Event(0.5f, "done");
            auto dim = std::make_shared<AnimationClip>("dim", 1.0f);
            dim->Track(AnimProperty::Alpha, {{0.0f, 0.3f}});
            animator = &banner.AddComponent<Animator>();
            animator->AddState("idle").AddState("slide", slide).AddState("dim", dim);
            animator->OnTrigger("act", "slide").AfterEnd("slide", "idle");
            // The rule for false names "dim" as the state it leaves. Without that, a boolean that
            // is simply not set could pull a running slide back to idle.
            animator->OnBool("Disabled", true, "dim").OnBool("Disabled", false, "idle", "dim");
            // The entry holds the frame number, so a test can tell in which frame the event came
            // and not only that it came.
            animator->SetEventHandler("done", [this] { log.push_back("event@" + std::to_string(driver.Scenes().GetClock().FrameCount())); });
            animator->OnClipEnd([this](const std::string& clip) { log.push_back("end " + clip); });
        });
        // One frame passes before any test acts, so the tests count their frames from a scene that
        // is already running.
        driver.RunFrames(1);
    }
    float X() { return animator->Object().GetTransform().LocalPosition().x; }
};

}  // namespace

TEST(AnimatorHeadless, TriggerPlaysTheClipByFramesAndCallsBackOnceAtItsEnd) {
    Banner b;
    b.animator->SetTrigger("act");
    // Read before the first frame of the slide, so the clip's frame n is the clock's start + n.
    const auto start = b.driver.Scenes().GetClock().FrameCount();
    b.driver.RunFrames(15);
    EXPECT_EQ(b.animator->CurrentState(), "slide");
    EXPECT_FALSE(b.animator->IsTriggerSet("act"));  // used up by the transition
    EXPECT_NEAR(b.X(), 480.0f, 0.01f);
    EXPECT_FLOAT_EQ(b.image->color.a, 1.0f);
    EXPECT_TRUE(b.log.empty());

    b.driver.RunFrames(15);  // the 30th frame of the clip reaches 0.5 s
    EXPECT_FLOAT_EQ(b.X(), 0.0f);
    ASSERT_EQ(b.log.size(), 2u);
    // The event and the end callback fall in the same frame, the event first.
    EXPECT_EQ(b.log[0], "event@" + std::to_string(start + 30));
    EXPECT_EQ(b.log[1], "end slide");

    // Further frames add nothing to the log: the clip does not loop, and AfterEnd has moved the
    // animator on to idle.
    b.driver.RunFrames(5);
    EXPECT_EQ(b.animator->CurrentState(), "idle");
    EXPECT_EQ(b.log.size(), 2u);
}

TEST(AnimatorHeadless, RetriggerRestartsAndBooleansSwitchStates) {
    Banner b;
    b.animator->SetTrigger("act");
    b.driver.RunFrames(10);
    b.animator->SetTrigger("act");  // from any state, itself included
    b.driver.RunFrames(1);
    // One frame into the restarted clip, x is 960 - 32 = 928. Had the second trigger been ignored,
    // this would be frame 11, with x at 608.
    EXPECT_NEAR(b.X(), 960.0f - 960.0f / 30.0f, 0.01f);

    b.animator->SetBool("Disabled", true);
    b.driver.RunFrames(1);
    EXPECT_EQ(b.animator->CurrentState(), "dim");
    EXPECT_FLOAT_EQ(b.image->color.a, 0.3f);
    b.driver.RunFrames(3);  // a true boolean does not restart the state each frame
    EXPECT_EQ(b.animator->CurrentState(), "dim");
    b.animator->SetBool("Disabled", false);
    b.driver.RunFrames(1);
    EXPECT_EQ(b.animator->CurrentState(), "idle");
    EXPECT_TRUE(b.log.empty());  // the slide was left before its end
}

TEST(AnimatorHeadless, ACallbackThatSwitchesTheObjectOffIsSafeAndItRestartsWhenOn) {
    Banner b;
    // The object is switched off from inside the animator's own frame work, so the animator has to
    // cope with its object going inactive during the callback.
    b.animator->OnClipEnd([&b](const std::string&) { b.animator->Object().SetActive(false); });
    b.animator->SetTrigger("act");
    // The clip ends at frame 30, and the ten frames left over run with the object switched off.
    b.driver.RunFrames(40);
    EXPECT_FALSE(b.animator->Object().ActiveSelf());
    b.animator->Object().SetActive(true);
    // No frame runs between the activation and this check, so the state must already be idle when
    // SetActive returns.
    EXPECT_EQ(b.animator->CurrentState(), "idle");
}

TEST(AnimatorHeadless, ATriggerSetInAFramesStepActsInThatFrame) {
    Banner b;
    // Sets the trigger from an update step, once only: it clears its target afterwards, since a
    // trigger in each frame would restart the slide over and over.
    struct Setter : Component {
        Animator* target = nullptr;
        void OnUpdate() override {
            if (target) target->SetTrigger("act");
            target = nullptr;
        }
    };
    auto& setter = b.driver.Find("Canvas")->AddComponent<Setter>();
    setter.target = b.animator;
    b.driver.RunFrames(1);
    EXPECT_EQ(b.animator->CurrentState(), "slide");
    // The slide has moved by one frame's share already, so animators advance after the update
    // steps of the same frame. If they ran before them, the state would still be idle here.
    EXPECT_NEAR(b.X(), 960.0f - 960.0f / 30.0f, 0.01f);
}
