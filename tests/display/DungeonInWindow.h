// The dungeon scene of a new game in a real window: the home base or a dungeon floor, over the
// shipped tables, with the tutorial and the first battle already seen, run and kept as by
// GameInWindow.
#pragma once
#include <memory>
#include <string>

#include "core/data/GameDataLookup.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveData.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "GameInWindow.h"
#include "menus/hub/MenuWindows.h"
#include "scenes/templates/GameTemplates.h"
#include "TestWindow.h"

// The home base of a new game in a real window (or a first floor), with the tutorial and the
// first battle already seen.
class DungeonInWindow {
public:
    explicit DungeonInWindow(int floor = -1) {
        if (!game_.Open()) return;
        GameTemplates::RegisterAll();
        MasterDataFiles::LoadInto(data_, TORMINAZ_SOURCE_ASSETS);
        // The scene writes the save as it starts: a store in the test's folder, a test cipher.
        SaveCipher::iv = "iv for the tests";
        SaveCipher::key = "key for tests 16";
        SaveData::Configure(game_.DataFolder().string() + "/", "Qev");
        state_ = std::make_unique<PlayerState>(SaveData::Store(), PlayerState::Definitions::Of(data_));
        state_->Load();
        state_->evpr.f_tutorial = true;
        state_->evpr.f_firstbattle = true;
        if (floor >= 0) {
            state_->GetDataPD().SetNowFloor(floor);
            data_.DungeonCreateFlag = true;
        }
        game_.Scenes().Register("DungeonScene",
                                [this](engine::Scene& s) { DungeonScene::Build(s, state_.get(), &data_); });
        game_.Start("DungeonScene");
        Run(3);
        scm = game_.Find<SCmng_dungeon>();
        hptm = game_.Find<HPTexManager>();
    }
    ~DungeonInWindow() {
        SaveData::Reset();
        SaveCipher::iv = savedIv_;
        SaveCipher::key = savedKey_;
        BlockTemplates::SetMaterials(nullptr, nullptr);
    }

    bool Ready() const { return scm != nullptr && hptm != nullptr; }
    void Run(int frames) { game_.Run(frames); }
    PlayerState& State() { return *state_; }
    TestWindow::Picture Shot(const std::string& name) { return game_.Shot(name); }

    SCmng_dungeon* scm = nullptr;
    HPTexManager* hptm = nullptr;

private:
    MasterDataTables data_;
    GameDataLookup::Scoped lookup_{data_};
    std::unique_ptr<PlayerState> state_;
    std::string savedIv_ = SaveCipher::iv;
    std::string savedKey_ = SaveCipher::key;
    // Last, so that the scenes go before the player and the tables they point at.
    GameInWindow game_{"window kit", false};
};

// The windows stand at the hub's centre, which the dungeon scene raises above the screen's.
inline constexpr float kHubCentreX = 480.0f;
inline constexpr float kHubCentreY = 270.0f + MenuWindows::kRaise;
