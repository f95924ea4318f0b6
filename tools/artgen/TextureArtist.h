// Draws the tiling wall and floor textures of the home base and of the three depth bands:
// warm timber and plaster at home, grey stone bricks near the top, mossy sandstone in the
// middle floors, dark crystal-veined rock at the bottom.
#pragma once
#include <string>
#include <vector>

#include "Image.h"

class TextureArtist {
public:
    static const std::vector<std::string>& Names();
    // One 64 x 64 tile that repeats without seams; throws on an unknown name.
    Image Draw(const std::string& name) const;
};
