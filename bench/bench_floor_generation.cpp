// Generating a dungeon floor (layout, wall pieces, furnishing with the shipped items) and
// placing the party on it, without any scene: the largest floor of the shipped table, and
// floors of side 16 to 128 whose room and branch counts grow with the side, as the table's do,
// so that the work per cell can be compared. (The table stops at 32, the view's bound; the
// generation itself serves any side.)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "BenchFloors.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "dungeon/map/FloorGeneration.h"
#include "engine/core/Random.h"

namespace {

struct World {
    World() { MasterDataFiles::LoadInto(tables, TORMINAZ_SOURCE_ASSETS); }
    MasterDataTables tables;
    GameDataLookup::Scoped lookup{tables};
    // A folder without a save file: the store starts empty and is never written.
    SaveDataBase store{"/nonexistent/torminaz-bench-floor/", "Qev"};
    PlayerState state{store, PlayerState::Definitions::Of(tables)};
};

World& TheWorld() {
    static World world;
    return world;
}

// The seeded source, counting its draws.
class CountingRandom final : public engine::Random {
public:
    using Random::Random;
    int Range(int min, int maxExclusive) override {
        ++draws;
        return Random::Range(min, maxExclusive);
    }
    using Random::Range;
    std::int64_t draws = 0;
};

void Generate(benchmark::State& bench, const FloorDef& row, bool bossFloor) {
    World& world = TheWorld();
    std::uint64_t seed = 1;
    std::int64_t draws = 0, open = 0;
    for (auto _ : bench) {
        CountingRandom random(seed++);
        FloorGeneration::GenerateDungeonMap(world.state, row, bossFloor, random);
        benchmark::DoNotOptimize(FloorGeneration::PlaceAtNewFloorStart(world.state, random));
        draws += random.draws;
        bench.PauseTiming();
        for (const auto& cells : world.state.GetMapdata()) {
            for (const MapCell& cell : cells) open += cell.isOpen;
        }
        bench.ResumeTiming();
    }
    const int side = FloorGeneration::GridSide(row.GetMapSize());
    bench.SetComplexityN(static_cast<benchmark::IterationCount>(side) * side);
    bench.counters["cells"] = static_cast<double>(side) * side;
    bench.counters["open"] = benchmark::Counter(static_cast<double>(open), benchmark::Counter::kAvgIterations);
    bench.counters["draws"] = benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}

// The shipped row with the largest grid, the deepest among equals.
void BM_GenerateLargestShippedFloor(benchmark::State& bench) {
    const auto& floors = TheWorld().tables.GetDfd();
    const int largest = BenchFloors::Largest(TheWorld().tables);
    bench.SetLabel("floor " + std::to_string(largest + 1) + ", side " +
                   std::to_string(FloorGeneration::GridSide(floors[largest].GetMapSize())));
    Generate(bench, floors[largest], MasterDataTables::IsBossFloor(largest));
}
BENCHMARK(BM_GenerateLargestShippedFloor)->Unit(benchmark::kMicrosecond);

// Side n with n/2 + 1 rooms and n/4 branches (the table's 16 has 9 rooms and 4 branches).
void BM_GenerateAtSide(benchmark::State& bench) {
    const int n = static_cast<int>(bench.range(0));
    Generate(bench, FloorDef(n, n / 2 + 1, n / 4, false, 4, {}, {}), false);
}
BENCHMARK(BM_GenerateAtSide)->RangeMultiplier(2)->Range(16, 128)->Unit(benchmark::kMicrosecond)->Complexity();

// The same sides filled with branches from every closed even cell.
void BM_GenerateFilledAtSide(benchmark::State& bench) {
    const int n = static_cast<int>(bench.range(0));
    Generate(bench, FloorDef(n, n / 2 + 1, n / 4, true, 4, {}, {}), false);
}
BENCHMARK(BM_GenerateFilledAtSide)->RangeMultiplier(2)->Range(16, 128)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
