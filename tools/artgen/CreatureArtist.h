// Draws one enemy from its description: the body plan lays out the figure, the features
// (horns, wings, crown, spots...) dress it, then the face and the outline finish it.
// Creatures are drawn small and scaled up by the caller, bosses on a larger canvas.
#pragma once
#include "CreatureLook.h"
#include "Image.h"

class CreatureArtist {
public:
    static constexpr int kNormalSize = 72;
    static constexpr int kBossSize = 104;
    Image Draw(const CreatureLook& look) const;
};
