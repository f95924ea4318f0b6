// The floor of the dungeon scene on the largest floor of the shipped table, in a real
// 1280 x 720 window (run under xvfb-run for Mesa's software renderer):
// - BM_PrepareLargestFloor: the scene start's preparation of a new floor, generation, 3D
//   floor, signs, minimap and storing the grid together (a fresh scene and seed each time),
//   and each part on its own;
// - BM_DungeonFrame: one whole frame with the party two cells short of a sign and the whole
//   minimap shown (step, minimap recolouring, gather, draw, present, finish), with the game
//   logic of the frame (the step and the recolouring) as its own figure.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "BenchFloors.h"
#include "BenchSaveFolder.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "dungeon/map/FloorGeneration.h"
#include "dungeon/map/FloorView.h"
#include "dungeon/map/MapManager.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/res/Templates.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct World {
    World() {
        MasterDataFiles::LoadInto(data, TORMINAZ_SOURCE_ASSETS);
        state.Load();
        largest = BenchFloors::Largest(data);
        engine::Templates& templates = engine::Templates::Current();
        FloorView::RegisterTemplates(templates);
        if (!std::getenv("DISPLAY")) return;
        engine::Resources::Current().SetRoots({TORMINAZ_BUILD_ASSETS, TORMINAZ_SOURCE_ASSETS});
        engine::BackendOptions options;
        options.width = 1280;
        options.height = 720;
        options.vsync = false;
        backend = engine::CreateSdlBackend(options);
        scenes = std::make_unique<engine::SceneManager>();
    }

    // A fresh dungeon scene on the largest floor, not yet prepared.
    MapManager& OpenFloor() {
        state.GetDataPD().SetNowFloor(largest);
        data.DungeonCreateFlag = true;
        scenes->OpenScene("DungeonScene", [this](engine::Scene& s) { map = &FloorView::Build(s, &state, &data); });
        return *map;
    }

    BenchSaveFolder save{"bench-floor-view"};
    MasterDataTables data;
    GameDataLookup::Scoped lookup{data};
    SaveDataBase store{save.path + "/", "Qev"};
    PlayerState state{store, PlayerState::Definitions::Of(data)};
    int largest = 0;
    std::unique_ptr<engine::Backend> backend;
    std::unique_ptr<engine::SceneManager> scenes;
    MapManager* map = nullptr;
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_PrepareLargestFloor(benchmark::State& bench) {
    World& w = TheWorld();
    if (!w.backend) return bench.SkipWithError("no display: run under xvfb-run");
    std::uint64_t seed = 1;
    double generation = 0, view = 0, store = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        MapManager& map = w.OpenFloor();
        engine::Random random(seed++);
        engine::ScopedRules rules(random);
        bench.ResumeTiming();
        map.Prapare();
        bench.PauseTiming();
        // The same floor again in its two parts: the rules alone, then the view of the grid.
        engine::Random again(seed - 1);
        engine::ScopedRules sameRules(again);
        const auto t0 = Clock::now();
        FloorGeneration::GenerateDungeonMap(w.state, w.data.GetDfd()[w.largest], MasterDataTables::IsBossFloor(w.largest),
                                            again);
        const auto t1 = Clock::now();
        map.BuildWalls();
        map.CreateMiniMap();
        const auto t2 = Clock::now();
        w.state.StoreNewFloor();
        const auto t3 = Clock::now();
        generation += Ms(t1 - t0);
        view += Ms(t2 - t1);
        store += Ms(t3 - t2);
        w.scenes->RunFrame();  // the replaced floor goes
        bench.ResumeTiming();
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["generation_ms"] = generation / n;
    bench.counters["view_ms"] = view / n;
    bench.counters["store_ms"] = store / n;
    bench.counters["side"] = w.map->mapsize_y();
}
BENCHMARK(BM_PrepareLargestFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The party two cells short of a sign, facing it down the longest way ahead.
void StandBeforeASign(World& w) {
    static constexpr std::array<std::array<int, 2>, 4> kStep{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
    const auto& g = w.state.GetMapdata();
    const int n = static_cast<int>(g.size());
    const auto open = [&](int r, int c) { return r >= 0 && c >= 0 && r < n && c < n && g[r][c].isOpen; };
    int best = -1, row = 0, col = 0, facing = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            if (!g[r][c].isOpen || g[r][c].kind == CellKind::NONE) continue;
            for (int f = 0; f < 4; ++f) {
                const int dr = kStep[f][0], dc = kStep[f][1];
                if (!open(r - dr, c - dc) || !open(r - 2 * dr, c - 2 * dc)) continue;
                int ahead = 0;
                while (ahead < 8 && open(r + (ahead + 1) * dr, c + (ahead + 1) * dc)) ++ahead;
                if (ahead > best) best = ahead, row = r - 2 * dr, col = c - 2 * dc, facing = f;
            }
        }
    w.state.GetDataPD().SetPy(row);
    w.state.GetDataPD().SetPx(col);
    FloorView::PlaceCamera(w.scenes->FindObjectOfType<engine::Camera>()->GetTransform(), row, col, facing);
}

void BM_DungeonFrame(benchmark::State& bench) {
    World& w = TheWorld();
    if (!w.backend) return bench.SkipWithError("no display: run under xvfb-run");
    engine::Random random(5);
    engine::ScopedRules rules(random);
    MapManager& map = w.OpenFloor();
    map.Prapare();
    StandBeforeASign(w);
    map.MiniMapOpen(true);
    for (int i = 0; i < 10; ++i) {  // pictures uploaded, signs placed
        w.backend->PollEvents();
        w.scenes->RunFrame();
        w.backend->Draw(*w.scenes);
        w.backend->Present();
    }
    double logic = 0;
    for (auto _ : bench) {
        w.backend->PollEvents();
        const auto t0 = Clock::now();
        w.scenes->RunFrame();
        map.UpdateMap();
        logic += Ms(Clock::now() - t0);
        w.backend->Draw(*w.scenes);
        w.backend->Present();
        glFinish();
    }
    bench.counters["fps"] = benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
    bench.counters["logic_ms"] = logic / static_cast<double>(bench.iterations());
}
BENCHMARK(BM_DungeonFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
