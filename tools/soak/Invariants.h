// The rules the soak checks after every frame, read from the game's model: the player state
// (money and bank, stacks, HP and skill points, known item ids in every slot, slots beyond the
// usable counts empty), the dungeon scene's state against where the party is and whether a
// battle runs, the battle's phase, the menu hub and its windows. Each rule is one the game
// really keeps; a broken one is told with where it was found.
#pragma once
#include <string>

#include "engine/core/Ref.h"

class PlayerState;
class SCmng_dungeon;

class Invariants {
public:
    // The first broken rule, or the empty text when all hold.
    std::string Check();

private:
    static std::string CheckPlayer(const PlayerState& state);
    static std::string CheckDungeon(const SCmng_dungeon& scm, const PlayerState& state);
    static std::string CheckWindows(const SCmng_dungeon& scm);

    engine::Ref<SCmng_dungeon> scm_;
};
