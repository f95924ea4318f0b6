// One frame of the dungeon scene's game logic while the party walks, on the largest floor of
// the shipped table: the controller's walking routine, arrivals with their foot events and
// encounter rolls, the minimap, the panels and the windows' per-frame steps, without drawing.
// The party walks ahead and turns right whenever a wall stops it; encounters are left out
// (the walk counters keep them away), so every frame is a walking frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchFloors.h"
#include "BenchSaveFolder.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveData.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "scenes/templates/GameTemplates.h"

static void BM_DungeonWalkingFrame(benchmark::State& bench) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::Resources::Current().SetRoots({TORMINAZ_BUILD_ASSETS, TORMINAZ_SOURCE_ASSETS});
    engine::HeadlessBackend backend;
    engine::Backend::SetActive(&backend);
    GameTemplates::RegisterAll();
    MasterDataTables data;
    MasterDataFiles::LoadInto(data, TORMINAZ_SOURCE_ASSETS);
    GameDataLookup::Scoped lookup(data);
    const int largest = BenchFloors::Largest(data);
    const BenchSaveFolder folder("bench-dungeon-frame");
    SaveData::Configure(folder.path + "/", "Qev");
    auto state = std::make_unique<PlayerState>(SaveData::Store(), PlayerState::Definitions::Of(data));
    state->Load();
    state->evpr.f_tutorial = true;
    state->evpr.f_firstbattle = true;
    state->GetDataPD().SetNowFloor(largest);
    data.DungeonCreateFlag = true;

    engine::SceneManager scenes;
    scenes.Register(DungeonScene::kName, [&](engine::Scene& s) { DungeonScene::Build(s, state.get(), &data); });
    scenes.LoadScene(DungeonScene::kName);
    scenes.RunFrame();
    SCmng_dungeon* scm = scenes.FindObjectOfType<SCmng_dungeon>();
    int lastCell = -1;  // where the party stood when it last tried a step; -1 after a turn
    for (auto _ : bench) {
        bench.PauseTiming();
        state->GetWalkPoint().SetNoEnc(1000);  // no encounter interrupts the walk
        if (scm->state == DungeonState::MAIN && scm->canAct) {
            const int cell = state->GetDataPD().GetPy() * 1000 + state->GetDataPD().GetPx();
            if (cell == lastCell) {  // the last step went nowhere: a wall ahead
                scm->SetInput_RotationR();
                lastCell = -1;
            } else {
                scm->SetInput_Front();
                lastCell = cell;
            }
        }
        bench.ResumeTiming();
        scenes.RunFrame();
    }
    bench.SetLabel("floor " + std::to_string(largest + 1) + ", side " + std::to_string(state->GetMapdata().size()) +
                   ", " + std::to_string(state->record.Count_Walk()) + " steps walked");
    SaveData::Reset();
    BlockTemplates::SetMaterials(nullptr, nullptr);
    engine::Backend::SetActive(nullptr);
}
BENCHMARK(BM_DungeonWalkingFrame)->Unit(benchmark::kMicrosecond);
