// Draws the small pictures: icons, signs, compass and item detector.
#include "IconArtist.h"

#include <cmath>
#include <stdexcept>

#include "Painter.h"
#include "Ramp.h"

// Draws fixed pictograms from simple shapes. The drawing methods share one path: an Image, a
// Painter on it, a Pen that maps layout units to pixels, shapes from back to front, and the
// outline last. Two Pens on one Painter let a sign lay out its background in pixels and its glyph
// on the 24-unit grid. DrawItem serves both ItemIcon and ItemSign, and CellSign has a branch for
// each kind listed here.
const char* const IconArtist::kSigns[12] = {"step",         "box",  "bank",   "warehouse", "dungeon",    "forge",
                                           "memberchange", "shop", "vekkel", "teleporter", "boss",       "exit"};

namespace {
constexpr float kPi = 3.14159265f;
const Rgba kInk{30, 22, 40, 255};
const Rgba kWhite{250, 250, 244, 255};

Rgba C(const char* hex) { return Ramp::Parse(hex); }
Rgba Alpha(Rgba c, std::uint8_t a) {
    c.a = a;
    return c;
}

// Shapes laid out on a 24-unit grid and scaled to the picture.
struct Pen {
    Painter& p;
    float k;
    float ox = 0, oy = 0;
    // The offset is added after scaling, so ox and oy are in pixels while x and y are in units.
    // Radii, widths and bevels take k alone.
    Pt P(float x, float y) const { return {ox + x * k, oy + y * k}; }
    void E(float cx, float cy, float rx, float ry, Rgba c) { p.Ellipse(ox + cx * k, oy + cy * k, rx * k, ry * k, Ramp(c)); }
    // Points are mapped into a new vector because the elements of an initializer_list are const.
    void Poly(std::initializer_list<Pt> pts, Rgba c, float bevel = 1.5f) {
        std::vector<Pt> v;
        for (auto q : pts) v.push_back(P(q.x, q.y));
        p.Polygon(v, Ramp(c), bevel * k);
    }
    void B(float x, float y, float w, float h, Rgba c, float bevel = 1.5f) {
        p.Box(ox + x * k, oy + y * k, w * k, h * k, Ramp(c), bevel * k);
    }
    void FE(float cx, float cy, float rx, float ry, Rgba c) { p.FlatEllipse(ox + cx * k, oy + cy * k, rx * k, ry * k, c); }
    void FP(std::initializer_list<Pt> pts, Rgba c) {
        std::vector<Pt> v;
        for (auto q : pts) v.push_back(P(q.x, q.y));
        p.FlatPolygon(v, c);
    }
    // Must follow the shape it pierces, and a shape painted over the spot later fills it again.
    void Hole(float cx, float cy, float rx, float ry) { p.EraseEllipse(ox + cx * k, oy + cy * k, rx * k, ry * k); }
    void HolePoly(std::initializer_list<Pt> pts) {
        std::vector<Pt> v;
        for (auto q : pts) v.push_back(P(q.x, q.y));
        p.ErasePolygon(v);
    }
    void L(float ax, float ay, float bx, float by, Rgba c, float w = 1) { p.Line(P(ax, ay), P(bx, by), c, w * k); }
    void Cap(float ax, float ay, float bx, float by, float r, Rgba c) { p.Capsule(P(ax, ay), P(bx, by), r * k, r * k, Ramp(c)); }
};

// Leaves the outline to the caller, so that ItemSign can add more on top first. Any category
// outside 0 to 6 is drawn as the memory chip.
void DrawItem(Pen& d, int category) {
    switch (category) {
        case 0:  // DATA: a food ration, the cookie every adventurer carries
            d.E(12, 12.5f, 9, 8.5f, C("#d89a52"));
            for (auto q : {Pt{8, 9}, Pt{14, 8}, Pt{11, 14}, Pt{16, 14}, Pt{7, 15}}) d.FE(q.x, q.y, 1.3f, 1.1f, C("#5a3220"));
            break;
        case 1:  // DISC
            d.E(12, 12, 10, 10, C("#c8d4e8"));
            // Both sheens are wedges that start at the disc's centre; the hub painted next hides
            // where they meet, and the hole is bored through the hub last.
            d.FP({{12, 12}, {5, 5}, {9, 3}}, Alpha(C("#f0a0e0"), 200));
            d.FP({{12, 12}, {19, 19}, {15, 21}}, Alpha(C("#a0f0e0"), 200));
            d.E(12, 12, 3, 3, C("#7880a0"));
            d.Hole(12, 12, 1.4f, 1.4f);
            break;
        case 2:  // CARD
            d.B(5, 2, 14, 20, C("#f4efe0"));
            d.B(7, 4, 10, 16, C("#3a62c0"), 1);
            // A four-pointed star: the tips lie 6 units from (12, 12), the notches 1.5 units off
            // on both axes.
            d.Poly({{12, 6}, {13.5f, 10.5f}, {18, 12}, {13.5f, 13.5f}, {12, 18}, {10.5f, 13.5f}, {6, 12}, {10.5f, 10.5f}},
                   C("#f8d040"), 1);
            break;
        case 3:  // WEAPON
            d.Poly({{19, 2}, {22, 2}, {22, 5}, {10, 17}, {7, 14}}, C("#dfe6f0"), 1.2f);
            d.L(20, 4, 10, 14, C("#ffffff"), 0.8f);
            // The guard's midpoint, (8.5, 15.5), is also the middle of the blade's lower edge from
            // (10, 17) to (7, 14), so the guard sits squarely across it. Grip and pommel continue
            // the same diagonal.
            d.Cap(5, 12, 12, 19, 1.4f, C("#c89a30"));
            d.Cap(3.5f, 20.5f, 7.5f, 16.5f, 1.5f, C("#7a4a2a"));
            d.E(3, 21, 1.8f, 1.8f, C("#c89a30"));
            break;
        case 4:  // ARMOR: a shield
            d.Poly({{4, 4}, {12, 2}, {20, 4}, {20, 12}, {12, 22}, {4, 12}}, C("#6a7cb8"), 2.5f);
            d.Poly({{8, 7}, {12, 6}, {16, 7}, {16, 12}, {12, 18}, {8, 12}}, C("#e8c050"), 1.5f);
            break;
        case 5:  // AMULET: a paper charm on a cord
            d.L(12, 1, 12, 4, C("#c03040"), 1.2f);
            d.B(7, 4, 10, 18, C("#f6ecd0"), 1);
            d.L(12, 7, 12, 19, C("#c83040"), 1.4f);
            d.L(9, 10, 15, 10, C("#c83040"), 1.2f);
            d.L(9, 15, 15, 13, C("#c83040"), 1.2f);
            d.E(12, 4, 1.6f, 1.6f, C("#e04050"));
            break;
        case 6:  // CODE: a key
            d.E(7, 8, 5, 5, C("#f0c040"));
            // Bored before the shaft is drawn, yet the shaft does not refill it: the centres (7,
            // 8) and (10, 11) are 4.2 apart, more than the two radii, 2 and 1.6, together.
            d.Hole(7, 8, 2, 2);
            d.Cap(10, 11, 20, 21, 1.6f, C("#f0c040"));
            d.Cap(15, 18, 18, 15, 1.2f, C("#f0c040"));
            d.Cap(18, 21, 21, 18, 1.2f, C("#f0c040"));
            break;
        default:  // MEMORY: a memory chip
            // The pins go first so that the board, y 5 to 19, covers their inner ends at y 5 to 6
            // and 18 to 19. The last pin spans x 17.7 to 19.3, still within the board's 3 to 21.
            for (int i = 0; i < 5; ++i) {
                d.B(4.5f + i * 3.3f, 2, 1.6f, 4, C("#e8c040"), 0.5f);
                d.B(4.5f + i * 3.3f, 18, 1.6f, 4, C("#e8c040"), 0.5f);
            }
            d.B(3, 5, 18, 14, C("#2e9a5a"), 1.5f);
            d.B(8, 8, 8, 8, C("#30343e"), 1);
            d.FE(10, 10, 1, 1, C("#8090a0"));
            break;
    }
}

// Expects a pen of scale 1 on a 32-pixel picture and has to be drawn before the glyph, which it
// would cover. The discs of radius 14 and 11 leave a rim 3 pixels wide in the given colour around
// a field in its Tone(1).
void Badge(Pen& d, Rgba colour) {
    d.FE(16, 29, 9, 2.5f, Rgba{10, 8, 20, 90});
    d.E(16, 15, 14, 14, colour);
    d.E(16, 15, 11, 11, Ramp(colour).Tone(1));
}
}  // namespace

