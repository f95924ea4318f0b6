// Reading the whole player state from a full save file, and storing it back into the store
// and writing the file, on the shipped tables: the deepest floor's 22 x 22 grid with items
// lying about, a full bag of 64 and a full warehouse of 80, aliases and encyclopedia entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchFullState.h"
#include "BenchSaveFolder.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "engine/core/Random.h"

namespace {

struct World {
    World() { MasterDataFiles::LoadInto(data, TORMINAZ_SOURCE_ASSETS); }

    PlayerState::Definitions Defs() const { return PlayerState::Definitions::Of(data); }

    // A state as full as play makes it, stored and written to the file.
    void WriteFullSave() {
        SaveDataBase store(save.path, "Qev");
        PlayerState state(store, Defs());
        state.Load();
        engine::Random random(42);
        engine::ScopedRules rules(random);
        BenchFullState::Fill(state);
        state.GetDataPD().SetNowFloor(13);
        const int side = state.FloorSide(13);
        PlayerState::Grid grid(side, std::vector<MapCell>(side));
        for (int r = 0; r < side; ++r) {
            for (int c = 0; c < side; ++c) {
                MapCell& cell = grid[r][c];
                cell.x = c;
                cell.y = r;
                cell.isOpen = (r % 2 == 0) || (c % 2 == 0);
                if ((r * side + c) % 7 == 0) {
                    cell.kind = CellKind::ITEM;
                    cell.item = state.ItemGetOnRare(1 + r % 5);
                }
            }
        }
        state.SetMapData(std::move(grid));
        state.SetOnGame(false);
        state.StoreAll();
        store.Save();
        bytes = std::filesystem::file_size(store.FullPath());
    }

    BenchSaveFolder save{"bench-player"};
    MasterDataTables data;
    GameDataLookup::Scoped lookup{data};
    std::uintmax_t bytes = 0;
};

void BM_PlayerReadFullSave(benchmark::State& state) {
    World world;
    world.WriteFullSave();
    for (auto _ : state) {
        SaveDataBase store(world.save.path, "Qev");
        PlayerState player(store, world.Defs());
        player.Load();
        if (player.GetMapdata().size() != 22) state.SkipWithError("the floor was not read back");
        benchmark::DoNotOptimize(player.GetBag().data());
    }
    state.counters["file bytes"] = static_cast<double>(world.bytes);
}
BENCHMARK(BM_PlayerReadFullSave)->Unit(benchmark::kMillisecond);

void BM_PlayerStoreAndWrite(benchmark::State& state) {
    World world;
    world.WriteFullSave();
    SaveDataBase store(world.save.path, "Qev");
    PlayerState player(store, world.Defs());
    player.Load();
    for (auto _ : state) {
        player.StoreAll();
        store.Save();
    }
}
BENCHMARK(BM_PlayerStoreAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// The share of the read that is the store's own: the file read, deciphered and parsed.
void BM_PlayerSaveFileOpenOnly(benchmark::State& state) {
    World world;
    world.WriteFullSave();
    for (auto _ : state) {
        SaveDataBase store(world.save.path, "Qev");
        benchmark::DoNotOptimize(store.Dictionary().Size());
    }
}
BENCHMARK(BM_PlayerSaveFileOpenOnly)->Unit(benchmark::kMillisecond);
}  // namespace
