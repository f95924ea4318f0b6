// Draws the small pictures: item icons by category, ailment icons, the floating signs of
// the dungeon cells and of items lying on the floor, the compass arrow and the item detector.
#pragma once
#include <string>

#include "Image.h"

class IconArtist {
public:
    // The cell kinds that carry a sign, by the sign sprite's suffix.
    static const char* const kSigns[12];

    // An item category and an ailment kind are given by their value in the game.
    Image ItemIcon(int category, int size) const;
    Image AilmentIcon(int kind) const;
    Image CellSign(const std::string& kind) const;
    Image ItemSign(int category) const;
    Image Compass() const;
    Image ItemDetector(bool on) const;
};
