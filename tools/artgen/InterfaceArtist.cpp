// Draws the interface skin.
#include "InterfaceArtist.h"

#include <algorithm>
#include <cmath>

#include "Painter.h"
#include "Ramp.h"

namespace {
// Builds each interface picture on a small canvas from hex colours, framed boxes and Painter
// shapes, then usually enlarges it by whole pixels. Frame writes the bordered boxes directly,
// while round and pointed shapes go through a Painter bound to the same canvas. Later drawing
// covers earlier drawing, so the order of calls decides what shows, and Painter's Outline comes
// after the shapes it surrounds. The methods keep no state between calls and use no outside
// randomness, so equal arguments give equal pictures.
constexpr float kPi = 3.14159265f;
Rgba C(const char* hex, std::uint8_t a = 255) {
    Rgba c = Ramp::Parse(hex);
    c.a = a;
    return c;
}

// A rounded rectangle with a dark rim, a light inner line and a vertical gradient fill.
void Frame(Image& img, int x, int y, int w, int h, Rgba top, Rgba bottom, Rgba rim, Rgba light, Rgba shadow,
           int corner = 2) {
    // cx and cy are distances to the nearest vertical and horizontal edge, so one test serves all
    // four corners. Corner 1 cuts nothing, 2 cuts one pixel per corner, 3 cuts three and 4 cuts
    // six. Cut pixels are skipped, not cleared, so they keep what the canvas held.
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            const int cx = std::min(xx, w - 1 - xx), cy = std::min(yy, h - 1 - yy);
            if (cx + cy < corner - 1) continue;  // cut corner
            const bool outer = cx == 0 || cy == 0 || cx + cy == corner - 1;
            const bool inner = cx == 1 || cy == 1 || cx + cy == corner;
            Rgba c;
            // The inner line is light along the top and left and shadow along the bottom and
            // right, which makes the box look raised; a caller that swaps the two tones gets a
            // sunken one.
            if (outer) c = rim;
            else if (inner) c = (yy < h / 2 && cy == 1) || (cx == 1 && xx < w / 2) ? light : shadow;
            else {
                // The Bayer term shifts t by at most about 0.06 either way to break up gradient
                // bands. It can push t past 0 or 1 near the ends, hence the clamp.
                const float t = static_cast<float>(yy) / h + (Painter::Bayer(xx, yy) - 0.5f) * 0.12f;
                c = Ramp::Mix(top, bottom, std::clamp(t, 0.0f, 1.0f));
            }
            // Set stores the alpha as given, so a translucent fill stays translucent instead of
            // blending with the canvas.
            img.Set(x + xx, y + yy, c);
        }
}

// Angle 0 points up and positive angles turn clockwise, because y grows downwards: the tip (0,
// -size) lands at (size, 0) for kPi / 2, which is to the right.
void Arrow(Painter& p, float cx, float cy, float size, float angle, Rgba c) {
    const float ca = std::cos(angle), sa = std::sin(angle);
    auto R = [&](float x, float y) { return Pt{cx + x * ca - y * sa, cy + x * sa + y * ca}; };
    p.FlatPolygon({R(0, -size), R(size * 0.9f, 0), R(size * 0.35f, 0), R(size * 0.35f, size), R(-size * 0.35f, size),
                   R(-size * 0.35f, 0), R(-size * 0.9f, 0)},
                  c);
}
}  // namespace

InterfaceArtist::Sliced InterfaceArtist::Window(bool dark) const {
    Image img(48, 48);
    if (dark) Frame(img, 0, 0, 48, 48, C("#121428", 240), C("#0a0c1a", 240), C("#05060e"), C("#6a6e9a"), C("#2a2c48"), 3);
    else Frame(img, 0, 0, 48, 48, C("#283060", 236), C("#1a1e44", 236), C("#0a0c1c"), C("#f0dca0"), C("#b89a58"), 3);
    // Gold corner studs.
    for (auto [x, y] : {std::pair{3, 3}, {44, 3}, {3, 44}, {44, 44}}) {
        // The studs sit 3 pixels in from each edge (47 - 44 = 3), within the 6 source pixels that
        // the border of 12 covers after doubling, so nine-slicing does not stretch them.
        img.Set(x, y, C(dark ? "#8a8ec0" : "#fff0c0"));
    }
    return {img.Scaled(2), 12};
}

