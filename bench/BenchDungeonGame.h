// The dungeon scene of a new game for the frame benchmarks: the headless back end, the game's
// templates, the shipped tables and a new game's player state on a store in a folder of its
// own, the tutorial and the first battle already seen, on the floor given (made afresh when
// the scene starts). Load() opens the scene and runs its first frame. Given a window (a
// back end the caller opened and keeps), the scene runs on it instead of the headless one.
#pragma once
#include <memory>
#include <string>

#include "BenchSaveFolder.h"
#include "core/data/GameDataLookup.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveData.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "scenes/templates/GameTemplates.h"

class BenchDungeonGame {
    engine::HeadlessBackend headless_;
    engine::Backend* window_;

public:
    explicit BenchDungeonGame(const std::string& folderName, engine::Backend* window = nullptr)
        : window_(window), folder_(folderName) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        engine::Resources::Current().SetRoots({TORMINAZ_BUILD_ASSETS, TORMINAZ_SOURCE_ASSETS});
        engine::Backend::SetActive(&Backend());
        GameTemplates::RegisterAll();
        MasterDataFiles::LoadInto(data, TORMINAZ_SOURCE_ASSETS);
        SaveData::Configure(folder_.path + "/", "Qev");
        state = std::make_unique<PlayerState>(SaveData::Store(), PlayerState::Definitions::Of(data));
        state->Load();
        state->evpr.f_tutorial = true;
        state->evpr.f_firstbattle = true;
    }
    ~BenchDungeonGame() {
        SaveData::Reset();
        BlockTemplates::SetMaterials(nullptr, nullptr);
        engine::Backend::SetActive(nullptr);
    }

    // The scene on that floor, started; its controller.
    SCmng_dungeon& Load(int floor) {
        state->GetDataPD().SetNowFloor(floor);
        data.DungeonCreateFlag = true;
        scenes.Register(DungeonScene::kName, [this](engine::Scene& s) { DungeonScene::Build(s, state.get(), &data); });
        scenes.LoadScene(DungeonScene::kName);
        scenes.RunFrame();
        return *scenes.FindObjectOfType<SCmng_dungeon>();
    }

    // The back end the scene runs on.
    engine::Backend& Backend() { return window_ ? *window_ : static_cast<engine::Backend&>(headless_); }

    MasterDataTables data;

private:
    GameDataLookup::Scoped lookup_{data};
    BenchSaveFolder folder_;

public:
    std::unique_ptr<PlayerState> state;
    engine::SceneManager scenes;
};
