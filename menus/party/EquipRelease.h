// Taking a piece of equipment off a party member into the bag, apart from the screen: refused
// for a cursed piece and for a full bag, otherwise the piece goes into the bag and the slot is
// cleared (the member's skills rebuilt, healed at the home base).
#pragma once
#include <string>

class PlayerState;

class EquipRelease {
public:
    struct Outcome {
        std::string message;
        const char* sound = "boo";
    };
    // Equipment slot k of party slot `member`; nothing happens for an empty slot.
    static Outcome TakeOff(PlayerState& player, int member, int k);
};
