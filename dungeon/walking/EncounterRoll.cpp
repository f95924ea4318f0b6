/*
 * Uses up a free step first; otherwise it raises the counter, draws, and on a hit resets the
 * record for the next encounter.
 */
#include "dungeon/walking/EncounterRoll.h"

#include <algorithm>

#include "core/player/WALKPOINT.h"
#include "engine/core/Random.h"

bool EncounterRoll::Roll(WALKPOINT& walk, engine::Random& random) {
    if (walk.GetNoEnc() > 0) {
        walk.SubNoEnc(1);
        return false;
    }
    walk.SetCTEncount(std::clamp(walk.GetCTEncount() + 1, 0, kMaxCounter));
    if (random.Range(0, kOddsBase - walk.GetCTEncount()) != 0) return false;
    walk.SetNoEnc(kFreeStepsAfter);
    walk.SetCTEncount(0);
    // Must follow the normal reset, which it overrides: the next step counts 5 and draws 1 in 21.
    if (walk.WalkPoint_noisyCount() > 0) {
        walk.WalkPoint_noisyCount(walk.WalkPoint_noisyCount() - 1);
        walk.SetNoEnc(0);
        walk.SetCTEncount(kNoisyCounter);
    }
    return true;
}
