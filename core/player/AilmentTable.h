// The fixed data of the ailments: how many kinds there are, how many battle turns each
// lasts and the word messages name it by.
#pragma once
#include "core/player/AilmentKind.h"

class AilmentTable {
public:
    static constexpr int KindCount() { return 4; }
    // Turns an ailment lasts: poison and misfortune 4, paralysis and seal 3, any other value 0.
    static int Duration(AilmentKind kind);
    // The ailment's word in messages: "毒", "麻痺", "封印", "厄"; empty for any other value.
    static const char* Word(AilmentKind kind);
    // Whether the value names one of the kinds.
    static bool IsKind(AilmentKind kind) {
        return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < KindCount();
    }
};
