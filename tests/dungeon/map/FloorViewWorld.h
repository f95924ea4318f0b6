// A headless dungeon scene with only its floor view: the shipped tables (the floor table
// optionally edited), a new game's player state on a store in the driver's folder, and the
// camera, map manager and minimap sheet that FloorView builds.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/map/FloorView.h"
#include "dungeon/map/MapManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/res/Templates.h"
#include "coresupport/HandDrawnGrid.h"
#include "support/HeadlessDriver.h"

class FloorViewWorld {
public:
    using TableEdit = std::function<void(std::string& floorTable)>;

    explicit FloorViewWorld(const TableEdit& edit = {}) {
        MasterDataTables::Sources sources = MasterDataFiles::FromFolder(TORMINAZ_SOURCE_ASSETS);
        if (edit) edit(sources.floorTable);
        data.Load(sources);
        state.Load();
        engine::Templates& templates = engine::Templates::Current();
        FloorView::RegisterTemplates(templates);
        sink_.emplace([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) complaints.emplace_back(line);
        });
        OpenScene();
    }
    ~FloorViewWorld() { BlockTemplates::SetMaterials(nullptr, nullptr); }

    // A fresh dungeon scene over the same player state.
    void OpenScene() {
        driver.OpenBuilt("DungeonScene", [this](engine::Scene& scene) { map = &FloorView::Build(scene, &state, &data); });
    }
    // Saves as the dungeon's save points do, reads the game back from the store as a new
    // start of the program does, and opens a fresh dungeon scene.
    void SaveAndResume() {
        state.SetOnGame(false);  // left through the end command: the floor keeps its items
        state.StoreAll();
        state.Load();
        OpenScene();
    }

    PlayerState::Definitions Defs() const { return PlayerState::Definitions::Of(data); }
    PlayerState::Grid& Grid() { return state.GetMapdata(); }
    MapCell& Cell(int row, int column) { return Grid()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }
    engine::Camera& Camera() { return *driver.Get<engine::Camera>("Main Camera"); }

    // Puts the party on a dungeon floor with a grid drawn by hand (HandDrawnGrid).
    void UseGrid(int floor, const std::vector<std::string>& rows, const std::string& itemId = "cookie") {
        state.GetDataPD().SetNowFloor(floor);
        state.SetMapData(HandDrawnGrid(rows, itemId).grid);
        map->floorIndex = floor;
    }

    HeadlessDriver driver;
    MasterDataTables data;
    GameDataLookup::Scoped lookup{data};
    std::unique_ptr<SaveDataBase> store = std::make_unique<SaveDataBase>(driver.DataDir(), "Qev");
    PlayerState state{*store, Defs()};
    MapManager* map = nullptr;
    std::vector<std::string> complaints;

private:
    // From the first scene on: the loading before it logs nothing a test looks at.
    std::optional<engine::ScopedLogSink> sink_;
};
