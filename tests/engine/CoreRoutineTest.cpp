/*
 * Checks when routines and delayed calls run and what ends them, measured in frames of a headless
 * driver. The fixture opens a scene with one host and runs one frame, so a test begins at frame
 * count 1 and game time 1/60 s. The tests start routines or queue calls on the host, run more
 * frames, and compare what was recorded. The expected frame numbers all build on that first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using engine::Component;
using engine::Ref;
using engine::Routine;
using engine::Scene;

namespace {
class Host : public Component {};

// A routine that notes the frame of each step and finishes after `steps` steps.
class Steps : public Routine {
public:
    // Keeps references to the frame list and the owner, so both must outlive the routine.
    Steps(std::vector<std::int64_t>& frames, const Component& owner, int steps)
        : frames_(frames), owner_(owner), left_(steps) {}
    bool Step() override {
        frames_.push_back(owner_.FrameCount());
        // With three steps the counter goes 2, 1, 0, and the third call returns false.
        return --left_ > 0;
    }

private:
    std::vector<std::int64_t>& frames_;
    const Component& owner_;
    int left_;
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        driver.OpenBuilt("S", [&](Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
        driver.RunFrames(1);
    }
    HeadlessDriver driver;
    Host* host = nullptr;
    std::vector<std::int64_t> frames;
};
}  // namespace

TEST_F(Routines, FirstStepRunsAtOnceThenOncePerFrameUntilFinished) {
    Ref<Routine> r = host->StartRoutine(std::make_unique<Steps>(frames, *host, 3));
    // The first step has already run inside StartRoutine, still in frame 1.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(r);
    driver.RunFrames(4);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_FALSE(r);

    // A routine done in its first step is never resumed.
    Ref<Routine> once = host->StartRoutine(std::make_unique<Steps>(frames, *host, 1));
    EXPECT_FALSE(once);
}

TEST_F(Routines, EndWithTheirComponentItsObjectsActivityOrAStop) {
    auto* other = &host->Object().AddComponent<Host>();
    Ref<Routine> a = host->StartRoutine([] { return true; });
    Ref<Routine> b = other->StartRoutine([] { return true; });
    Ref<Routine> c = other->StartRoutine([] { return true; });
    other->StopRoutine(c);
    EXPECT_FALSE(c);
    // Ends b but not a, although both components sit on the same object.
    other->Destroy();
    driver.RunFrames(1);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);

    // A disabled component keeps its routines; an inactive object ends them.
    host->SetEnabled(false);
    driver.RunFrames(1);
    EXPECT_TRUE(a);
    host->Object().SetActive(false);
    driver.RunFrames(1);
    EXPECT_FALSE(a);
}

TEST_F(Routines, ARoutineMayStopItselfOrStartAnother) {
    int inner = 0;
    Ref<Routine> self;
    // The lambda captures self by reference because self is assigned only after StartRoutine
    // returns, and the first step runs before that. Waiting for frame 2 ensures self is set when
    // it is used.
    self = host->StartRoutine([&] {
        if (host->FrameCount() == 2) {
            host->StartRoutine([&] { return ++inner < 3; });
            host->StopRoutine(self);
        }
        // Asks to go on even after the stop, and the stop wins.
        return true;
    });
    driver.RunFrames(5);
    EXPECT_FALSE(self);
    // The inner routine steps at once in frame 2, then in frames 3 and 4.
    EXPECT_EQ(inner, 3);
}

TEST_F(Routines, DelayedCallsRunInTheFrameWhoseTimeReachesTheirDelay) {
    std::vector<std::string> calls;
    // Frame 1 has passed; game time is 1/60 s.
    host->Invoke("later", 0.1f, [&] { calls.push_back("later@" + std::to_string(host->FrameCount())); });
    // A zero delay does not run the call inside Invoke; it waits for the next frame.
    host->Invoke("now", 0.0f, [&] { calls.push_back("now@" + std::to_string(host->FrameCount())); });
    host->Invoke("cancelled", 0.05f, [&] { calls.push_back("cancelled"); });
    EXPECT_TRUE(host->IsInvoking("cancelled"));
    host->CancelInvoke("cancelled");
    EXPECT_FALSE(host->IsInvoking("cancelled"));
    driver.RunFrames(5);  // up to frame 6, time 0.1 s
    EXPECT_EQ(calls, (std::vector<std::string>{"now@2"}));
    driver.RunFrames(5);  // 1/60 s + 0.1 s is the time of frame 7
    EXPECT_EQ(calls, (std::vector<std::string>{"now@2", "later@7"}));
}

TEST_F(Routines, DelayedCallsByNameKeepTheirArgumentsAndDieWithTheComponent) {
    std::vector<std::string> played;
    host->DefineCall("Ping", [&] { played.push_back("ping"); });
    host->Invoke("Ping", 0.0f);
    // Two pending calls may share a name, and they run in the order they were queued.
    for (const char* name : {"a", "b"}) host->Invoke("PlayPending", 0.0f, [&played, name] { played.push_back(name); });
    driver.RunFrames(1);
    EXPECT_EQ(played, (std::vector<std::string>{"ping", "a", "b"}));

    std::vector<std::string> errors;
    // The old sink is put back before any frame runs, so the error has to be logged by Invoke
    // itself.
    auto old = engine::Log::SetSink([&](engine::LogLevel l, std::string_view m) {
        if (l == engine::LogLevel::Error) errors.emplace_back(m);
    });
    host->Invoke("Missing", 0.0f);
    engine::Log::SetSink(old);
    EXPECT_EQ(errors.size(), 1u);

    host->Invoke("Ping", 0.5f);
    host->Destroy();
    // Sixty frames are a full second, well past the 0.5 s delay, so an unchanged count means the
    // call was dropped.
    driver.RunFrames(60);
    EXPECT_EQ(played.size(), 3u);
}