Image IconArtist::ItemIcon(int category, int size) const {
    Image img(size, size);
    Painter p(img);
    // The item fills the picture at any size: 48 pixels give 2 pixels a unit.
    Pen d{p, size / 24.0f};
    DrawItem(d, category);
    p.Outline();
    return img;
}

// kind must be 0 to 3, as it indexes the four rim colours before the switch is reached.
Image IconArtist::AilmentIcon(int kind) const {
    Image img(16, 16);
    Painter p(img);
    // Two thirds of a pixel per unit: the rim disc of radius 11 becomes 7.3 pixels and just fits
    // the 16-pixel picture.
    Pen d{p, 16 / 24.0f};
    const Rgba rims[4] = {C("#8a3ab0"), C("#e0b020"), C("#c83040"), C("#3a3050")};
    d.E(12, 12, 11, 11, rims[kind]);
    switch (kind) {
        case 0:  // POISON: a drop
            d.Poly({{12, 3}, {18, 13}, {16, 18}, {12, 20}, {8, 18}, {6, 13}}, C("#9ae060"), 2);
            break;
        case 1:  // MAHI: a bolt
            d.Poly({{14, 2}, {6, 13}, {11, 13}, {9, 22}, {18, 9}, {13, 9}}, C("#fff070"), 1);
            break;
        case 2:  // FUIN: a seal
            d.E(12, 12, 7, 7, C("#f6ecd0"));
            d.L(7, 7, 17, 17, C("#c83040"), 2.5f);
            d.L(17, 7, 7, 17, C("#c83040"), 2.5f);
            break;
        default:  // YAKU: a dark cloud
            d.E(9, 12, 5, 4, C("#8a7aa8"));
            d.E(15, 11, 5.5f, 5, C("#8a7aa8"));
            d.E(12, 14, 7, 3.5f, C("#8a7aa8"));
            d.L(10, 18, 9, 21, C("#c0b0ff"), 1.4f);
            d.L(15, 18, 14, 21, C("#c0b0ff"), 1.4f);
            break;
    }
    p.Outline();
    return img;
}

