// The interface font's glyph atlas at a text size and at a logo size: the first picture is
// small (a large size starts a single row high) but holds its rows of glyphs whole, and as
// new glyphs make it grow, every glyph drawn before keeps its place and its pixels, inside
// the picture, overlapping no other.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/InterfaceFont.h"
#include "engine/backend/sdl/FontAtlas.h"
#include "engine/res/Resources.h"
#include "support/TestAssets.h"

namespace {

struct Case {
    int pixelSize;
    int firstRows;        // rows of glyph cells the first picture holds
    int glyphs;           // distinct ideographs drawn: more than the first rows hold
};
// 32 pixels: the body text at 1280 x 720 (about 44 glyphs a row); 128: the title's logo
// there (about 15 a row, 10 rows in the whole square).
const Case kCases[] = {{32, 4, 240}, {128, 1, 60}};

// The glyph's cell, row by row, as the picture holds it now.
std::vector<std::uint8_t> Cell(const engine::Texture& pic, const engine::AtlasGlyph& g) {
    std::vector<std::uint8_t> cell;
    for (int y = g.y; y < g.y + g.height; ++y) {
        const auto* row = pic.pixels.data() + (static_cast<std::size_t>(y) * pic.width + g.x) * 4;
        cell.insert(cell.end(), row, row + static_cast<std::size_t>(g.width) * 4);
    }
    return cell;
}

}  // namespace

TEST(FontAtlasGrowth, TheFirstPictureIsSmallAndGlyphsKeepTheirPixelsAsItGrows) {
    TestAssets::Use();
    const auto font = engine::Resources::Current().Resolve(kInterfaceFont, {".ttf"});
    ASSERT_TRUE(font) << "no interface font among the assets";
    for (const Case& c : kCases) {
        SCOPED_TRACE("pixel size " + std::to_string(c.pixelSize));
        engine::FontAtlas atlas(font->string(), c.pixelSize);
        ASSERT_TRUE(atlas.Ok());
        const engine::Texture& pic = *atlas.Picture();
        const int firstHeight = atlas.Height();
        // The interface font's cells are a line high, with a pixel between rows.
        EXPECT_LE(firstHeight, (static_cast<int>(atlas.LineHeight()) + 1) * c.firstRows + 1);
        EXPECT_EQ(pic.pixels.size(), static_cast<std::size_t>(pic.width) * pic.height * 4);

        std::vector<engine::AtlasGlyph> glyphs;
        std::vector<std::vector<std::uint8_t>> cells;
        int beforeGrowing = 0;  // glyphs drawn while the picture kept its first height
        for (int i = 0; i < c.glyphs; ++i) {
            const engine::AtlasGlyph* g = atlas.Find(static_cast<char32_t>(0x4E00 + i));
            ASSERT_NE(g, nullptr);
            ASSERT_GT(g->width, 0);
            if (atlas.Height() == firstHeight) beforeGrowing = i + 1;
            glyphs.push_back(*g);
            cells.push_back(Cell(pic, *g));
        }
        // The ideographs are all one cell wide, with a pixel of space after each.
        const int perRow = (atlas.Size() - 1) / (glyphs[0].width + 1);
        EXPECT_GE(beforeGrowing, perRow * c.firstRows) << "the first picture should hold its rows whole";
        EXPECT_GT(atlas.Height(), firstHeight) << "the glyphs should have made the picture grow";
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const engine::AtlasGlyph& g = glyphs[i];
            const engine::AtlasGlyph* now = atlas.Find(static_cast<char32_t>(0x4E00 + i));
            EXPECT_EQ(now->x, g.x);
            EXPECT_EQ(now->y, g.y);
            EXPECT_LE(g.x + g.width, pic.width);
            EXPECT_LE(g.y + g.height, pic.height);
            EXPECT_EQ(Cell(pic, g), cells[i]) << "glyph " << i << " lost its pixels";
            for (std::size_t j = 0; j < i; ++j) {
                const engine::AtlasGlyph& o = glyphs[j];
                const bool apart = g.x >= o.x + o.width || o.x >= g.x + g.width || g.y >= o.y + o.height ||
                                   o.y >= g.y + g.height;
                EXPECT_TRUE(apart) << "glyphs " << j << " and " << i << " overlap";
            }
        }
    }
}
