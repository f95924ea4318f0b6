// Glyphs of one font at one pixel size, rendered on demand with SDL2_ttf into one RGBA
// atlas picture (white where a glyph covers, clear elsewhere, no smoothing, so the pixel
// font stays crisp). The picture starts a few rows of glyphs high (a single row for a
// large size) and doubles its height as rows fill, so a font that shows a few texts never
// makes and uploads the whole square.
#pragma once
#include <functional>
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
    // Rows of glyphs the picture has room for at first, fewer when they would take more
    // than kFirstBytes (a large size's rows are wide and tall), but at least one.
    static constexpr int kFirstRows = 4;
    static constexpr int kFirstBytes = 5 << 18;  // 1.25 MB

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
    // Side of the square the atlas may grow to: room for about a thousand glyphs of its size.
    int Size() const { return size_; }
    // The picture's height now; a glyph's place in it stays, but its share of the height
    // changes when it grows.
    int Height() const { return texture_ ? texture_->height : 0; }
    // Called just before the picture grows, while it still holds what was drawn from it.
    void BeforeGrowing(std::function<void()> call) { beforeGrowing_ = std::move(call); }

private:
    // Makes the picture at least `rows` pixels high (at most the square); false when full.
    bool Reach(int rows);

    TTF_Font* font_ = nullptr;
    int size_ = 512;
    std::function<void()> beforeGrowing_;
    float lineHeight_ = 0.0f;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
    std::unordered_map<char32_t, float> advances_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool full_ = false;
};

}  // namespace engine
