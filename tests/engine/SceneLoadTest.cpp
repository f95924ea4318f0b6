/*
 * Checks when a change of scene takes effect, what outlives it, and how a background load waits to
 * be activated. Small components act from inside the scenes: one asks for a load from a chosen
 * callback, one stays across loads, and one polls a load as it progresses. A request made during a
 * frame leaves the running scene whole until that frame ends, while one made by a test between
 * frames is carried out at once. The tests therefore step frames by hand and watch objects through
 * Ref, which turns false when its object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using engine::Component;
using engine::LoadOperation;
using engine::Ref;
using engine::Scene;
using engine::SceneObject;

namespace {
// Asks for another scene from the place a test chooses, then keeps working.
class Switcher : public Component {
public:
    enum class From { Update, DelayedCall, Routine, Create };
    From from = From::Update;
    std::string target;
    // Static so that a test can read it after the switcher has been destroyed with its scene. All
    // runs share it, so it must be cleared before each.
    static inline bool workedAfterRequest = false;

protected:
    void OnCreate() override {
        // The builders set the target after AddComponent returns, so this works only because the
        // creation step runs later than that.
        if (from == From::Create) Scenes().LoadScene(target);
    }
    void OnStart() override {
        if (from == From::DelayedCall) Invoke("go", 0.0f, [this] { Request(); });
        // A routine goes on while it returns true. Before frame 2 the first half gives true; then
        // the comma runs Request and yields false, which ends the routine after a single request.
        if (from == From::Routine) StartRoutine([this] { return FrameCount() < 2 || (Request(), false); });
    }
    void OnUpdate() override {
        // Compares for equality, so the request goes out in one frame only.
        if (from == From::Update && FrameCount() == 2) Request();
    }

private:
    void Request() {
        Scenes().LoadScene(target);
        // The scene is replaced only at the end of the frame.
        workedAfterRequest = Object().OwnerScene().Find(Object().Name()) == &Object();
    }
};

class Marker : public Component {};

void BuildTarget(Scene& s) { s.CreateObject("TargetRoot").AddComponent<Marker>(); }
}  // namespace

TEST(SceneLoad, ChangingSceneFromAnyCallbackTakesEffectAtTheEndOfTheFrame) {
    // Create is left out here because it acts while the scene is being set up; the next test
    // covers it.
    for (auto from : {Switcher::From::Update, Switcher::From::DelayedCall, Switcher::From::Routine}) {
        HeadlessDriver driver;
        driver.Register("Target", BuildTarget);
        Ref<Switcher> switcher;
        driver.OpenBuilt("Start", [&](Scene& s) {
            auto& sw = s.CreateObject("Switcher").AddComponent<Switcher>();
            sw.from = from;
            sw.target = "Target";
            switcher = &sw;
        });
        Switcher::workedAfterRequest = false;
        // The routine and the update ask in frame 2, so four frames leave room for the change and
        // for the new scene to run.
        driver.RunFrames(4);
        EXPECT_TRUE(Switcher::workedAfterRequest) << static_cast<int>(from);
        EXPECT_FALSE(switcher);
        EXPECT_EQ(driver.ActiveSceneName(), "Target");
        EXPECT_NE(driver.Get<Marker>("TargetRoot"), nullptr);
        EXPECT_EQ(driver.Find("Switcher"), nullptr);
    }
}

TEST(SceneLoad, ASceneAskingForAnotherWhileBeingBuiltIsFollowedByIt) {
    HeadlessDriver driver;
    driver.Register("Target", BuildTarget);
    driver.Register("Bounce", [](Scene& s) {
        auto& sw = s.CreateObject("Switcher").AddComponent<Switcher>();
        sw.from = Switcher::From::Create;
        sw.target = "Target";
    });
    EXPECT_TRUE(driver.Open("Bounce"));
    // No frame has run yet: Open itself returns with the second scene in place.
    EXPECT_EQ(driver.ActiveSceneName(), "Target");
    driver.RunFrames(2);
    EXPECT_NE(driver.Find("TargetRoot"), nullptr);

    // An object first activated between frames that asks in its creation step gets its
    // scene at the end of the next frame; the caller's objects stay valid till then.
    driver.OpenBuilt("Dormant", [](Scene& s) {
        SceneObject& o = s.CreateObject("Switcher");
        // Switched off before the component is added, which holds back the creation step until the
        // test activates the object.
        o.SetActive(false);
        auto& sw = o.AddComponent<Switcher>();
        sw.from = Switcher::From::Create;
        sw.target = "Target";
    });
    EXPECT_EQ(driver.ActiveSceneName(), "Dormant");
    driver.Find("Switcher")->SetActive(true);
    // The request has been made by now, but the old scene must still stand.
    EXPECT_EQ(driver.ActiveSceneName(), "Dormant");
    driver.RunFrames(1);
    EXPECT_EQ(driver.ActiveSceneName(), "Target");
    EXPECT_EQ(driver.Find("Switcher"), nullptr);
}

TEST(SceneLoad, UnknownSceneIsLoggedAndChangesNothing) {
    HeadlessDriver driver;
    driver.Register("Target", BuildTarget);
    ASSERT_TRUE(driver.Open("Target"));
    std::vector<std::string> errors;
    auto old = engine::Log::SetSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    EXPECT_FALSE(driver.Scenes().LoadScene("Nowhere"));
    EXPECT_EQ(driver.Scenes().LoadSceneInBackground("Nowhere"), nullptr);
    // Restored before the checks, as the sink writes into a local vector.
    engine::Log::SetSink(old);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(driver.ActiveSceneName(), "Target");
}

namespace {
// Stays across loads and counts its per-frame steps.
class Keeper : public Component {
public:
    int updates = 0;

protected:
    // Asked for on the child "Sound", yet its parent "Managers" stays too: the full path is still
    // found after the load.
    void OnCreate() override { Object().KeepAcrossLoads(); }
    void OnUpdate() override { ++updates; }
};
}  // namespace

TEST(SceneLoad, ObjectsKeptAcrossLoadsSurviveAndTheRestIsDestroyed) {
    HeadlessDriver driver;
    driver.Register("Target", BuildTarget);
    driver.Register("First", [](Scene& s) {
        s.CreateObject("Managers").CreateChild("Sound").AddComponent<Keeper>();
        s.CreateObject("Local").AddComponent<Marker>();
    });
    ASSERT_TRUE(driver.Open("First"));
    Ref<Keeper> keeper = driver.Get<Keeper>("Managers/Sound");
    Ref<Marker> local = driver.Get<Marker>("Local");
    driver.RunFrames(1);
    ASSERT_TRUE(driver.Scenes().LoadScene("Target"));
    // No frame has run since LoadScene, so the old scene's objects went during the call itself.
    EXPECT_FALSE(local);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(driver.Scenes().FindObjectOfType<Keeper>(), keeper.Get());
    driver.RunFrames(2);
    // One update before the load and two after it: the component carries on with its count instead
    // of starting anew.
    EXPECT_EQ(keeper->updates, 3);
    EXPECT_EQ(driver.Find("Managers/Sound"), &keeper->Object());
}

namespace {
// Loads a scene in the background the way a loading screen does: each frame it checks the
// progress and allows activation once the load holds at 0.9.
class Loader : public Component {
public:
    // Shared, so a test that copies it can still read the progress after this component has gone
    // with its scene.
    std::shared_ptr<LoadOperation> op;
    std::vector<double> seen;
    // Set to false, the routine keeps polling and leaves the activation to the test.
    bool allow = true;

protected:
    void OnStart() override {
        op = Scenes().LoadSceneInBackground("Target");
        // Returning true asks for another step. Once the load is ready, the routine either allows
        // activation and ends, or records 0.9 again on each further step.
        StartRoutine([this] {
            seen.push_back(op->Progress());
            if (op->Progress() < 0.9) return true;
            if (allow) op->AllowActivation();
            return !allow;
        });
    }
};
}  // namespace

TEST(SceneLoad, BackgroundLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    HeadlessDriver driver;
    driver.Register("Target", BuildTarget);
    // Over three frames the progress climbs to 0.9 in steps of 0.3, so the second value seen is
    // 0.3.
    driver.Scenes().SetBackgroundLoadFrames(3);
    Loader* loader = nullptr;
    driver.OpenBuilt("Loading", [&](Scene& s) {
        loader = &s.CreateObject("Loader").AddComponent<Loader>();
        loader->allow = false;
    });
    driver.RunFrames(10);
    // Copied out because the loader is destroyed when the new scene takes over, and the pointer to
    // it must not be used after that.
    auto op = loader->op;
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(loader->seen.front(), 0.0, 1e-9);
    EXPECT_NEAR(loader->seen[1], 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(op->Progress(), 0.9);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(driver.ActiveSceneName(), "Loading");

    op->AllowActivation();
    driver.RunFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_DOUBLE_EQ(op->Progress(), 1.0);
    EXPECT_EQ(driver.ActiveSceneName(), "Target");
}

TEST(SceneLoad, ALoadReadyWithinAFrameActivatesOnTheRoutinesFirstStep) {
    HeadlessDriver driver;
    driver.Register("Target", BuildTarget);
    // With no frames to wait, the first step already reads 0.9 and allows activation, so a single
    // frame is enough to change scene.
    driver.Scenes().SetBackgroundLoadFrames(0);
    Loader* loader = nullptr;
    driver.OpenBuilt("Loading", [&](Scene& s) { loader = &s.CreateObject("Loader").AddComponent<Loader>(); });
    driver.RunFrames(1);
    EXPECT_EQ(driver.ActiveSceneName(), "Target");
}

TEST(SceneLoad, TheCurrentManagerIsTheLatestOneStillAliveWhateverOrderTheyEnd) {
    // Whatever was current before the test, possibly nothing, is what must come back at the end.
    engine::SceneManager* before = engine::SceneManager::Current();
    auto first = std::make_unique<engine::SceneManager>();
    auto second = std::make_unique<engine::SceneManager>();
    EXPECT_EQ(engine::SceneManager::Current(), second.get());
    // Ending a manager that is not the current one must leave the current one alone.
    first.reset();
    EXPECT_EQ(engine::SceneManager::Current(), second.get());
    second.reset();
    EXPECT_EQ(engine::SceneManager::Current(), before);  // not the first one, which has ended
}
