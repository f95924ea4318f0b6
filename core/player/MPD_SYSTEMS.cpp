/*
 * Turns the battle speed setting into a pause length in frames.
 */
#include "core/player/MPD_SYSTEMS.h"

int MPD_SYSTEMS::GetBattleWaitFrames() const {
    switch (system_BattleSpeed) {
        case 0: return 60;
        case 1: return 40;
        case 2: return 30;
        default: return 20;
    }
}
