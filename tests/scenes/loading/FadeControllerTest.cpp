// Screen fades counted in frames: how many frames each length takes with single-precision
// steps, the one call at the end, and the cover left behind.
#include <gtest/gtest.h>

#include "LoadingTestWorld.h"
#include "core/services/FadeController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// A scene with a stretched cover image and the fader on the same object. The image starts switched
// off and with a colour of its own, so that a test can tell what the fade itself changed.
struct FadeWorld {
    LoadingTestWorld world;
    FadeController* fader = nullptr;
    engine::Image* cover = nullptr;

    explicit FadeWorld(engine::Color ownColour = engine::Color{0.2f, 0.3f, 0.4f, 0.0f}) {
        world.driver.OpenBuilt("Fades", [&](engine::Scene& scene) {
            engine::SceneObject& o = scene.CreateObject("Fade");
            o.AddComponent<engine::RectTransform>(glm::vec2{0.0f, 0.0f}).SetStretch(true);
            auto& image = o.AddComponent<engine::Image>();
            image.color = ownColour;
            image.SetEnabled(false);
            o.AddComponent<FadeController>();
        });
        fader = FadeController::It();
        cover = world.driver.Get<engine::Image>("Fade");
    }

    // Frames until the callback ran (the frame in which it ran), or -1.
    int FramesUntilCalled(int& calls, int limit = 200) {
        // The count must be 0 on entry, or the first frame is reported whatever the fade does.
        for (int frame = 1; frame <= limit; ++frame) {
            world.driver.RunFrames(1);
            if (calls > 0) return frame;
        }
        return -1;
    }
};

}  // namespace

TEST(FadeController, FadesEndOnTheFrameThatSinglePrecisionStepsGive) {
    struct Case {
        float seconds;
        int frames;
    };
    // Each frame moves the opacity by (1/60) / seconds. Half a second takes exactly 30 steps, but
    // for 0.8 s the rounded sum is still short of the end after 48, so a 49th is needed; 1 s and 2
    // s likewise take one frame more than 60 and 120.
    for (const Case c : {Case{0.5f, 30}, Case{0.8f, 49}, Case{1.0f, 61}, Case{2.0f, 121}}) {
        for (const bool cover : {true, false}) {
            FadeWorld w;
            int calls = 0;
            if (cover) w.fader->SceneChangeFade([&] { ++calls; }, engine::Color::Black(), c.seconds);
            else w.fader->SceneStartFadeIn([&] { ++calls; }, engine::Color::Black(), c.seconds);
            EXPECT_EQ(w.FramesUntilCalled(calls), c.frames) << c.seconds << " s, " << (cover ? "cover" : "uncover");
            // Half a second more, in which a second call would show up.
            w.world.driver.RunFrames(30);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(w.fader->state, FadeState::WAIT);
            EXPECT_FALSE(w.fader->FadeOuting || w.fader->FadeIning);
        }
    }
}

TEST(FadeController, CoverStaysOnAfterCoveringAndIsSwitchedOffAfterUncovering) {
    FadeWorld w;
    int calls = 0;
    w.fader->SceneChangeFade([&] { ++calls; }, engine::Color::Black(), 0.5f);
    // The colour given shows until the first step; then the cover's own colour carries the opacity.
    EXPECT_EQ(w.cover->color, (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    w.world.driver.RunFrames(1);
    EXPECT_TRUE(w.cover->IsEnabled());
    EXPECT_FLOAT_EQ(w.cover->color.r, 0.2f);
    // One step of a 0.5 s fade: (1/60) / 0.5 = 1/30.
    EXPECT_FLOAT_EQ(w.cover->color.a, 1.0f / 30.0f);
    w.world.driver.RunFrames(40);
    EXPECT_TRUE(w.cover->IsEnabled());
    // Compared exactly, since the fade must end on full opacity and not on a rounded sum near it.
    EXPECT_EQ(w.cover->color.a, 1.0f);

    w.fader->SceneStartFadeIn([&] { ++calls; }, engine::Color::Black(), 2.0f);
    // Just the frames that a 2 s fade needs, so the cover must be off by the frame that ends it.
    w.world.driver.RunFrames(121);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(w.cover->IsEnabled());
    EXPECT_EQ(w.fader->alpha, 0.0f);
}

TEST(FadeController, ACallbackMayStartTheNextFadeAndEachEndsWithOneCall) {
    FadeWorld w;
    int covered = 0, uncovered = 0;
    w.fader->SceneChangeFade(
        [&] {
            ++covered;
            w.fader->SceneStartFadeIn([&] { ++uncovered; }, engine::Color::Black(), 0.5f);
        },
        engine::Color::Black(), 0.5f);
    // Exactly the length of the first fade: its callback runs in the last of these frames and has
    // already started the second.
    w.world.driver.RunFrames(30);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(w.fader->FadeIning);
    // The controller has to enter WAIT before it calls back; doing so afterwards would overwrite
    // the MAIN of the fade that the callback began.
    EXPECT_EQ(w.fader->state, FadeState::MAIN);
    w.world.driver.RunFrames(60);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(uncovered, 1);
    // One line of the log for each change of state.
    std::vector<std::string> changes;
    for (const auto& line : w.world.logs)
        if (line.starts_with("FadeController: ")) changes.push_back(line);
    // The first fade adds no line when it starts, so the list opens with its end.
    EXPECT_EQ(changes, (std::vector<std::string>{"FadeController: MAIN -> WAIT (covered)", "FadeController: WAIT -> MAIN",
                                                 "FadeController: MAIN -> WAIT (faded in)"}));
}

TEST(FadeController, WithoutACoverImageAFadeStillEndsAndCalls) {
    LoadingTestWorld world;
    world.driver.OpenBuilt("Bare", [](engine::Scene& scene) { scene.CreateObject("Fade").AddComponent<FadeController>(); });
    FadeController* fader = FadeController::It();
    ASSERT_NE(fader, nullptr);
    int calls = 0;
    // There is no image to draw on, yet the call must still come within the usual 30 frames, or
    // whatever waits for it would never go on.
    fader->SceneChangeFade([&] { ++calls; }, engine::Color::Black(), 0.5f);
    world.driver.RunFrames(30);
    EXPECT_EQ(calls, 1);
    // A length of no time ends at once instead of dividing by zero.
    fader->SceneStartFadeIn([&] { ++calls; }, engine::Color::Black(), 0.0f);
    world.driver.RunFrames(1);
    EXPECT_EQ(calls, 2);
}
