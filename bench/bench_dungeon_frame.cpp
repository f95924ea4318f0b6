// One frame of the dungeon scene's game logic while the party walks, on the largest floor of
// the shipped table: the controller's walking routine, arrivals with their foot events and
// encounter rolls, the minimap, the panels and the windows' per-frame steps, without drawing.
// The party walks ahead and turns right whenever a wall stops it; encounters are left out
// (the walk counters keep them away), so every frame is a walking frame.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchDungeonGame.h"
#include "BenchFloors.h"
#include "BenchWalker.h"
#include "core/player/PlayerState.h"
#include "dungeon/walking/SCmng_dungeon.h"

static void BM_DungeonWalkingFrame(benchmark::State& bench) {
    BenchDungeonGame game("bench-dungeon-frame");
    const int largest = BenchFloors::Largest(game.data);
    SCmng_dungeon* scm = &game.Load(largest);
    PlayerState* state = game.state.get();
    engine::SceneManager& scenes = game.scenes;
    BenchWalker walker(*scm, *state);
    for (auto _ : bench) {
        bench.PauseTiming();
        walker.Play();
        bench.ResumeTiming();
        scenes.RunFrame();
    }
    bench.SetLabel("floor " + std::to_string(largest + 1) + ", side " + std::to_string(state->GetMapdata().size()) +
                   ", " + std::to_string(state->record.Count_Walk()) + " steps walked");
}
BENCHMARK(BM_DungeonWalkingFrame)->Unit(benchmark::kMicrosecond);
