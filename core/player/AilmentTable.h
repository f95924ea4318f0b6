// The fixed data of the ailments: how many kinds there are and how many battle turns each
// lasts.
#pragma once
#include "core/player/AilmentKind.h"

class AilmentTable {
public:
    static constexpr int KindCount() { return 4; }
    // Turns an ailment lasts: poison and misfortune 4, paralysis and seal 3, any other value 0.
    static int Duration(AilmentKind kind);
    // Whether the value names one of the kinds.
    static bool IsKind(AilmentKind kind) {
        return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < KindCount();
    }
};
