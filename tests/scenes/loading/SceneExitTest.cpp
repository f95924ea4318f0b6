// Leaving a scene through the fade: the closing step runs once the screen is covered, at once
// when the scene has no fader, and not at all when its component was destroyed during the fade.
#include <gtest/gtest.h>

#include "LoadingTestWorld.h"
#include "core/services/FadeController.h"
#include "core/services/SceneExit.h"

namespace {

class Leaver : public engine::Component {
public:
    int* calls = nullptr;
    void Covered() { ++*calls; }
};

}  // namespace

TEST(SceneExit, TheClosingStepRunsOnceCoveredAtOnceWithoutAFaderAndNeverForAGoneOwner) {
    struct Case {
        bool fader;
        bool ownerDestroyed;
        int callsAtOnce;
        int callsAfter;
    };
    for (const Case c : {Case{true, false, 0, 1}, Case{false, false, 1, 1}, Case{true, true, 0, 0}}) {
        LoadingTestWorld world;
        int calls = 0;
        Leaver* leaver = nullptr;
        world.driver.OpenBuilt("Leaving", [&](engine::Scene& scene) {
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            if (c.fader) FadeController::Build(canvas);
            leaver = &scene.CreateObject("Leaver").AddComponent<Leaver>();
            leaver->calls = &calls;
        });
        world.driver.RunFrames(1);
        SceneExit::Begin(*leaver, &Leaver::Covered, 0.5f, 0.6f);
        EXPECT_EQ(calls, c.callsAtOnce) << c.fader << c.ownerDestroyed;
        if (c.ownerDestroyed) leaver->Object().Destroy();
        world.driver.RunFrames(40);
        EXPECT_EQ(calls, c.callsAfter) << c.fader << c.ownerDestroyed;
        if (c.fader) {
            EXPECT_EQ(FadeController::It()->alpha, 1.0f);
        }
    }
}