InterfaceArtist::Sliced InterfaceArtist::Button(const std::string& look) const {
    // All looks share one 96 by 28 canvas, so changing the look never changes the size. The raised
    // looks fill rows 0 to 25 and put a lip in rows 26 and 27; the pressed face starts at row 2
    // and covers the lip's place, so it appears to sink. An unknown look is drawn as the normal
    // one.
    Image img(96, 28);
    if (look == "pressed") {
        Frame(img, 0, 2, 96, 26, C("#2a4282"), C("#1e3068"), C("#0a0c1c"), C("#1e3068"), C("#4a6ab8"), 3);
    } else if (look == "disabled") {
        Frame(img, 0, 0, 96, 26, C("#5a5c6a"), C("#48495a"), C("#1a1a22"), C("#7a7c8a"), C("#3a3a46"), 3);
        for (int x = 3; x < 93; ++x) img.Set(x, 26, C("#1a1a22")), img.Set(x, 27, C("#1a1a22", 120));
    } else {
        Frame(img, 0, 0, 96, 26, C("#4a72d0"), C("#2e4ea6"), C("#0a0c1c"), C("#a8c4ff"), C("#1e3478"), 3);
        for (int x = 2; x < 94; ++x) img.Set(x, 26, C("#0a0c1c")), img.Set(x, 27, C("#0a0c1c", 120));
        for (int x = 4; x < 30; ++x) img.Set(x, 3, C("#d8e6ff"));
    }
    return {img.Scaled(2), 12};
}

InterfaceArtist::Sliced InterfaceArtist::Panel() const {
    Image img(32, 32);
    Frame(img, 0, 0, 32, 32, C("#2a2e52", 210), C("#20243e", 210), C("#0a0c1c"), C("#8890c8"), C("#181a30"), 2);
    return {img.Scaled(2), 8};
}

InterfaceArtist::Sliced InterfaceArtist::Highlight() const {
    Image img(32, 32);
    // Only a ring two pixels thick is drawn and the middle stays transparent. The border of 8
    // covers 4 source pixels, so the whole ring lies in the unstretched edges.
    for (int i = 0; i < 32; ++i)
        for (int t = 0; t < 2; ++t) {
            const Rgba c = t == 0 ? C("#fff070") : C("#f0a020");
            img.Set(i, t, c), img.Set(i, 31 - t, c), img.Set(t, i, c), img.Set(31 - t, i, c);
        }
    return {img.Scaled(2), 8};
}

InterfaceArtist::Sliced InterfaceArtist::ItemRow() const {
    Image img(200, 24);
    Frame(img, 0, 0, 200, 24, C("#f4f0e4"), C("#dcd6c4"), C("#3a3444"), C("#ffffff"), C("#b0a890"), 2);
    return {img.Scaled(2), 8};
}

InterfaceArtist::Sliced InterfaceArtist::Balloon() const {
    Image img(100, 34);
    Frame(img, 0, 0, 100, 28, C("#ffffff"), C("#eeeae0"), C("#2a2436"), C("#ffffff"), C("#d4cfc0"), 4);
    Painter p(img);
    // The dark triangle comes first and the smaller light one over it. Both start at row 26, so
    // the light one also paints over the frame's bottom rim and opens the body into the tail.
    p.FlatPolygon({{14, 26}, {24, 26}, {10, 34}}, C("#2a2436"));
    p.FlatPolygon({{15.5f, 26}, {22.5f, 26}, {12, 32}}, C("#eeeae0"));
    return {img.Scaled(2), 16};
}

Image InterfaceArtist::HpBarBack() const {
    Image img(80, 8);
    Frame(img, 0, 0, 80, 8, C("#181820"), C("#282830"), C("#05050a"), C("#3a3a48"), C("#101018"), 1);
    return img.Scaled(2);
}

Image InterfaceArtist::HpBarFill(Rgba colour) const {
    const Ramp r(colour);
    // 78 by 6 is the 80 by 8 back less its one-pixel rim on each side. All columns are alike, so
    // the bar can be cut at any width without changing its look.
    Image img(78, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 78; ++x) img.Set(x, y, y == 0 ? r.Tone(4) : y == 1 ? r.Tone(3) : y >= 4 ? r.Tone(1) : r.Base());
    return img.Scaled(2);
}

