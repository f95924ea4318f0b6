// The rules of a locked treasure box apart from its traps: the chance of picking the lock, and
// the two safe ways of opening it, the code items in the bag and the mechanic's cracking skill.
#pragma once
#include <string_view>

class MapCell;
class PlayerState;

class TreasureLock {
public:
    static constexpr std::string_view kCrackCode = "crackcode";
    // The memory whose first parameter raises the chance, once per copy among active members.
    static constexpr std::string_view kUnlockMemory = "kaijokokoroe";
    static constexpr std::string_view kMechanic = "ドルンべっける";
    // The mechanic's unique skill that cracks a lock.
    static constexpr int kCrackingSkill = 1;

    // The cell's base chance plus the memory's share, at most 100 (no lower bound).
    static int UnlockRate(const PlayerState& player, const MapCell& cell);
    // Some usable bag slot holds a code item.
    static bool HasCrackCode(const PlayerState& player);
    // Some active mechanic, not sealed, has a point left in the cracking skill.
    static bool CanCrackBySkill(const PlayerState& player);
    // Clears every code item of the usable bag: one box takes them all.
    static void UseCrackCodes(PlayerState& player);
    // Each active mechanic spends a point of the cracking skill.
    static void UseCrackingSkill(PlayerState& player);
};
