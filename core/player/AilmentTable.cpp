/*
 * Looks up the duration and message word of an ailment by switch, with a neutral answer for values
 * outside the enumeration.
 */
#include "core/player/AilmentTable.h"

int AilmentTable::Duration(AilmentKind kind) {
    switch (kind) {
        case AilmentKind::POISON: return 4;
        case AilmentKind::MAHI: return 3;
        case AilmentKind::FUIN: return 3;
        case AilmentKind::YAKU: return 4;
    }
    // Reached by numbers cast to the enum that name no ailment.
    return 0;
}

const char* AilmentTable::Word(AilmentKind kind) {
    switch (kind) {
        case AilmentKind::POISON: return "毒";
        case AilmentKind::MAHI: return "麻痺";
        case AilmentKind::FUIN: return "封印";
        case AilmentKind::YAKU: return "厄";
    }
    return "";
}
