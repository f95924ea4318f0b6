// Draws the tiling wall and floor textures.
#include "TextureArtist.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Painter.h"
#include "Ramp.h"

namespace {
// Builds square tiles pixel by pixel from hashed noise, with no random state, so the same name
// gives the same picture each time. A base pattern of bricks, flagstones or timber computes a
// brightness per pixel, and a dithering step turns that into a ramp tone. Moss and veins are then
// laid over the finished base, so they must run after it. The noise wraps on lattice periods tied
// to this size, so changing it means checking the brick, cell and beam measurements too.
constexpr int kSize = 64;

// Mixes the inputs in unsigned arithmetic, where overflow wraps by definition, and keeps 16 bits,
// giving a repeatable value from 0 to 1 inclusive.
float Hash(int x, int y, int seed) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + static_cast<unsigned>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Value noise that wraps every `period` cells, so the tile repeats cleanly.
float Noise(float x, float y, int period, int seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    // The added period keeps negative cells in range. With period 4, x = 3.5 blends cells 3 and 4,
    // and cell 4 wraps to 0, the one the next tile starts with.
    auto h = [&](int xx, int yy) { return Hash(((xx % period) + period) % period, ((yy % period) + period) % period, seed); };
    auto s = [](float t) { return t * t * (3 - 2 * t); };
    const float a = h(x0, y0), b = h(x0 + 1, y0), c = h(x0, y0 + 1), d = h(x0 + 1, y0 + 1);
    // Bilinear blending of the four corners, with eased fractions so that cell borders do not show
    // as creases.
    return a + (b - a) * s(fx) + (c - a) * s(fy) + (a - b - c + d) * s(fx) * s(fy);
}

// Adds four layers of noise with cells of 16, 8, 4 and 2 pixels, each at half the strength of the
// one before. Every period spans the whole tile, so the sum wraps as well.
float Fbm(int x, int y, int seed) {
    float v = 0, amp = 0.5f;
    for (int o = 0, period = 4; o < 4; ++o, period *= 2, amp *= 0.5f)
        v += amp * Noise(x * period / static_cast<float>(kSize), y * period / static_cast<float>(kSize), period, seed + o);
    // The strengths 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, so this brings the result back
    // to 0 to 1.
    return v / 0.9375f;
}

Rgba Pick(const Ramp& r, float t, int x, int y) {
    return r.Tone(static_cast<int>(std::clamp(t * 4.0f + (Painter::Bayer(x, y) - 0.5f) * 0.8f, 0.0f, 3.99f)));
}

// Bricks laid in courses; each brick gets its own shade, mortar lines in between.
Image Bricks(const Ramp& stone, Rgba mortar, int rows, int cols, int seed, float variance) {
    Image img(kSize, kSize);
    // The tile repeats only if rows and cols divide 64 evenly and rows is even; otherwise the
    // bricks or the alternating offset would break at the seam.
    const int bh = kSize / rows, bw = kSize / cols;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int row = y / bh;
            // Odd courses shift by half a brick and wrap. With bw = 32, x = 50 becomes 2 and x = 0
            // becomes 16, both column 0, so a brick cut by the tile's edge keeps one shade on both
            // sides.
            const int sx = (x + (row % 2) * bw / 2) % kSize;
            const int col = sx / bw;
            const int lx = sx % bw, ly = y % bh;
            // Mortar is drawn only on the top and left of each brick; the next brick, or the next
            // tile, supplies the other two sides.
            if (lx == 0 || ly == 0) {
                img.Set(x, y, mortar);
                continue;
            }
            float t = 0.45f + (Hash(col, row, seed) - 0.5f) * variance + (Fbm(x, y, seed) - 0.5f) * 0.5f;
            if (ly == 1 || lx == 1) t += 0.25f;            // lit top and left edges
            if (ly == bh - 1 || lx == bw - 1) t -= 0.25f;  // shaded bottom and right edges
            img.Set(x, y, Pick(stone, t, x, y));
        }
    return img;
}

Image Flagstones(const Ramp& stone, Rgba gap, int seed) {
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int cell = 32, cx = x / cell, cy = y / cell, lx = x % cell, ly = y % cell;
            // The hash decides whether each 32-pixel stone is divided by an upright or a level
            // joint.
            const bool split = (Hash(cx, cy, seed) > 0.5f) ? (lx == 16 && ly > 0) : (ly == 16 && lx > 0);
            if (lx == 0 || ly == 0 || split) {
                img.Set(x, y, gap);
                continue;
            }
            // Doubling the cell numbers keeps neighbours' shade keys apart: stone 0 uses 0 and 1,
            // stone 1 uses 2 and 3.
            float t = 0.5f + (Hash(cx * 2 + (lx > 16), cy * 2 + (ly > 16), seed) - 0.5f) * 0.3f + (Fbm(x, y, seed) - 0.5f) * 0.6f;
            if (lx == 1 || ly == 1) t += 0.2f;
            img.Set(x, y, Pick(stone, t, x, y));
        }
    return img;
}

