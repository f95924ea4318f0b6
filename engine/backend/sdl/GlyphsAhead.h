// Glyph atlases made on a thread of their own while the window opens: the interface font
// opened at the pixel sizes the first scenes' texts are drawn at, with their glyphs already
// drawn in, for the renderer to take over instead of making them at its first frames.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/FontAtlas.h"
#include "engine/backend/sdl/SdlThread.h"

namespace engine {

class GlyphsAhead {
public:
    struct Text {
        int pixelSize = 0;
        std::string text;
    };
    using Atlases = std::map<int, std::unique_ptr<FontAtlas>>;

    // Starts drawing the texts' glyphs. The font library must be started, and nothing else
    // may use it until the atlases are taken (or this is destroyed).
    GlyphsAhead(std::string fontPath, std::vector<Text> texts);

    // Waits for the thread and hands over every atlas it made, by pixel size; empty after
    // the first call.
    Atlases Take();

private:
    Atlases atlases_;
    SdlThread worker_;  // last: waited for before the atlases go
};

}  // namespace engine
