// The scene object of the player state: created right after the master game data
// (execution order -1) and kept across scene loads, it reads the save file once when it is
// created and rebuilds the player's game from it, so that every scene finds it ready. The
// rules live in PlayerState; this holds the one of the run and installs it as the player
// context.
#pragma once
#include <memory>

#include "core/player/PlayerState.h"
#include "core/services/SceneSingleton.h"

class MasterPlayerData : public SceneSingleton<MasterPlayerData> {
public:
    ~MasterPlayerData() override;

    // The player state; throws std::logic_error when the save could not be read at creation
    // (start-up then stops with that message).
    PlayerState& State();
    const PlayerState& State() const;
    bool HasState() const { return state_ != nullptr; }

    // The player state a scene part was given, else the one of the run; none (logged when
    // there is no master player data) when neither exists.
    static PlayerState* StateOr(PlayerState* given);

    // The settings' music and effect volumes from 0 to 1; the new-game ones without a state.
    float GetVol_BGM() const;
    float GetVol_SE() const;

protected:
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Release();

    std::unique_ptr<PlayerState> state_;
};
