// Draws the title screen's backdrop.
#include "TitleArtist.h"

#include <algorithm>
#include <cmath>

#include "CreatureArtist.h"
#include "CreatureBook.h"
#include "Painter.h"
#include "Ramp.h"

namespace {
// Paints a landscape at half size from back to front, then doubles it and adds two separately
// drawn figures. This function gives a hill's skyline at a column as a base height plus three sine
// waves, where the seed shifts the waves and the roughness scales them. Sky, stars and sun come
// first, the hills cover their lower parts, and the gate goes on top. Nothing depends on outside
// state, and the stars come from a fixed seed.
float Ridge(float x, float seed, float height, float roughness) {
    return height + std::sin(x * 0.013f + seed) * 18 * roughness + std::sin(x * 0.031f + seed * 2.3f) * 9 * roughness +
           std::sin(x * 0.07f + seed * 5.1f) * 4 * roughness;
}
}  // namespace

Image TitleArtist::Draw() const {
    const int w = 480, h = 270;
    Image img(w, h);
    const Rgba top = Ramp::Parse("#1a1840"), mid = Ramp::Parse("#6a4a8a"), low = Ramp::Parse("#f0a070");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The gradient ends at row 190, and the Bayer offset breaks up colour bands. Without
            // that offset, row 57 gives t = 0.3, halfway between the top and middle colours.
            float t = static_cast<float>(y) / 190.0f + (Painter::Bayer(x, y) - 0.5f) * 0.05f;
            t = std::clamp(t, 0.0f, 1.0f);
            img.Set(x, y, t < 0.6f ? Ramp::Mix(top, mid, t / 0.6f) : Ramp::Mix(mid, low, (t - 0.6f) / 0.4f));
        }
    unsigned seed = 777;
    for (int i = 0; i < 120; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of this kind of generator repeat in short cycles, so they are shifted away
        // before the remainder is taken.
        const int x = static_cast<int>((seed >> 8) % w);
        seed = seed * 1103515245u + 12345u;
        const int y = static_cast<int>((seed >> 8) % 110);
        img.Set(x, y, i % 9 == 0 ? Ramp::Parse("#fff4c0") : Ramp::Parse("#b0b4e8"));
    }
    Painter p(img);
    p.FlatEllipse(380, 168, 26, 26, Rgba{255, 214, 150, 120});  // the sun about to rise
    p.FlatEllipse(380, 168, 17, 17, Rgba{255, 236, 190, 255});
    const Rgba far = Ramp::Parse("#4a3a6a"), near = Ramp::Parse("#2a2444"), ground = Ramp::Parse("#1c1a30");
    for (int x = 0; x < w; ++x) {
        // Each layer fills its column to the bottom and the next overwrites it, so the order far,
        // near, ground matters. The waves add up to at most 31 times the roughness: the far
        // skyline stays within about 133 to 207 and the near one within 171 to 221, above the
        // ground at 226.
        for (int y = static_cast<int>(Ridge(static_cast<float>(x), 1.0f, 170, 1.2f)); y < h; ++y) img.Set(x, y, far);
        for (int y = static_cast<int>(Ridge(static_cast<float>(x), 4.0f, 196, 0.8f)); y < h; ++y) img.Set(x, y, near);
        for (int y = 226; y < h; ++y) img.Set(x, y, ground);
    }
    // The gate of the dungeon: a stone arch in the hillside with light spilling out.
    const Ramp stone(Ramp::Parse("#6a6478"));
    p.Polygon({{196, 228}, {198, 150}, {216, 126}, {240, 118}, {264, 126}, {282, 150}, {284, 228}}, stone, 5);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            // Odd rows move by 7, half the 14-pixel spacing, to stagger the joints like masonry.
            const float x = 200.0f + col * 14 + (row % 2) * 7, y = 150.0f + row * 13;
            if (x > 222 && x < 258) continue;  // the doorway
            p.Line({x, y}, {x + 12, y}, Ramp::Parse("#4a4458"), 0.8f);
            p.Line({x, y}, {x, y + 12}, Ramp::Parse("#4a4458"), 0.8f);
        }
    // Drawn after the joints so that the glow covers any that reach into the doorway; the paler
    // shape inside it follows for a brighter core.
    p.FlatPolygon({{224, 228}, {224, 166}, {232, 154}, {240, 151}, {248, 154}, {256, 166}, {256, 228}}, Ramp::Parse("#ffe6a0"));
    p.FlatPolygon({{229, 228}, {229, 170}, {240, 158}, {251, 170}, {251, 228}}, Ramp::Parse("#fff6d8"));
    p.FlatPolygon({{222, 228}, {258, 228}, {300, 270}, {180, 270}}, Rgba{255, 230, 160, 70});
    p.Outline();
    // Grass tufts.
    for (int x = 4; x < w; x += 9) p.Line({static_cast<float>(x), 228}, {x + 2.0f, 223}, Ramp::Parse("#2e3a3a"), 1);
    // The two travellers.
    CreatureArtist artist;
    const Image lume = artist.Draw(CreatureBook::ParseLine("lume chibi #5c3a86 #d2c4ee #e0405c #8a4ed0 longhair bow blush happy"));
    const Image vekkel = artist.Draw(CreatureBook::ParseLine("vekkel chibi #3d5f9e #c46a2e #b98a48 #3c9a5a goggles"));
    // Doubling comes before the figures are pasted, so their positions are in final pixels: x =
    // 300 there is column 150 of the backdrop.
    Image out = img.Scaled(2);
    out.Paste(lume.Scaled(2), 300, 540 - 80 - 144);
    // Mirrored so that this figure faces the opposite way from how it was drawn.
    out.Paste(vekkel.MirroredX().Scaled(2), 176, 540 - 84 - 144);
    return out;
}