Image InterfaceArtist::TouchGuide(bool left) const {
    Image img(100, 150);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool edge = x < 2 || y < 2 || x > 97 || y > 147;
            // Along an edge x + y grows by one per pixel, so dashes and gaps are 6 pixels long
            // each.
            const bool dash = edge && ((x + y) / 6) % 2 == 0;
            img.Set(x, y, dash ? C("#ffffff", 200) : C("#ffffff", edge ? 60 : 34));
        }
    Painter p(img);
    // A curved turning arrow.
    const float dir = left ? -1.0f : 1.0f;
    // The 25 discs lie about 2.4 pixels apart with a radius of 5, so they merge into one band,
    // denser where they overlap. The arc runs over the top from the side opposite dir to the side
    // of dir.
    for (int i = 0; i <= 24; ++i) {
        const float a = kPi * (0.15f + 0.7f * i / 24.0f);
        const float x = 50 - dir * std::cos(a) * 26, y = 82 - std::sin(a) * 26;
        p.FlatEllipse(x, y, 5, 5, C("#ffffff", 150));
    }
    // This is the arc's last point: for the right guide about (73, 70). The head points down
    // there, carrying on the turn.
    const float ex = 50 + dir * std::cos(kPi * 0.15f) * 26, ey = 82 - std::sin(kPi * 0.15f) * 26;
    Arrow(p, ex, ey + 6, 11, kPi, C("#ffffff", 170));
    Image out = img.Scaled(2);
    return out;
}

Image InterfaceArtist::WalkButton(const std::string& direction) const {
    Image img(40, 40);
    Painter p(img);
    // The smaller disc falls on opaque pixels, so Painter gives it a dark edge that separates it
    // from the outer one. The radius of 19 around 20 leaves one free pixel on each side for
    // Outline.
    p.Ellipse(20, 20, 19, 19, Ramp(C("#3a5ab0")));
    p.Ellipse(20, 20, 15, 15, Ramp(C("#4a72d0")));
    // Any direction other than left or right points the arrow up.
    const float angle = direction == "left" ? -kPi / 2 : direction == "right" ? kPi / 2 : 0;
    Arrow(p, 20, 21, 11, angle, C("#f4f4ff"));
    p.Outline();
    return img.Scaled(2);
}

Image InterfaceArtist::FloorPanel() const {
    Image img(100, 26);
    Frame(img, 0, 0, 100, 26, C("#283060", 230), C("#161a3a", 230), C("#0a0c1c"), C("#f0dca0"), C("#b89a58"), 4);
    return img.Scaled(2);
}

Image InterfaceArtist::MenuBackdrop() const {
    Image img(60, 122);
    Frame(img, 0, 0, 60, 122, C("#1e2448", 220), C("#12152e", 220), C("#0a0c1c"), C("#7a80b8"), C("#1a1c34"), 3);
    return img.Scaled(2);
}

Image InterfaceArtist::Band() const {
    Image img(480, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 480; ++x) {
            const bool edge = y < 3 || y > 56;
            // The grey is brightest at the middle row, 229, and falls to 177 at row 3, while the
            // border rows are full white and opaque.
            const float shade = 1.0f - 0.25f * std::fabs(y - 30) / 30.0f;
            const std::uint8_t v = static_cast<std::uint8_t>(255 * (edge ? 1.0f : shade * 0.9f));
            img.Set(x, y, {v, v, v, static_cast<std::uint8_t>(edge ? 255 : 225)});
        }
    // Each 4-row block draws a short slanted stroke, and blocks alternate like a checkerboard. The
    // 30 columns are an even number, so the pattern carries on when bands are set side by side.
    for (int x = 0; x < 480; x += 16)
        for (int y = 8; y < 52; ++y)
            if ((x / 16 + y / 4) % 2 == 0) img.Set(x + (y % 4), y, {255, 255, 255, 255});
    return img.Scaled(2);
}

Image InterfaceArtist::Cursor() const {
    Image img(12, 10);
    Painter p(img);
    p.Polygon({{1, 1}, {11, 1}, {6, 9}}, Ramp(C("#f8e060")), 1.5f);
    p.Outline();
    return img.Scaled(2);
}

Image InterfaceArtist::Fade() const { return Image(16, 16, C("#000000")); }

// The grey lies only on the right and bottom, so neighbouring chips show one line between them,
// not two. The chip is returned at its drawn size, without doubling.
Image InterfaceArtist::MapChip() const {
    Image img(10, 10, C("#ffffff"));
    for (int i = 0; i < 10; ++i) {
        img.Set(i, 9, C("#d8d8d8"));
        img.Set(9, i, C("#d8d8d8"));
    }
    return img;
}

