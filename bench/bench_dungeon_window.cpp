// The whole dungeon scene of the game in a real 1280 x 720 window with the game's font (run
// under xvfb-run for Mesa's software renderer), on the largest floor of the shipped table:
// - BM_FloorChange: what a change of floor does between its fade out and fade in, on a
//   player state as full as long play leaves it: the old floor ended, the whole state stored
//   and the file written (the fade's end), the old scene replaced by a new one, its start
//   (a new floor generated, its 3D floor, signs and minimap built, the whole state stored
//   and the file written again) and the new floor's first drawn frame; the parts as figures;
// - BM_DungeonSceneFrame: one whole frame of the scene while the party walks with the whole
//   minimap revealed (step, draw, present, finish), with the step as its own figure;
// - BM_BattleSceneFrame: the same during a battle with three enemies shown, the battle
//   window, the party panels and the floating numbers drawn over the floor.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchBattle.h"
#include "BenchDungeonGame.h"
#include "BenchFloors.h"
#include "BenchFullState.h"
#include "BenchWalker.h"
#include "app/GameWindow.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The game's window, opened once for every benchmark of the run; nullptr without a display.
engine::Backend* Window() {
    static engine::Backend* window = []() -> engine::Backend* {
        if (!std::getenv("DISPLAY")) return nullptr;
        engine::Resources::Current().SetRoots({TORMINAZ_BUILD_ASSETS, TORMINAZ_SOURCE_ASSETS});
        engine::BackendOptions options = GameWindowOptions();
        options.vsync = false;
        return engine::CreateSdlBackend(options).release();
    }();
    return window;
}

void DrawFrame(engine::Backend& window, engine::SceneManager& scenes) {
    window.Draw(scenes);
    window.Present();
    glFinish();
}

// Frames run and drawn until pictures are uploaded and fades are over.
void Settle(BenchDungeonGame& game, int frames) {
    for (int i = 0; i < frames; ++i) {
        game.Backend().PollEvents();
        game.scenes.RunFrame();
        DrawFrame(game.Backend(), game.scenes);
    }
}

void BM_FloorChange(benchmark::State& bench) {
    engine::Backend* window = Window();
    if (!window) return bench.SkipWithError("no display: run under xvfb-run");
    BenchDungeonGame game("bench-floor-change", window);
    engine::Random random(7);
    engine::ScopedRules rules(random);
    BenchFullState::Fill(*game.state);
    const int largest = BenchFloors::Largest(game.data);
    SCmng_dungeon* scm = &game.Load(largest);
    Settle(game, 30);
    double leave = 0, replace = 0, start = 0, draw = 0;
    for (auto _ : bench) {
        const auto t0 = Clock::now();
        scm->GotoMain();
        const auto t1 = Clock::now();
        game.scenes.LoadScene(DungeonScene::kName);
        const auto t2 = Clock::now();
        game.scenes.RunFrame();
        const auto t3 = Clock::now();
        DrawFrame(*window, game.scenes);
        const auto t4 = Clock::now();
        leave += Ms(t1 - t0);
        replace += Ms(t2 - t1);
        start += Ms(t3 - t2);
        draw += Ms(t4 - t3);
        bench.PauseTiming();
        scm = game.scenes.FindObjectOfType<SCmng_dungeon>();
        if (!scm || game.state->GetDataPD().GetNowFloor() != largest) return bench.SkipWithError("the floor did not change");
        bench.ResumeTiming();
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["leave_ms"] = leave / n;
    bench.counters["replace_ms"] = replace / n;
    bench.counters["start_ms"] = start / n;
    bench.counters["first_draw_ms"] = draw / n;
    bench.counters["side"] = static_cast<double>(game.state->GetMapdata().size());
}
BENCHMARK(BM_FloorChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// One whole frame after the player's part; the step's share goes into logic.
void WholeFrame(BenchDungeonGame& game, double& logic) {
    game.Backend().PollEvents();
    const auto t0 = Clock::now();
    game.scenes.RunFrame();
    logic += Ms(Clock::now() - t0);
    DrawFrame(game.Backend(), game.scenes);
}

void BM_DungeonSceneFrame(benchmark::State& bench) {
    engine::Backend* window = Window();
    if (!window) return bench.SkipWithError("no display: run under xvfb-run");
    BenchDungeonGame game("bench-dungeon-window", window);
    engine::Random random(5);
    engine::ScopedRules rules(random);
    const int largest = BenchFloors::Largest(game.data);
    SCmng_dungeon* scm = &game.Load(largest);
    scm->mapManager->MiniMapOpen(true);
    Settle(game, 30);
    BenchWalker walker(*scm, *game.state);
    double logic = 0;
    for (auto _ : bench) {
        walker.Play();
        WholeFrame(game, logic);
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    bench.counters["logic_ms"] = logic / n;
    bench.SetLabel(std::to_string(game.state->record.Count_Walk()) + " steps walked");
}
BENCHMARK(BM_DungeonSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BattleSceneFrame(benchmark::State& bench) {
    engine::Backend* window = Window();
    if (!window) return bench.SkipWithError("no display: run under xvfb-run");
    BenchDungeonGame game("bench-battle-window", window);
    BenchBattle::ThreeEnemies rules;
    engine::ScopedRules scopedRules(rules);
    SCmng_dungeon* scm = &game.Load(BenchFloors::Largest(game.data));
    BenchBattle player(*scm, *game.state);
    player.Begin();
    Settle(game, 30);
    int met = 0;
    for (const EnemyClass* enemy : scm->btm->enemy) met += enemy && enemy->IsExist();
    if (met != BattleManager::kSlots) return bench.SkipWithError("the battle did not meet three enemies");
    double logic = 0;
    for (auto _ : bench) {
        player.Play();
        WholeFrame(game, logic);
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    bench.counters["logic_ms"] = logic / n;
    bench.SetLabel(std::to_string(player.Battles()) + " battles");
}
BENCHMARK(BM_BattleSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
