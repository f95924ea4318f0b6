// A list of int draws, each with the range it must be asked for, queued on a scripted random
// source in order: the form the rule tests write their expected draws in.
#pragma once
#include <vector>

#include "engine/core/Random.h"

namespace ScriptedDraws {

struct Draw {
    int min;
    int maxExclusive;
    int value;
};

inline void Queue(engine::ScriptedRandom& random, const std::vector<Draw>& draws) {
    for (const Draw& d : draws) random.Expect(d.min, d.maxExclusive, d.value);
}

// A scripted source that, once its scripted draws are used up and while `lenient` is on,
// answers every further draw with the lowest value instead of failing.
class Lenient : public engine::ScriptedRandom {
public:
    bool lenient = true;
    int Range(int min, int maxExclusive) override {
        return lenient && Remaining() == 0 ? min : ScriptedRandom::Range(min, maxExclusive);
    }
    float Range(float min, float maxInclusive) override {
        return lenient && Remaining() == 0 ? min : ScriptedRandom::Range(min, maxInclusive);
    }
};

}  // namespace ScriptedDraws
