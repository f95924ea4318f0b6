// The six elements that characters and enemies carry, and how one fares against another.
#pragma once

enum class Element : int {
    KAMI = 0,
    YOU = 1,
    ONI = 2,
    REI = 3,
    HITO = 4,
    NONE = 5,
};

// WIN: the attack is strong; LOSE: weak; DRAW: neutral.
enum class Affinity : int {
    WIN = 0,
    LOSE = 1,
    DRAW = 2,
};
