// The player's side of the walking benchmarks, in the dungeon scene: before each frame,
// whenever the party may act, a step ahead, or a turn to the right when the last step went
// nowhere (a wall ahead). The walk counter is kept high, so that no encounter interrupts
// the walk and every frame is a walking frame.
#pragma once
#include "core/player/PlayerState.h"
#include "dungeon/walking/SCmng_dungeon.h"

class BenchWalker {
public:
    BenchWalker(SCmng_dungeon& scm, PlayerState& state) : scm_(scm), state_(state) {}

    // The player's part of the coming frame.
    void Play() {
        state_.GetWalkPoint().SetNoEnc(1000);
        if (scm_.state != DungeonState::MAIN || !scm_.canAct) return;
        const int cell = state_.GetDataPD().GetPy() * 1000 + state_.GetDataPD().GetPx();
        if (cell == lastCell_) {
            scm_.SetInput_RotationR();
            lastCell_ = -1;
        } else {
            scm_.SetInput_Front();
            lastCell_ = cell;
        }
    }

private:
    SCmng_dungeon& scm_;
    PlayerState& state_;
    int lastCell_ = -1;  // where the party stood when it last tried a step; -1 after a turn
};
