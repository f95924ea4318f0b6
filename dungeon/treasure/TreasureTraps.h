// The traps of a treasure box whose lock was not picked: the band of traps by the depth of the
// floor, the victim among the active members, each trap's effect on the party and the message
// that tells it, and which panels react. The window shows the outcome; this only changes the
// party.
#pragma once
#include <array>
#include <string>

#include "core/player/PlayerState.h"

namespace engine {
class Random;
}

class TreasureTraps {
public:
    static constexpr const char* kHeadline = "開錠に失敗しトラップが発動した！\n";

    // What a sprung trap did, for the window to show: the message, the victim's slot, and per
    // party slot how often its panel plays the damage animation and whether it says a trap line.
    struct Outcome {
        std::string message;
        int victim = -1;
        std::array<int, PlayerState::kPartySize> damageAnimations{};
        std::array<bool, PlayerState::kPartySize> talks{};
    };

    // Springs a trap on the party: the victim is drawn uniformly among the active members
    // (whatever trap follows), then the trap number of the band of that zero-based floor
    // index (4 traps down to floor 6, 8 down to 22, 6 below). Damage never takes a
    // member below 1 HP; ailments are tried at chance 100 through the member's ailment state,
    // which rolls on the rules' stream. A party without an active member is logged and left
    // alone.
    static Outcome Spring(PlayerState& player, int floor, engine::Random& random);
};