void Moss(Image& img, int seed, Rgba moss, float amount) {
    const Ramp r(moss);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Doubling x squeezes the patches sideways and still wraps. The seed offset keeps them
            // from following the grain of a base drawn with the same seed.
            const float n = Fbm(x * 2 % kSize, y, seed + 50);
            // An amount of 0.28 covers pixels where the noise exceeds 0.72, and their brightness
            // climbs from 0.2 at a patch's edge towards 1 at its heart.
            if (n > 1 - amount) img.Set(x, y, Pick(r, (n - (1 - amount)) / amount * 0.8f + 0.2f, x, y));
        }
}

void Veins(Image& img, int seed, Rgba glow) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float n = Noise(x / 8.0f, y / 8.0f, 8, seed);
            // Points where smooth noise crosses 0.5 form thin winding lines. A value of 0.51 gets
            // the full glow, and 0.53 blends 45 percent of it into the pixel beneath as a halo.
            if (std::fabs(n - 0.5f) < 0.025f) img.Set(x, y, glow);
            else if (std::fabs(n - 0.5f) < 0.05f) img.Set(x, y, Ramp::Mix(img.Get(x, y), glow, 0.45f));
        }
}

Image HomeWall() {
    Image img(kSize, kSize);
    const Ramp plaster(Ramp::Parse("#e6cfa2")), wood(Ramp::Parse("#8a5a34"));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool beamV = x < 6 || (x >= 32 && x < 36);
            const bool beamH = y < 5 || (y >= 40 && y < 44);
            if (beamV || beamH) {
                // Cells 2 pixels wide and 16 tall draw the noise out into upright wood grain.
                float t = 0.5f + (Noise(x / 2.0f, y / 16.0f, 32, 7) - 0.5f) * 0.6f;
                if ((beamV && (x == 0 || x == 32)) || (beamH && (y == 0 || y == 40))) t = 0.85f;
                // Tested after the lit edges, so where a lit and a shaded edge meet at a crossing
                // the shaded one wins.
                if ((beamV && (x == 5 || x == 35)) || (beamH && (y == 4 || y == 43))) t = 0.1f;
                img.Set(x, y, Pick(wood, t, x, y));
            } else {
                img.Set(x, y, Pick(plaster, 0.55f + (Fbm(x, y, 3) - 0.5f) * 0.5f, x, y));
            }
        }
    // Nail heads where the beams cross.
    for (auto [x, y] : {std::pair{2, 2}, {34, 2}, {2, 42}, {34, 42}}) img.Set(x, y, Ramp::Parse("#2a1a10"));
    return img;
}
}  // namespace

const std::vector<std::string>& TextureArtist::Names() {
    // Built on first use and kept for the program's life, so the returned reference stays valid. A
    // new texture needs an entry here and a branch in Draw.
    static const std::vector<std::string> names = {"mt_wall_home",   "mt_wall_stone", "mt_floor_stone", "mt_wall_second",
                                                   "mt_floor_second", "mt_wall_third", "mt_floor_third"};
    return names;
}

Image TextureArtist::Draw(const std::string& name) const {
    if (name == "mt_wall_home") return HomeWall();
    if (name == "mt_wall_stone") return Bricks(Ramp(Ramp::Parse("#8a90a0")), Ramp::Parse("#3a3c48"), 4, 2, 11, 0.35f);
    if (name == "mt_floor_stone") return Flagstones(Ramp(Ramp::Parse("#7a7e88")), Ramp::Parse("#30323a"), 12);
    if (name == "mt_wall_second") {
        Image img = Bricks(Ramp(Ramp::Parse("#b89068")), Ramp::Parse("#4a3a2a"), 8, 4, 21, 0.4f);
        Moss(img, 21, Ramp::Parse("#5a8a3a"), 0.28f);
        return img;
    }
    if (name == "mt_floor_second") {
        Image img = Flagstones(Ramp(Ramp::Parse("#9a7a58")), Ramp::Parse("#3a2c20"), 22);
        Moss(img, 22, Ramp::Parse("#4e7a34"), 0.22f);
        return img;
    }
    if (name == "mt_wall_third") {
        Image img = Bricks(Ramp(Ramp::Parse("#4a3a68")), Ramp::Parse("#120c1e"), 2, 2, 31, 0.3f);
        Veins(img, 31, Ramp::Parse("#50f0e0"));
        return img;
    }
    if (name == "mt_floor_third") {
        Image img = Flagstones(Ramp(Ramp::Parse("#3a2e50")), Ramp::Parse("#0e0a18"), 32);
        Veins(img, 32, Ramp::Parse("#c060ff"));
        return img;
    }
    throw std::invalid_argument("no texture named " + name);
}
