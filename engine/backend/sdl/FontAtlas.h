// Glyphs of one font at one pixel size, rendered on demand with SDL2_ttf into one RGBA
// atlas picture (white, coverage in alpha, no smoothing, so the pixel font stays crisp).
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/res/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas; the cell's top is the line top
    float advance = 0.0f;
};

class FontAtlas {
public:

    // A font that failed to open draws nothing; the caller logs the failure.
    FontAtlas(const std::string& path, int pixelSize);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool Ok() const { return font_ != nullptr; }
    float LineHeight() const { return lineHeight_; }
    float Advance(char32_t cp);
    // The glyph's cell, rendering it when first asked; null when it cannot be drawn.
    const AtlasGlyph* Find(char32_t cp);
    const std::shared_ptr<Texture>& Picture() const { return texture_; }
    // Side of the square atlas: room for about a thousand glyphs of its size.
    int Size() const { return size_; }

private:
    TTF_Font* font_ = nullptr;
    int size_ = 512;
    float lineHeight_ = 0.0f;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
    std::unordered_map<char32_t, float> advances_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool full_ = false;
};

}  // namespace engine
