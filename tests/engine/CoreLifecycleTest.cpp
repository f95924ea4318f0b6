/*
 * Builds small scenes in a headless driver, runs them frame by frame and checks when the engine
 * calls each step of a component's life. Recorder components write their steps to one shared log,
 * which the fixture empties before each test and Steps() filters by step name; Counter only counts
 * its updates. The tests go from the order of creation and start, through switching objects and
 * components on and off, to deferred destruction and lookups. In the last ones components destroy
 * or create objects from inside their own steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessDriver.h"
#include "engine/core/SceneManager.h"

using engine::Component;
using engine::Ref;
using engine::Scene;
using engine::SceneObject;

namespace {
// Shared by all recorders, so its order is the order of steps across objects and not just within
// one.
std::vector<std::string> g_log;

// Writes each step it receives as "<object>:<step>".
class Recorder : public Component {
protected:
    void Note(const char* step) { g_log.push_back(Object().Name() + ":" + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
// Lower numbers run first, so this one comes before MiddleRecorder, and both come before recorders
// that keep the default order.
class EarlyRecorder : public Recorder {
    int ExecutionOrder() const override { return -2; }
};
class MiddleRecorder : public Recorder {
    int ExecutionOrder() const override { return -1; }
};

// Counts per-frame steps without writing to the log.
class Counter : public Component {
public:
    int updates = 0;

protected:
    void OnUpdate() override { ++updates; }
};

// Gives the names of the objects that logged the step, in log order: "child:enable" with "enable"
// keeps the first 12 - 6 - 1 = 5 characters, "child". Only the end of a line is compared, which
// works as long as no step's name ends in another's. The size check keeps the subtraction from
// going below zero.
std::vector<std::string> Steps(const std::string& step) {
    std::vector<std::string> found;
    for (const auto& line : g_log)
        if (line.size() > step.size() && line.compare(line.size() - step.size(), step.size(), step) == 0)
            found.push_back(line.substr(0, line.size() - step.size() - 1));
    return found;
}

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    HeadlessDriver driver;
};
}  // namespace

TEST_F(Lifecycle, CreationStepsRunInExecutionOrderBeforeAnyStartStep) {
    // The objects are made in an order other than the one expected, so only the execution order
    // can put "master" and "player" first. "plain" and "second" share the same order and stay as
    // they were created.
    driver.OpenBuilt("S", [](Scene& s) {
        s.CreateObject("plain").AddComponent<Recorder>();
        s.CreateObject("player").AddComponent<MiddleRecorder>();
        s.CreateObject("master").AddComponent<EarlyRecorder>();
        s.CreateObject("second").AddComponent<Recorder>();
    });
    // Opening the scene does not start anything; start steps wait for the first frame.
    EXPECT_TRUE(Steps("start").empty());
    driver.RunFrames(2);
    const std::vector<std::string> order{"master", "player", "plain", "second"};
    EXPECT_EQ(Steps("create"), order);
    EXPECT_EQ(Steps("start"), order);
    // Four recorders over two frames make 8, so a component is updated in the same frame in which
    // it starts.
    EXPECT_EQ(Steps("update").size(), 8u);
    // Every creation step comes before the first start step.
    std::size_t lastCreate = 0, firstStart = g_log.size();
    // firstStart begins at the log's size, which stands for "none found yet", so only the first
    // start line sets it.
    for (std::size_t i = 0; i < g_log.size(); ++i) {
        if (g_log[i].ends_with(":create")) lastCreate = i;
        if (g_log[i].ends_with(":start") && firstStart == g_log.size()) firstStart = i;
    }
    EXPECT_LT(lastCreate, firstStart);
}

TEST_F(Lifecycle, InactiveObjectsNeverUpdateAndCreateOnFirstActivation) {
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
    driver.OpenBuilt("S", [&](Scene& s) {
        parent = &s.CreateObject("parent");
        child = &parent->CreateChild("child");
        child->AddComponent<Recorder>();
        // Inside the builder AddComponent does not run the create step yet. Switching the parent
        // off here is therefore early enough to hold back the child's creation.
        parent->SetActive(false);
    });
    driver.RunFrames(3);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays on. It is inactive only because of its parent, so activating the
    // parent is enough to bring it to life.
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    // Both steps run inside SetActive, before any frame, while start waits for the next frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"child:create", "child:enable"}));
    driver.RunFrames(1);
    EXPECT_EQ(Steps("start").size(), 1u);
    EXPECT_EQ(Steps("update").size(), 1u);

    parent->SetActive(false);
    driver.RunFrames(3);
    EXPECT_EQ(Steps("update").size(), 1u);
    EXPECT_EQ(Steps("disable").size(), 1u);

    // Reactivation neither creates nor starts again.
    parent->SetActive(true);
    driver.RunFrames(1);
    EXPECT_EQ(Steps("create").size(), 1u);
    EXPECT_EQ(Steps("start").size(), 1u);
    EXPECT_EQ(Steps("update").size(), 2u);
}

TEST_F(Lifecycle, DisabledComponentsSkipStartAndUpdateUntilEnabled) {
    Counter* counter = nullptr;
    driver.OpenBuilt("S", [&](Scene& s) {
        counter = &s.CreateObject("o").AddComponent<Counter>();
        // Unlike an inactive object, a disabled component still gets its create step; only start
        // and update are held back.
        counter->SetEnabled(false);
    });
    driver.RunFrames(2);
    EXPECT_TRUE(counter->IsCreated());
    EXPECT_FALSE(counter->IsStarted());
    EXPECT_EQ(counter->updates, 0);
    counter->SetEnabled(true);
    driver.RunFrames(2);
    EXPECT_TRUE(counter->IsStarted());
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(Lifecycle, ComponentsAddedAtRunTimeCreateAtOnceAndStartNextFrame) {
    SceneObject* o = nullptr;
    driver.OpenBuilt("S", [&](Scene& s) { o = &s.CreateObject("o"); });
    driver.RunFrames(1);
    // The scene is already running, so create and enable run within this call, other than in a
    // builder.
    o->AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"o:create", "o:enable"}));
    driver.RunFrames(1);
    EXPECT_EQ(Steps("start").size(), 1u);
    EXPECT_EQ(Steps("update").size(), 1u);
}

namespace {
// Destroys its target in its first per-frame step and checks the target is still there.
class Destroyer : public Component {
public:
    Ref<SceneObject> target;
    bool stillThereAfterDestroy = false;

protected:
    void OnUpdate() override {
        // The reference reads as none once the target is gone, so later frames do nothing.
        if (!target) return;
        // Destroy only marks the object, so the reference read on the next line still finds it.
        target->Destroy();
        stillThereAfterDestroy = static_cast<bool>(target);
    }
};
}  // namespace

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndHeldReferencesReadNone) {
    Destroyer* destroyer = nullptr;
    Ref<SceneObject> victim;
    Ref<Recorder> victimChildPart;
    Ref<Component> loose;
    SceneObject* keeper = nullptr;
    driver.OpenBuilt("S", [&](Scene& s) {
        destroyer = &s.CreateObject("destroyer").AddComponent<Destroyer>();
        SceneObject& v = s.CreateObject("victim");
        victim = &v;
        // The recorder sits on a child of the victim, so its "destroy" entry shows that
        // destruction goes down to the children.
        victimChildPart = &v.CreateChild("part").AddComponent<Recorder>();
        keeper = &s.CreateObject("keeper");
        loose = &keeper->AddComponent<Counter>();
    });
    destroyer->target = victim;
    driver.RunFrames(1);
    EXPECT_TRUE(destroyer->stillThereAfterDestroy);
    EXPECT_TRUE(victim == nullptr);
    EXPECT_FALSE(victimChildPart);
    EXPECT_EQ(Steps("destroy"), std::vector<std::string>{"part"});
    EXPECT_EQ(driver.Find("victim"), nullptr);

    // Destroying a component leaves its object.
    loose->Destroy();
    // Destruction has two stages: lookups skip the component at once, while a held reference stays
    // valid until the frame ends.
    EXPECT_EQ(keeper->GetComponent<Counter>(), nullptr);  // already gone from lookups
    EXPECT_TRUE(loose);
    driver.RunFrames(1);
    EXPECT_FALSE(loose);
    EXPECT_EQ(driver.Find("keeper"), keeper);
    EXPECT_EQ(keeper->ComponentCount(), 0u);
}

TEST_F(Lifecycle, FindsComponentsOfATypeOnActiveObjectsDepthFirst) {
    driver.OpenBuilt("S", [&](Scene& s) {
        SceneObject& root = s.CreateObject("root");
        SceneObject& a = root.CreateChild("a");
        a.AddComponent<Counter>();
        a.CreateChild("a1").AddComponent<Counter>();
        SceneObject& b = root.CreateChild("b");
        b.AddComponent<Counter>();
        b.SetActive(false);
        root.CreateChild("c").AddComponent<Counter>();
    });
    SceneObject* root = driver.Find("root");
    auto names = [](const std::vector<Counter*>& found) {
        std::vector<std::string> n;
        for (auto* c : found) n.push_back(c->Object().Name());
        return n;
    };
    // By default the inactive "b" is left out; the next line passes true and gets it too, in its
    // place between "a1" and "c".
    EXPECT_EQ(names(root->GetComponentsInChildren<Counter>()), (std::vector<std::string>{"a", "a1", "c"}));
    EXPECT_EQ(names(root->GetComponentsInChildren<Counter>(true)), (std::vector<std::string>{"a", "a1", "b", "c"}));
    EXPECT_EQ(driver.Scenes().FindObjectOfType<Counter>(), driver.Get<Counter>("root/a"));
    // With "a" off, "a1" is inactive too, and "b" was off from the start, which leaves "c" as the
    // only counter to find.
    driver.Find("root/a")->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Counter>(), driver.Get<Counter>("root/c"));
    // Finding by path also reaches inactive objects: "a1" is found although its parent was just
    // switched off.
    EXPECT_EQ(driver.Find("root/a/a1")->Path(), "root/a/a1");
    EXPECT_EQ(driver.Find("root/x"), nullptr);
}

namespace {
// In its destroy step it destroys another object, adds to its own dying object and makes a
// new object in its scene.
class Messy : public Component {
public:
    Ref<SceneObject> other;
    // One count for all instances, the orphans included.
    static inline int destroyed = 0;

protected:
    void OnDestroy() override {
        ++destroyed;
        // In the test the two objects point at each other, so this also asks for the destruction
        // of one that is already being destroyed, and that must not go round in circles.
        if (other) other->Destroy();
        Object().CreateChild("late").AddComponent<Counter>();
        // The orphan carries the same component and makes another orphan when it is destroyed.
        // Clearing a scene must therefore not go on until no object is left, as it would never
        // finish.
        Object().OwnerScene().CreateObject("orphan").AddComponent<Messy>();
    }
};
}  // namespace

TEST_F(Lifecycle, DestroyStepsThatDestroyAndMakeMoreAreSafe) {
    driver.Register("Next", [](Scene& s) { s.CreateObject("next").AddComponent<Counter>(); });
    driver.OpenBuilt("S", [&](Scene& s) {
        auto& a = s.CreateObject("a").AddComponent<Messy>();
        auto& b = s.CreateObject("b").AddComponent<Messy>();
        a.other = &b.Object();
        b.other = &a.Object();
    });
    Messy::destroyed = 0;
    driver.Find("a")->Destroy();
    // One frame is enough for both: "b" is marked only during the destroy step of "a", yet it is
    // gone by the end of the same frame.
    driver.RunFrames(1);
    EXPECT_EQ(driver.Find("a"), nullptr);
    EXPECT_EQ(driver.Find("b"), nullptr);
    EXPECT_GE(Messy::destroyed, 2);
    driver.Scenes().LoadScene("Next");
    driver.RunFrames(2);
    // Two updates in two frames: the new scene runs from the first frame after the load request.
    EXPECT_EQ(driver.Get<Counter>("next")->updates, 2);
    // Orphans made while the old scene is cleared must not turn up in the new one.
    EXPECT_EQ(driver.Find("orphan"), nullptr);
}
