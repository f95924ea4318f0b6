// Lays the drawn pictures out as the game would at 960 x 540 (a dungeon battle: walls,
// enemies, party panels with faces, HP bars and ailment icons, message window, buttons,
// compass, floor label), to judge the interface skin and the art together.
#pragma once
#include <string>

#include "Image.h"

class ScreenMockup {
public:
    // Reads the pictures from an asset folder; throws std::runtime_error if one is missing.
    static void Make(const std::string& assetDir, const std::string& output);
    // Stretches a picture to w x h, keeping `border` pixels of each edge unscaled.
    static Image NineSlice(const Image& src, int border, int w, int h);
};
