// The random encounter roll of one finished step, on the walking record: a run of
// encounter-free steps after each encounter, then a chance that grows with every counted
// step from 1 in 25 to 1 in 6. Noisy steps (from an item) restart each encounter's count
// part-way and without the free run.
#pragma once

class WALKPOINT;
namespace engine {
class Random;
}

class EncounterRoll {
public:
    static constexpr int kMaxCounter = 20;
    static constexpr int kOddsBase = 26;
    static constexpr int kFreeStepsAfter = 10;
    static constexpr int kNoisyCounter = 4;

    // Rolls one step away from home and updates the record; true when an encounter starts.
    static bool Roll(WALKPOINT& walk, engine::Random& random);
};
