// Draws the title screen's backdrop: a dawn sky over the hills, the dungeon's gate glowing
// in the middle, and the heroine and the mechanic setting out. The top centre is left calm
// for the title text.
#pragma once
#include "Image.h"

class TitleArtist {
public:
    // 960 x 540.
    Image Draw() const;
};
