// Player states for the floor rules. SmallFloorWorld holds one data item of each rank 0 to 4
// and one code of rank 5, so that a scripted item costs exactly its category and pick draws;
// ShippedFloorWorld holds the shipped tables. Both are installed as the current lookup. The
// store has no file and is never written. Also: a grid drawn as text, and a log catcher.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "coresupport/TestLookupTables.h"
#include "core/save/SaveDataBase.h"
#include "engine/core/Log.h"

// A folder that holds no save file, so the store starts empty.
inline std::unique_ptr<SaveDataBase> EmptyStore() {
    return std::make_unique<SaveDataBase>("/nonexistent/torminaz-floor-tests/", "Qev");
}

class SmallFloorWorld final : public TestLookupTables<std::vector> {
public:
    SmallFloorWorld() {
        for (int rank = 0; rank <= 4; ++rank) AddItem("data" + std::to_string(rank), ItemCategory::DATA, rank);
        AddItem("code5", ItemCategory::CODE, 5);
    }
    void AddItem(const std::string& id, ItemCategory category, int rank) {
        items.emplace_back(id, id, ItemDef::CategoryName(category), rank, 100, std::array<int, 2>{0, 0}, 0, 0, "-",
                           "", 0, 0, static_cast<int>(items.size()));
    }

    std::unique_ptr<SaveDataBase> store = EmptyStore();
    PlayerState state{*store, {&items, nullptr, nullptr}};
};

class ShippedFloorWorld {
public:
    ShippedFloorWorld() { MasterDataFiles::LoadInto(tables, TORMINAZ_SOURCE_ASSETS); }

    MasterDataTables tables;
    GameDataLookup::Scoped lookup{tables};
    std::unique_ptr<SaveDataBase> store = EmptyStore();
    PlayerState state{*store, PlayerState::Definitions::Of(tables)};
};

// A grid from rows of text: '#' an open cell, anything else a closed one.
inline PlayerState::Grid GridOf(const std::vector<std::string>& rows) {
    PlayerState::Grid grid;
    for (const std::string& text : rows) {
        auto& row = grid.emplace_back(text.size());
        for (std::size_t c = 0; c < text.size(); ++c) row[c].isOpen = text[c] == '#';
    }
    return grid;
}

// Collects every log line while it lives.
class LogCatcher {
public:
    bool Has(std::string_view part) const { return text.find(part) != std::string::npos; }

    std::string text;

private:
    engine::ScopedLogSink sink_{[this](engine::LogLevel, std::string_view line) {
        text += line;
        text += '\n';
    }};
};
