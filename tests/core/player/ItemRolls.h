// The draws a new weapon, armour or amulet makes, each with the range its rule asks for, so
// that a test scripting them pins the odds as well as the order.
#pragma once
#include "support/ScriptedDraws.h"

namespace ItemRolls {

using ScriptedDraws::Draw;
using ScriptedDraws::Queue;

inline Draw Upgrade(int v) { return {0, 4, v}; }        // 0: the weapon or armour is upgraded (1 in 4)
inline Draw Bonus(int v) { return {1, 4, v}; }          // the upgrade, 1 to 3
inline Draw KeepThree(int v) { return {0, 3, v}; }      // after a 3: 0 keeps it, else it becomes 2
inline Draw Negative(int v) { return {0, 11, v}; }      // 0: the upgrade turns negative (1 in 11)
inline Draw NegativeSize(int v) { return {1, 3, v}; }   // -1 or -2
inline Draw Curse(int v) { return {0, 12, v}; }         // 0: cursed (1 in 12)
inline Draw Slots(int min, int max, int v) { return {min, max + 1, v}; }  // both bounds included
inline Draw Cap(int v) { return {0, 31, v}; }           // r of the upgrade cap, 0 to 30

// Any other scripted draw, by its range.
inline Draw Pick(int min, int maxExclusive, int v) { return {min, maxExclusive, v}; }

}  // namespace ItemRolls
