#include "app/DemoScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {
// Logs once a second of game time, so a headless run shows the loop going.
class Ticker : public engine::Component {
protected:
    void OnUpdate() override {
        if (FrameCount() % engine::Clock::kStepsPerSecond == 0)
            engine::Log::Info("demo: " + std::to_string(FrameCount() / engine::Clock::kStepsPerSecond) + " s");
    }
};
}  // namespace

void DemoScene::Build(engine::Scene& scene) {
    engine::SceneObject& ticker = scene.CreateObject("Ticker");
    ticker.AddComponent<Ticker>();
}
