#include "core/player/MasterPlayerData.h"

#include <exception>
#include <stdexcept>

#include "core/data/MasterGameData.h"
#include "core/save/SaveData.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/Platform.h"

MasterPlayerData::~MasterPlayerData() { Release(); }

PlayerState& MasterPlayerData::State() {
    if (!state_) throw std::logic_error("MasterPlayerData: there is no player state (the save could not be read)");
    return *state_;
}

const PlayerState& MasterPlayerData::State() const { return const_cast<MasterPlayerData*>(this)->State(); }

float MasterPlayerData::GetVol_BGM() const {
    return state_ ? state_->GetVol_BGM() : PlayerState::VolumeOfStep(PlayerState::kDefaultVolume);
}

float MasterPlayerData::GetVol_SE() const {
    return state_ ? state_->GetVol_SE() : PlayerState::VolumeOfStep(PlayerState::kDefaultVolume);
}

void MasterPlayerData::OnCreate() {
    if (!ClaimSingleton()) return;
    Object().KeepAcrossLoads();
    // Start-up already stops (a broken table, no save cipher): the save is left untouched.
    if (engine::MainLoop::QuitRequested()) return;

    PlayerState::Definitions definitions;
    if (const MasterGameData* data = MasterGameData::It()) definitions = PlayerState::Definitions::Of(*data);
    // The whole save file is read here, once; from then on the store in memory serves.
    SaveData::Configure(engine::Platform::PersistentDataPath().string());
    try {
        state_ = std::make_unique<PlayerState>(SaveData::Store(), definitions);
        state_->Load();
    } catch (const std::exception& e) {
        // The file is left as it is: nothing is written over a save that could not be read.
        state_.reset();
        engine::Log::Error(std::string("MasterPlayerData: ") + e.what() + "; the game stops");
        engine::MainLoop::RequestQuit(1);
        return;
    }
    PlayerContext::Install(state_.get());
}

void MasterPlayerData::OnDestroy() { Release(); }

void MasterPlayerData::Release() {
    if (state_ && &PlayerContext::Current() == state_.get()) PlayerContext::Install(nullptr);
}

PlayerState* MasterPlayerData::StateOr(PlayerState* given) {
    if (given) return given;
    MasterPlayerData* master = It();
    return master && master->HasState() ? &master->State() : nullptr;
}
