// The accessor of the one-of-a-kind managers: what it finds, what it says when there is
// nothing, and how a second copy steps aside.
#include <gtest/gtest.h>

#include "LoadingTestWorld.h"
#include "core/services/SceneSingleton.h"

namespace {

// The smallest possible manager: it claims its place, counts the claim and keeps its object across
// loads.
class Keeper : public SceneSingleton<Keeper> {
public:
    int creations = 0;

protected:
    void OnCreate() override {
        // The claim comes first. A second copy gets false and returns before it counts itself or
        // keeps its object, so that object stays in the scene it was built in.
        if (!ClaimSingleton()) return;
        ++creations;
        Object().KeepAcrossLoads();
    }
};

void KeeperScene(engine::Scene& scene) {
    engine::SceneObject& o = scene.CreateObject("Keeper");
    o.AddComponent<Keeper>();
    // The child lets a test tell a removed component from a removed object.
    o.CreateChild("Child");
}

}  // namespace

TEST(SceneSingleton, NoObjectIsLoggedAsTheTypeNameFollowedByIsNothing) {
    LoadingTestWorld world;
    world.driver.OpenBuilt("Empty", [](engine::Scene&) {});
    EXPECT_EQ(Keeper::It(), nullptr);
    // The type name and "is nothing" are joined without a space, and the text has to match exactly
    // that.
    EXPECT_TRUE(world.Logged("(anonymous namespace)::Keeperis nothing")) << (world.logs.empty() ? "" : world.logs[0]);
    world.logs.clear();
    // Find gives the same null answer as It, but without a log line; the log is emptied first to
    // show it.
    EXPECT_EQ(Keeper::Find(), nullptr);
    EXPECT_TRUE(world.logs.empty());
}

TEST(SceneSingleton, ASecondCopyRemovesOnlyItsComponentAndTheFirstStaysFound) {
    LoadingTestWorld world;
    world.driver.Register("KeeperScene", KeeperScene);
    world.driver.Open("KeeperScene");
    Keeper* first = Keeper::It();
    ASSERT_NE(first, nullptr);

    // The first Keeper survived this load, so the scene's builder now makes a second one beside
    // it.
    world.driver.Open("KeeperScene");
    // One frame lets the removal of the copy's component take effect before the counts are read.
    world.driver.RunFrames(1);
    EXPECT_EQ(Keeper::It(), first);
    EXPECT_EQ(first->creations, 1);
    EXPECT_EQ(world.driver.Scenes().FindObjectsOfType<Keeper>().size(), 1u);
    // The copy's object and its children stay in the new scene, without the component.
    engine::SceneObject* copy = world.driver.Scenes().ActiveScene()->Find("Keeper");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ComponentCount(), 0u);
    EXPECT_NE(copy->Find("Child"), nullptr);
}

TEST(SceneSingleton, AFoundObjectThatTheEngineDestroyedCountsAsNone) {
    LoadingTestWorld world;
    world.driver.Register("KeeperScene", KeeperScene);
    world.driver.Open("KeeperScene");
    Keeper* first = Keeper::It();
    ASSERT_NE(first, nullptr);
    first->Object().Destroy();
    // Destroy is given a frame to be carried out before the lookup is tried.
    world.driver.RunFrames(1);
    EXPECT_EQ(Keeper::Find(), nullptr);

    world.driver.Open("KeeperScene");
    Keeper* second = Keeper::It();
    ASSERT_NE(second, nullptr);
    // The place was free again, so the new object's claim succeeded, and its own counter went from
    // 0 to 1.
    EXPECT_EQ(second->creations, 1);
}