Image IconArtist::CellSign(const std::string& kind) const {
    Image img(32, 32);
    Painter p(img);
    Pen d{p, 1.0f};
    // The grid centre (12, 12) lands on 6 + 10 = 16 and 5 + 10 = 15, the centre of the badge.
    // Change scale and offset together to keep glyphs centred.
    Pen g{p, 20 / 24.0f, 6, 5};  // glyph pen inside the badge
    if (kind == "step") {
        // Stairs descending to the right, an arrow pointing down their open side: the stairs
        // only ever lead deeper.
        Badge(d, C("#7ac8e8"));
        g.Poly({{2.5f, 4}, {7, 4}, {7, 8}, {11.5f, 8}, {11.5f, 12}, {16, 12}, {16, 16}, {21.5f, 16}, {21.5f, 20},
                {2.5f, 20}},
               C("#f0f0f0"), 1.2f);
        g.Poly({{18, 14.5f}, {23.5f, 9}, {20.5f, 9}, {20.5f, 2.5f}, {15.5f, 2.5f}, {15.5f, 9}, {12.5f, 9}}, C("#f8e060"), 1);
    } else if (kind == "box") {
        Badge(d, C("#f08a30"));
        g.B(3, 9, 18, 11, C("#b06a30"));
        g.Poly({{3, 10}, {4, 5}, {20, 5}, {21, 10}}, C("#c8783a"));
        g.B(3, 9, 18, 2, C("#f0c040"), 0.5f);
        g.B(10, 9, 4, 5, C("#f0c040"), 0.8f);
    } else if (kind == "bank") {
        // A bright coin marked with the yen on a deep blue field inside the gold rim, so that
        // it still reads from down the corridor.
        Badge(d, C("#d0c040"));
        // Same centre and radius as the badge's inner field, so it replaces that field and leaves
        // the rim.
        d.E(16, 15, 11, 11, C("#2a3e78"));
        g.E(12, 12, 9, 9, C("#f8d848"));
        g.FE(12, 12, 6.8f, 6.8f, C("#ffe070"));
        const Rgba mark = C("#5a3608");
        g.L(8, 6.5f, 12, 11.5f, mark, 1.8f);
        g.L(16, 6.5f, 12, 11.5f, mark, 1.8f);
        g.L(12, 11.5f, 12, 17.5f, mark, 1.8f);
        g.L(9.5f, 12.5f, 14.5f, 12.5f, mark, 1.4f);
        g.L(9.5f, 15, 14.5f, 15, mark, 1.4f);
    } else if (kind == "warehouse") {
        Badge(d, C("#d050d0"));
        g.Poly({{2, 10}, {12, 3}, {22, 10}}, C("#c04040"));
        g.B(4, 10, 16, 11, C("#e0c090"));
        g.B(9, 13, 6, 8, C("#8a5a30"), 0.8f);
    } else if (kind == "dungeon") {
        Badge(d, C("#5a8a50"));
        g.Poly({{3, 21}, {5, 9}, {12, 3}, {19, 9}, {21, 21}}, C("#9a8a7a"), 2);
        g.Poly({{7, 21}, {8, 12}, {12, 8}, {16, 12}, {17, 21}}, C("#1a1420"), 0.5f);
        g.Poly({{12, 20}, {8, 15}, {10.5f, 15}, {10.5f, 11}, {13.5f, 11}, {13.5f, 15}, {16, 15}}, C("#f8e060"), 0.6f);
    } else if (kind == "forge") {
        Badge(d, C("#b0b0b0"));
        g.Poly({{2, 9}, {20, 9}, {16, 13}, {15, 17}, {18, 20}, {6, 20}, {9, 17}, {8, 13}, {2, 12}}, C("#5a5e6a"), 1.5f);
        g.Cap(14, 7, 21, 0.5f, 1.2f, C("#9a6a3a"));
        g.B(10, 2, 7, 4, C("#c0c4d0"), 0.8f);
        g.FE(6, 6, 1.2f, 1.2f, C("#ffb040"));
        g.FE(4, 3, 0.8f, 0.8f, C("#ffd060"));
    } else if (kind == "memberchange") {
        Badge(d, C("#f0b0b0"));
        g.E(8, 8, 3.5f, 3.5f, C("#f6d6b8"));
        g.Poly({{3, 20}, {4, 14}, {8, 12}, {12, 14}, {13, 20}}, C("#4a6ac0"));
        g.E(16, 8, 3.5f, 3.5f, C("#f6d6b8"));
        g.Poly({{11, 20}, {12, 14}, {16, 12}, {20, 14}, {21, 20}}, C("#c04a6a"));
        // The arrow runs along the grid's lower edge. Its lowest point, (18, 25), maps to (21,
        // 25.8), about 12 pixels from the badge's centre and so still inside its radius of 14.
        g.L(6, 23, 18, 23, C("#ffffff"), 1.2f);
        g.Poly({{18, 21}, {21, 23}, {18, 25}}, C("#ffffff"), 0.5f);
    } else if (kind == "shop") {
        Badge(d, C("#80c8ff"));
        g.B(4, 11, 16, 10, C("#e8d0a0"));
        // Four stripes 5 units wide cover x 2 to 22, overhanging the wall (4 to 20) by 2 on each
        // side. Even ones are red and odd ones white, and each ends in a point at y 13, over the
        // wall drawn before.
        for (int i = 0; i < 4; ++i)
            g.Poly({{2.0f + i * 5, 6}, {7.0f + i * 5, 6}, {7.0f + i * 5, 11}, {4.5f + i * 5, 13}, {2.0f + i * 5, 11}},
                   i % 2 ? C("#f0f0f0") : C("#e04050"), 0.6f);
        g.B(9, 14, 6, 7, C("#6a4a30"), 0.6f);
    } else if (kind == "vekkel") {
        Badge(d, C("#80e080"));
        g.Cap(6, 18, 15, 9, 2, C("#c0c8d8"));
        g.E(16.5f, 7.5f, 5, 5, C("#c0c8d8"));
        // The two cuts open the head drawn just above; painted in the other order, the ellipse
        // would close them again.
        g.HolePoly({{16.5f, 7.5f}, {23, 4}, {21, 1}});
        g.Hole(18, 6, 2, 2);
        g.E(5, 19, 2.5f, 2.5f, C("#c0c8d8"));
    } else if (kind == "teleporter") {
        Badge(d, C("#f080d0"));
        // Forty dots wind outward in a little over two turns, the radius growing from 1.5 to about
        // 10.1 units. With the dot's own 1.4 that is some 9.6 pixels, inside the badge's field of
        // 11.
        for (int i = 0; i < 40; ++i) {
            const float a = i * 0.35f, r = 1.5f + i * 0.22f;
            g.FE(12 + std::cos(a) * r, 12 + std::sin(a) * r, 1.4f, 1.4f, i % 2 ? C("#ffffff") : C("#ffd0f4"));
        }
    } else if (kind == "boss") {
        Badge(d, C("#e03030"));
        g.E(12, 10, 8, 7.5f, C("#f4f0e4"));
        g.B(8, 14, 8, 5, C("#f4f0e4"), 1);
        g.FE(9, 10, 2.2f, 2.5f, kInk);
        g.FE(15, 10, 2.2f, 2.5f, kInk);
        g.FP({{12, 13}, {11, 15}, {13, 15}}, kInk);
        g.L(10, 17, 10, 19, kInk, 0.8f);
        g.L(14, 17, 14, 19, kInk, 0.8f);
    } else if (kind == "exit") {
        Badge(d, C("#90e890"));
        g.B(6, 3, 12, 18, C("#8a5a30"), 1.5f);
        g.B(8, 5, 8, 16, C("#fff0a0"), 0.8f);
        g.Poly({{12, 6}, {17, 11}, {14, 11}, {14, 16}, {10, 16}, {10, 11}, {7, 11}}, C("#40a050"), 0.6f);
    } else {
        // Kinds are matched exactly, case included; an unknown one throws instead of yielding a
        // bare badge.
        throw std::invalid_argument("no sign for cell kind " + kind);
    }
    p.Outline();
    return img;
}

