// Glyph atlas of a TrueType font through SDL2_ttf.
#include "engine/backend/sdl/FontAtlas.h"

#include <algorithm>

#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
int NotPowerOfTwo(int n) { return (n & (n - 1)) == 0 ? n + 1 : n; }
}  // namespace

FontAtlas::FontAtlas(const std::string& path, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    font_ = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font_) return;
    TTF_SetFontHinting(font_, TTF_HINTING_MONO);
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(font_));
    // Never a power of two, nor is any height below: the software GL driver compiles a shader
    // of its own for pictures whose sides are powers of two, and the other pictures are not.
    size_ = NotPowerOfTwo(std::clamp(TTF_FontHeight(font_) * 32, 512, 2048));
    // Each row of cells is followed by a pixel of space, and the first starts one pixel down.
    const int rowPitch = TTF_FontHeight(font_) + 1;
    const int rows = std::clamp(kFirstBytes / std::max(size_ * 4 * rowPitch, 1), 1, kFirstRows);
    const int height = NotPowerOfTwo(std::min(size_, rowPitch * rows + 1));
    texture_ = Texture::FromPixels("font atlas", size_, height,
                                   std::vector<std::uint8_t>(static_cast<std::size_t>(size_) * height * 4, 0));
    texture_->nearestFilter = true;
}

bool FontAtlas::Reach(int rows) {
    if (rows > size_) return false;
    if (rows <= texture_->height) return true;
    if (beforeGrowing_) beforeGrowing_();
    int height = texture_->height;
    while (height < rows) height = NotPowerOfTwo(std::min(size_, height * 2));
    texture_->pixels.resize(static_cast<std::size_t>(size_) * height * 4, 0);
    // The glyph drawn next marks its rows changed; the renderer copies a picture whose size
    // changed to the device whole.
    texture_->height = height;
    return true;
}

FontAtlas::~FontAtlas() {
    if (font_) TTF_CloseFont(font_);
}

float FontAtlas::Advance(char32_t cp) {
    if (!font_) return 0.0f;
    if (auto it = advances_.find(cp); it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    float a = 0.0f;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0) {
        a = static_cast<float>(adv);
    }
    advances_[cp] = a;
    return a;
}

const AtlasGlyph* FontAtlas::Find(char32_t cp) {
    if (!font_) return nullptr;
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return &it->second;
    AtlasGlyph g;
    g.advance = Advance(cp);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = cp == U' ' ? nullptr : TTF_RenderGlyph32_Solid(font_, static_cast<Uint32>(cp), white);
    if (s && !full_) {
        if (penX_ + s->w + 1 > size_) {
            penX_ = 1;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        if (!Reach(penY_ + s->h + 1)) {
            full_ = true;
            Log::Warning("font atlas full; further characters are not drawn");
        } else {
            g.x = penX_;
            g.y = penY_;
            g.width = s->w;
            g.height = s->h;
            SDL_LockSurface(s);
            // Solid rendering gives an 8-bit surface: index 0 is the background.
            for (int y = 0; y < s->h; ++y) {
                const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
                for (int x = 0; x < s->w; ++x) {
                    const std::size_t at = (static_cast<std::size_t>(penY_ + y) * size_ + penX_ + x) * 4;
                    const std::uint8_t covered = row[x] ? 255 : 0;
                    texture_->pixels[at] = texture_->pixels[at + 1] = texture_->pixels[at + 2] = covered;
                    texture_->pixels[at + 3] = covered;
                }
            }
            SDL_UnlockSurface(s);
            texture_->MarkRowsChanged(penY_, penY_ + s->h);
            penX_ += s->w + 1;
            if (s->h > rowHeight_) rowHeight_ = s->h;
        }
    }
    if (s) SDL_FreeSurface(s);
    return &(glyphs_[cp] = g);
}

}  // namespace engine