Image InterfaceArtist::LoadingBack() const {
    Image img(480, 270);
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x) {
            const float t = static_cast<float>(y) / 270 + (Painter::Bayer(x, y) - 0.5f) * 0.08f;
            Rgba c = Ramp::Mix(C("#141634"), C("#05060e"), std::clamp(t, 0.0f, 1.0f));
            // A faint checker of floor tiles receding towards the bottom.
            if (y > 190 && ((x / (16 + (y - 190) / 4)) + (y - 190) / 10) % 2 == 0) c = Ramp::Mix(c, C("#2a2e5a"), 0.35f);
            img.Set(x, y, c);
        }
    // Stars.
    unsigned seed = 12345;
    for (int i = 0; i < 90; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = static_cast<int>((seed >> 8) % 480);
        seed = seed * 1103515245u + 12345u;
        // The limit of 170 keeps the stars above the floor, which begins below row 190.
        const int y = static_cast<int>((seed >> 8) % 170);
        img.Set(x, y, i % 7 == 0 ? C("#fff0b0") : C("#8a90c8"));
    }
    return img.Scaled(2);
}

Image InterfaceArtist::LoadingFrames(int frames) const {
    const int cell = 32;
    Image sheet(cell * frames, cell);
    for (int f = 0; f < frames; ++f) {
        // Each frame has its own canvas, so parts that overrun are clipped at the cell and Outline
        // cannot reach a neighbour.
        Image img(cell, cell);
        Painter p(img);
        // The phase stops one step short of a full turn, so the last frame leads back to the
        // first. With 4 frames, frame 1 has phase kPi / 2: the body rises 2 pixels and the feet
        // stand at x 19 and 13. The absolute value makes the body rise twice per cycle.
        const float ph = 2 * kPi * f / frames;
        const float bob = std::fabs(std::sin(ph)) * -2;
        const Ramp skin(C("#f8e0d0")), hair(C("#d2c4ee")), robe(C("#5c3a86"));
        // The translucent shadow must come first. Shade does not treat it as an earlier shape
        // because its alpha is not 255, and Outline leaves its pixels alone because they are not
        // empty.
        p.FlatEllipse(16, 30, 8, 1.6f, {10, 8, 20, 90});
        p.Capsule({14, 22 + bob}, {14 + std::sin(ph) * 5, 29}, 1.8f, 1.6f, Ramp(C("#3a2a5a")));
        p.Capsule({18, 22 + bob}, {18 - std::sin(ph) * 5, 29}, 1.8f, 1.6f, Ramp(C("#3a2a5a")));
        p.Polygon({{11, 15 + bob}, {21, 15 + bob}, {23, 25 + bob}, {9, 25 + bob}}, robe, 2);
        p.Capsule({12, 17 + bob}, {12 - std::sin(ph) * 4, 22 + bob}, 1.5f, 1.4f, robe);
        p.Capsule({20, 17 + bob}, {20 + std::sin(ph) * 4, 22 + bob}, 1.5f, 1.4f, robe);
        // From here the order layers the head: back hair, hanging lock, face, fringe, eyes.
        // Drawing the face later would cover the fringe and eyes.
        p.Ellipse(16, 11 + bob, 9, 8, hair);
        p.Capsule({20, 12 + bob}, {25 + std::sin(ph) * 1.5f, 21 + bob}, 3, 2, hair);
        p.Ellipse(16, 10 + bob, 7, 6.5f, skin);
        p.Polygon({{9, 10 + bob}, {10, 4 + bob}, {16, 2 + bob}, {22, 4 + bob}, {23, 10 + bob}, {19, 7 + bob}, {16, 9 + bob},
                   {13, 7 + bob}},
                  hair, 1.5f);
        p.FlatEllipse(13.5f, 11 + bob, 1, 1.4f, C("#3a2060"));
        p.FlatEllipse(18.5f, 11 + bob, 1, 1.4f, C("#3a2060"));
        p.Polygon({{20, 3 + bob}, {26, 0 + bob}, {25, 6 + bob}}, Ramp(C("#e0405c")), 1);
        p.Outline();
        sheet.Paste(img, f * cell, 0);
    }
    return sheet.Scaled(3);
}
