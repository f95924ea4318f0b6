/*
 * Fills one glyph atlas per pixel size on a worker thread; taking them waits for that thread
 * first, so the map needs no lock.
 */
#include "engine/backend/sdl/GlyphsAhead.h"

#include <utility>

#include "engine/ui/Utf8.h"

namespace engine {

GlyphsAhead::GlyphsAhead(std::string fontPath, std::vector<Text> texts) {
    // The thread alone touches the atlases until it is waited for.
    worker_.Start([this, fontPath = std::move(fontPath), texts = std::move(texts)] {
        for (const Text& t : texts) {
            std::unique_ptr<FontAtlas>& atlas = atlases_[t.pixelSize];
            if (!atlas) atlas = std::make_unique<FontAtlas>(fontPath, t.pixelSize);
            // An atlas that is not Ok stays in the map, so later texts of its size skip it without
            // making another.
            if (!atlas->Ok()) continue;
            for (char32_t cp : Utf8::Decode(t.text))
                if (cp >= U' ') atlas->Find(cp);
        }
    });
}

GlyphsAhead::Atlases GlyphsAhead::Take() {
    worker_.Wait();
    return std::exchange(atlases_, {});
}

}  // namespace engine
