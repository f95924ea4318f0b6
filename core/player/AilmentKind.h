// The four status ailments, in fixed value order: the value indexes the ailment counters.
#pragma once

enum class AilmentKind : int {
    POISON = 0,  // poison
    MAHI = 1,    // paralysis
    FUIN = 2,    // seal
    YAKU = 3,    // misfortune
};