Image IconArtist::ItemSign(int category) const {
    Image img(32, 32);
    Painter p(img);
    Pen d{p, 1.0f};
    d.FE(16, 29, 8, 2.2f, Rgba{10, 8, 20, 90});
    // Two translucent diamonds make the glow; where the smaller overlaps the larger, their alphas
    // add up to a brighter middle.
    d.FP({{16, 1}, {31, 15}, {16, 29}, {1, 15}}, Rgba{255, 250, 200, 70});
    d.FP({{16, 4}, {28, 15}, {16, 26}, {4, 15}}, Rgba{255, 250, 210, 90});
    // Maps the grid centre (12, 12) to (16, 15), the middle of both diamonds.
    Pen g{p, 22 / 24.0f, 5, 4};
    DrawItem(g, category);
    // The sparkle follows the item so that it lies on top.
    d.FP({{26, 3}, {27, 6}, {30, 7}, {27, 8}, {26, 11}, {25, 8}, {22, 7}, {25, 6}}, Rgba{255, 255, 255, 255});
    p.Outline();
    return img;
}

Image IconArtist::Compass() const {
    Image img(32, 32);
    Painter p(img);
    Pen d{p, 1.0f};
    d.E(16, 16, 14, 14, C("#4a4e6a"));
    d.E(16, 16, 11.5f, 11.5f, C("#e8e0c8"));
    // Eight ticks, 45 degrees apart, run from radius 9.5 to 11, just inside the face's 11.5.
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        d.L(16 + std::cos(a) * 9.5f, 16 + std::sin(a) * 9.5f, 16 + std::cos(a) * 11, 16 + std::sin(a) * 11, C("#8a8070"), 1);
    }
    // The needle's halves share the base from (11.5, 16) to (20.5, 16). Red points up, since y
    // grows downward, and the hub drawn after them covers the middle of the joint.
    d.Poly({{16, 4}, {20.5f, 16}, {11.5f, 16}}, C("#e03a3a"), 1.2f);
    d.Poly({{11.5f, 16}, {20.5f, 16}, {16, 28}}, C("#c8ccd8"), 1.2f);
    d.E(16, 16, 1.8f, 1.8f, C("#f0c040"));
    p.Outline();
    return img;
}

// Both states use the same body, screen, antenna and lamp shapes in different colours, so
// switching does not shift the picture.
Image IconArtist::ItemDetector(bool on) const {
    Image img(24, 24);
    Painter p(img);
    Pen d{p, 1.0f};
    d.B(5, 7, 14, 15, on ? C("#3a8a5a") : C("#5a5a66"));
    d.B(7, 10, 10, 7, on ? C("#90ffb0") : C("#2a2a34"), 1);
    d.L(12, 7, 12, 2, C("#9aa0b0"), 1.2f);
    d.E(12, 2.5f, 2, 2, on ? C("#ff5050") : C("#6a3a3a"));
    // The sparks mirror each other about the antenna at x 12: 7 to 5 on one side, 17 to 19 on the
    // other.
    if (on) {
        d.L(7, 2, 5, 0, C("#ffe080"), 1);
        d.L(17, 2, 19, 0, C("#ffe080"), 1);
        d.FE(10, 13, 1.2f, 1.2f, C("#ffffff"));
    }
    p.Outline();
    return img;
}
