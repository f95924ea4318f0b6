// Scripted turns over a BattleWorld: the rules' draws of one party hit and of one enemy's
// single attack in the order the hits take them, and frame stepping while a phase lasts.
#pragma once
#include <string>

#include "dungeon/battle/BattleManager.h"
#include "engine/core/Random.h"
#include "BattleWorld.h"

class BattleTurns {
public:
    explicit BattleTurns(BattleWorld& world) : world(world) {}

    // A plain party hit that lands and is not critical: the critical draw, then the hit draw.
    void PartyHit() { world.Script().Expect(0, 100, 99).Expect(0, 100, 0); }
    // An enemy's single attack on the first of `active` members, not critical and not dodged:
    // the ten swaps of the target list, then the critical, evasion and misfortune draws.
    void EnemyHit(int active) {
        for (int i = 0; i < 20; ++i) world.Script().Expect(0, active, 0);
        world.Script().Expect(0, 100, 99).Expect(0, 100, 99).Expect(0, 100, 0);
    }

    // Runs frames while the phase is `phase`; the number of frames run (limit + 1 when it lasts).
    int FramesIn(BattlePhase phase, int limit = 400) {
        int frames = 0;
        while (world.btm->phase == phase && frames <= limit) {
            world.driver.RunFrames(1);
            ++frames;
        }
        return frames;
    }

    BattlePhase Phase() const { return world.btm->phase; }

    BattleWorld& world;
};
