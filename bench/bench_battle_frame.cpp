// One frame of the dungeon scene's game logic during a battle on the first floor: the
// battle's phase machine with its waits, the attacks of both sides, the enemy slots'
// animations, the panels, the floating numbers and the message box, without drawing. Three
// enemies are met; the party attacks the first living enemy each turn. A battle that ends
// is closed and another begins, with the party restored, so every frame is a battle frame.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchBattle.h"
#include "BenchDungeonGame.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Random.h"

static void BM_BattleFrame(benchmark::State& bench) {
    BenchDungeonGame game("bench-battle-frame");
    BenchBattle::ThreeEnemies rules;
    engine::ScopedRules scopedRules(rules);
    SCmng_dungeon* scm = &game.Load(0);
    engine::SceneManager& scenes = game.scenes;
    BenchBattle player(*scm, *game.state);
    player.Begin();
    for (auto _ : bench) {
        bench.PauseTiming();
        player.Play();
        bench.ResumeTiming();
        scenes.RunFrame();
    }
    bench.SetLabel(std::to_string(player.Battles()) + " battles, budget 1.7 ms a frame");
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);
