// The cost of an idle headless frame: 1,000 scene objects with one component each.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"

namespace {
class Idle : public engine::Component {
public:
    int frames = 0;

protected:
    void OnUpdate() override { ++frames; }
};

void IdleFrame(benchmark::State& state) {
    engine::SceneManager scenes;
    engine::HeadlessBackend backend;
    const int objects = static_cast<int>(state.range(0));
    scenes.Register("Idle", [objects](engine::Scene& s) {
        engine::SceneObject& root = s.CreateObject("Root");
        for (int i = 0; i < objects; ++i) root.CreateChild("Object" + std::to_string(i)).AddComponent<Idle>();
    });
    scenes.LoadScene("Idle");
    engine::MainLoop loop(scenes, backend);
    loop.Run(2);  // creation and start steps are behind us
    for (auto _ : state) loop.Run(1);
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(IdleFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
}  // namespace
