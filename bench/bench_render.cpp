// Frame cost of the demonstration scene with 2,000 blocks and 200 interface elements in a
// real 1280 x 720 window (run under xvfb-run for Mesa's software renderer): gathering the
// draw list, and the whole frame (step, gather, draw, present, finish).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "app/DemoScene.h"
#include "app/GameWindow.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCollector.h"
#include "engine/res/Resources.h"

namespace {

// What both benchmarks share: one window and one scene manager over it. Without a display both
// pointers stay null, so callers test the backend before they touch the scenes.
struct World {
    std::unique_ptr<engine::Backend> backend;
    std::unique_ptr<engine::SceneManager> scenes;
};

World* Open() {
    // The initialiser runs on the first call alone, so the window opens once and both benchmarks
    // draw the same scene. The object is never deleted, which keeps window and scenes out of
    // static destruction at exit.
    static World* world = [] {
        auto* w = new World;
        if (!std::getenv("DISPLAY")) return w;
        engine::Resources::Current().SetRoots({TORMINAZ_BUILD_ASSETS, TORMINAZ_SOURCE_ASSETS});
        engine::BackendOptions options = GameWindowOptions();
        // With vsync on, presenting could wait for the display's refresh and the figures would
        // show that wait instead of the work.
        options.vsync = false;
        w->backend = engine::CreateSdlBackend(options);
        w->scenes = std::make_unique<engine::SceneManager>();
        w->scenes->Register("Heavy", [](engine::Scene& s) { DemoScene::BuildSized(s, 2000, 200); });
        w->scenes->LoadScene("Heavy");
        // One step runs here, so the scene's first one falls outside both measurements.
        w->scenes->RunFrame();
        return w;
    }();
    return world;
}

void BM_GatherDrawList(benchmark::State& state) {
    World* w = Open();
    if (!w->backend) return state.SkipWithError("no display: run under xvfb-run");
    // The list outlives the loop because the counters below read what the last pass left in it.
    engine::DrawList list;
    for (auto _ : state) {
        engine::FrameCollector::Collect(*w->scenes, 1280, 720, list);
        benchmark::DoNotOptimize(list.ui.data());
    }
    // A list without a camera counts as 0 blocks, since the first camera may only be read when
    // there is one.
    state.counters["blocks"] = static_cast<double>(list.cameras.empty() ? 0 : list.cameras[0].meshes.size());
    state.counters["ui"] = static_cast<double>(list.ui.size());
}
BENCHMARK(BM_GatherDrawList)->Unit(benchmark::kMillisecond);

void BM_WholeFrame(benchmark::State& state) {
    World* w = Open();
    if (!w->backend) return state.SkipWithError("no display: run under xvfb-run");
    for (auto _ : state) {
        w->backend->PollEvents();
        w->scenes->RunFrame();
        w->backend->Draw(*w->scenes);
        w->backend->Present();
        // GL may queue commands and return early; waiting for them to complete puts the drawing
        // itself into the frame's time.
        glFinish();
    }
    // A rate counter is divided by the elapsed time: 120 frames in 2 seconds show as 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
