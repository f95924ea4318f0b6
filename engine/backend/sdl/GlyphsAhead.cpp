#include "engine/backend/sdl/GlyphsAhead.h"

#include <utility>

#include <SDL2/SDL_thread.h>

#include "engine/ui/Utf8.h"

namespace engine {

GlyphsAhead::GlyphsAhead(std::string fontPath, std::vector<Text> texts) {
    // The thread alone touches the atlases until it is joined.
    worker_ = std::thread([this, fontPath = std::move(fontPath), texts = std::move(texts)] {
        for (const Text& t : texts) {
            std::unique_ptr<FontAtlas>& atlas = atlases_[t.pixelSize];
            if (!atlas) atlas = std::make_unique<FontAtlas>(fontPath, t.pixelSize);
            if (!atlas->Ok()) continue;
            for (char32_t cp : Utf8::Decode(t.text))
                if (cp >= U' ') atlas->Find(cp);
        }
        // SDL frees the per-thread data (its error text) only of threads it made itself.
        SDL_TLSCleanup();
    });
}

GlyphsAhead::~GlyphsAhead() {
    if (worker_.joinable()) worker_.join();
}

GlyphsAhead::Atlases GlyphsAhead::Take() {
    if (worker_.joinable()) worker_.join();
    return std::exchange(atlases_, {});
}

}  // namespace engine
