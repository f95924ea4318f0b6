// The main loop's hooks around each step and each drawn frame, and its pace.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "support/HeadlessDriver.h"
#include "engine/core/LoadOperation.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {
struct KeySeen : Component {
    std::vector<std::int64_t> frames;
    void OnUpdate() override {
        if (Input::GetKeyDown(Key::Escape)) frames.push_back(FrameCount());
    }
};

// Starts a background load of "Next" when the scene starts; lets it replace the scene or
// holds it back.
struct Loader : Component {
    bool allow = true;
    void OnStart() override { Scenes().LoadSceneInBackground("Next")->AllowActivation(allow); }
};
}  // namespace

TEST(MainLoop, TheStepHookFeedsInputIntoThatStepAndTheDrawHookFollowsEachDrawnFrame) {
    HeadlessDriver driver;
    driver.OpenBuilt("Loop", [](Scene& scene) { scene.CreateObject("Seen").AddComponent<KeySeen>(); });
    std::vector<std::int64_t> stepHook, drawHook;
    MainLoop loop(driver.Scenes(), driver.Backend());
    loop.BeforeEachStep([&] {
        stepHook.push_back(driver.Scenes().GetClock().FrameCount());
        if (stepHook.size() == 3) {
            Input::SetKey(Key::Escape, true);
            Input::SetKey(Key::Escape, false);
        }
    });
    loop.AfterEachDraw([&] { drawHook.push_back(driver.Backend().FramesDrawn()); });
    EXPECT_EQ(loop.Run(4), 4);
    EXPECT_EQ(stepHook, (std::vector<std::int64_t>{0, 1, 2, 3}));  // before each step
    EXPECT_EQ(drawHook, (std::vector<std::int64_t>{1, 2, 3, 4}));  // after each draw
    EXPECT_EQ(driver.Get<KeySeen>("Seen")->frames, std::vector<std::int64_t>{3});
}

TEST(MainLoop, AHeadlessRunKeepsRealTimeOnlyWhenAskedTo) {
    HeadlessDriver driver;
    driver.OpenBuilt("Empty", [](Scene&) {});
    using clock = std::chrono::steady_clock;
    auto timed = [&](bool realTime) {
        driver.Backend().KeepRealTime(realTime);
        const auto start = clock::now();
        MainLoop(driver.Scenes(), driver.Backend()).Run(12);
        return std::chrono::duration<double>(clock::now() - start).count();
    };
    // Twelve steps at 60 a second: the last one starts 11/60 s after the first.
    EXPECT_GE(timed(true), 0.17);
    EXPECT_LT(timed(false), 0.17);
}

TEST(MainLoop, FramesWaitingForABackgroundLoadFollowEachOtherAtOnceUntilTheLoadIsHeldTooLong) {
    HeadlessDriver driver;
    driver.Scenes().Register("Next", [](Scene&) {});
    driver.Scenes().SetBackgroundLoadFrames(20);
    driver.Backend().KeepRealTime(true);
    using clock = std::chrono::steady_clock;
    auto timed = [&](bool allow, std::int64_t frames) {
        driver.OpenBuilt("Loading", [allow](Scene& scene) { scene.CreateObject("Loader").AddComponent<Loader>().allow = allow; });
        const auto start = clock::now();
        MainLoop(driver.Scenes(), driver.Backend()).Run(frames);
        return std::chrono::duration<double>(clock::now() - start).count();
    };
    // Twenty loading frames and the first of the next scene: paced, they would take 20/60 s.
    EXPECT_LT(timed(true, 21), 0.2);
    EXPECT_EQ(driver.Scenes().ActiveScene()->Name(), "Next");
    // A load held back by its owner is paced again after half a second's worth of frames:
    // the twelve frames after those start 11/60 s apart.
    EXPECT_GE(timed(false, 30 + 12), 0.17);
}
