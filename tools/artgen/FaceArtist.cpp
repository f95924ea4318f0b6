// Draws character portraits.
#include "FaceArtist.h"

#include <cmath>
#include <utility>

#include "Painter.h"
#include "Ramp.h"
#include "ScaledPainter.h"

namespace {
// Paints a bust from back to front on a 48-unit grid, so that later shapes cover earlier ones.
// Draw lays down back hair, clothes, ears, head, eyes, mouth, fringe and accessories in that
// order, through a ScaledPainter set on the figure's Painter. Finished then outlines the figure
// and, if it is framed, pastes it over the Backdrop. BirdBot takes the place of the whole sequence
// for one feature, and DrawEmpty builds a plain silhouette on its own.
const Rgba kInk{34, 24, 44, 255};
const Rgba kWhite{252, 250, 246, 255};

Rgba Alpha(Rgba c, std::uint8_t a) {
    c.a = a;
    return c;
}

// The chain adds only what sticks out behind the head. The ellipse at the end is drawn for every
// style that gets here, so "short" and an unknown name both come out as a plain cap of hair.
void HairBack(ScaledPainter& b, const FaceLook& f, const Ramp& hair) {
    const std::string& s = f.hairStyle;
    if (s == "long") b.Poly({{10, 16}, {38, 16}, {41, 47}, {7, 47}}, hair, 3);
    else if (s == "bob") b.Poly({{10, 16}, {38, 16}, {39, 34}, {9, 34}}, hair, 3);
    else if (s == "twintails") {
        b.C(10, 18, 5, 44, 5, 3, hair);
        b.C(38, 18, 43, 44, 5, 3, hair);
    } else if (s == "ponytail") b.C(34, 12, 42, 40, 5, 3, hair);
    else if (s == "wild") {
        // Seven spikes fan from lower left over the top to lower right, as the angle runs from 0.9
        // pi to 2.1 pi and y grows downward. Their roots sit 8 to 9 units from (24, 20), under the
        // 14 by 13.5 ellipse drawn afterwards, so only the outer parts show.
        for (int i = 0; i < 7; ++i) {
            const float a = 3.14159f * (0.9f + i * 0.2f);
            b.Poly({{24 + std::cos(a) * 8, 20 + std::sin(a) * 8}, {24 + std::cos(a + 0.12f) * 19, 20 + std::sin(a + 0.12f) * 18},
                    {24 + std::cos(a + 0.3f) * 9, 20 + std::sin(a + 0.3f) * 9}},
                   hair, 1.5f);
        }
    }
    b.E(24, 19, 14, 13.5f, hair);
}

void Bangs(ScaledPainter& b, const FaceLook& f, const Ramp& hair) {
    // Leaving here also drops the ahoge, which is drawn at the end of this method.
    if (f.hairStyle == "bald") return;
    if (f.Has("sidepart"))
        b.Poly({{11, 22}, {11, 11}, {22, 5}, {35, 8}, {38, 22}, {34, 14}, {24, 12}, {17, 17}}, hair, 2);
    else
        b.Poly({{11, 22}, {12, 10}, {24, 5}, {36, 10}, {37, 22}, {34, 15}, {31, 18}, {28, 13}, {24, 18}, {20, 13},
                {17, 18}, {14, 15}},
               hair, 2);
    if (f.Has("ahoge")) b.C(24, 6, 29, 0.5f, 1.2f, 0.8f, hair);
}

void EyeOne(ScaledPainter& b, const FaceLook& f, float x, float y, bool left) {
    // Closed eyes win over an eyepatch, since this test returns first.
    if (f.Has("closedeyes")) {
        b.L(x - 2.5f, y, x, y + 1, kInk, 1);
        b.L(x, y + 1, x + 2.5f, y, kInk, 1);
        return;
    }
    // left means the viewer's left: the patch goes on the eye Draw places at x 29.
    if (f.Has("eyepatch") && !left) {
        b.FE(x, y, 3, 3, kInk);
        return;
    }
    const Ramp eye(f.eye);
    // Stacked from back to front. The Tone(1) iris spans y - 3.3 to y + 3.7 and the true eye
    // colour y - 1.5 to y + 3.7, so the first shows mainly as a band along the top. The pupil and
    // two highlights must come after both.
    b.FE(x, y + 0.3f, 3.0f, 3.7f, kWhite);
    b.FE(x + 0.1f, y + 0.2f, 2.5f, 3.5f, eye.Tone(1));
    b.FE(x + 0.1f, y + 1.1f, 2.1f, 2.6f, f.eye);
    b.FE(x + 0.1f, y + 0.6f, 1.0f, 1.6f, kInk);
    b.FE(x - 1.0f, y - 1.1f, 1.0f, 1.1f, kWhite);
    b.FE(x + 1.2f, y + 2.4f, 0.6f, 0.6f, eye.Tone(4));
    const float tilt = f.Has("sharpeyes") ? (left ? 1.0f : -1.0f) : 0.0f;
    b.L(x - 3.3f, y - 3.0f + tilt * 0.9f, x + 3.3f, y - 3.0f - tilt * 0.9f, kInk, 1.1f);
    if (f.Has("sharpeyes")) b.L(x - 2.5f, y - 6.6f + tilt * 1.2f, x + 2.2f, y - 6.8f - tilt * 0.8f, Ramp(f.hair).Tone(0), 0.7f);
}

// Each feature has its own test, so several can be worn at once. The order of the tests, not of
// the words in the description, decides what covers what: horns, for example, go under a hood.
void FaceFeatures(ScaledPainter& b, const FaceLook& f) {
    const Ramp acc(f.accent);
    const Ramp hair(f.hair);
    if (f.Has("horns")) {
        b.Poly({{14, 11}, {10, -1}, {18, 8}}, acc, 1.5f);
        b.Poly({{34, 11}, {38, -1}, {30, 8}}, acc, 1.5f);
    }
    if (f.Has("horn")) b.Poly({{21, 7}, {24, -4}, {27, 7}}, acc, 1.5f);
    if (f.Has("dragonhorns")) {
        b.C(14, 10, 6, 2, 2.2f, 1.2f, acc);
        b.C(34, 10, 42, 2, 2.2f, 1.2f, acc);
    }
    if (f.Has("catears")) {
        b.Poly({{11, 12}, {12, 0}, {20, 7}}, hair, 1.5f);
        b.Poly({{37, 12}, {36, 0}, {28, 7}}, hair, 1.5f);
        b.FP({{13, 10}, {13.5f, 3}, {18, 7}}, Alpha(Rgba{240, 170, 180, 255}, 255));
        b.FP({{35, 10}, {34.5f, 3}, {30, 7}}, Alpha(Rgba{240, 170, 180, 255}, 255));
    }
    if (f.Has("wings")) {
        b.Poly({{10, 16}, {1, 8}, {2, 16}, {5, 22}}, acc, 1.5f);
        b.Poly({{38, 16}, {47, 8}, {46, 16}, {43, 22}}, acc, 1.5f);
    }
    if (f.Has("goggles")) {
        b.L(11, 10, 37, 10, Ramp(f.accent).Tone(0), 2.2f);
        b.E(19, 10, 3.6f, 3.2f, acc);
        b.E(29, 10, 3.6f, 3.2f, acc);
        b.FE(18, 9, 1.6f, 1.3f, Alpha(Rgba{200, 240, 255, 255}, 255));
        b.FE(28, 9, 1.6f, 1.3f, Alpha(Rgba{200, 240, 255, 255}, 255));
    }
    if (f.Has("ribbon")) {
        b.Poly({{33, 8}, {27, 3}, {28, 12}}, acc, 1.5f);
        b.Poly({{33, 8}, {40, 3}, {39, 12}}, acc, 1.5f);
        b.E(33, 8, 1.6f, 1.6f, acc);
    }
    if (f.Has("flower")) {
        // Five petals, 1.2566 radians (a fifth of a turn) apart around (13, 12); the yellow centre
        // goes on last.
        for (int i = 0; i < 5; ++i) {
            const float a = i * 1.2566f;
            b.E(13 + std::cos(a) * 2.2f, 12 + std::sin(a) * 2.2f, 1.6f, 1.6f, acc);
        }
        b.FE(13, 12, 1, 1, Rgba{255, 230, 120, 255});
    }
    if (f.Has("halo")) {
        // Sixty steps of 0.1047 radians make one turn. Each segment spans 0.11, a little more than
        // a step, so neighbours overlap and the ring has no gaps. Radii of 8 and 2 make it look
        // tilted.
        for (int i = 0; i < 60; ++i) {
            const float a = i * 0.1047f;
            b.L(24 + std::cos(a) * 8, 1.8f + std::sin(a) * 2, 24 + std::cos(a + 0.11f) * 8, 1.8f + std::sin(a + 0.11f) * 2,
                Rgba{255, 226, 120, 255}, 1);
        }
    }
    if (f.Has("cap")) {
        b.Poly({{10, 13}, {12, 4}, {24, 1}, {36, 4}, {38, 13}}, acc, 2);
        b.Poly({{8, 13}, {30, 13}, {28, 16}, {8, 16}}, acc, 1);
    }
    if (f.Has("hood")) b.Poly({{8, 26}, {10, 6}, {24, 0}, {38, 6}, {40, 26}, {35, 14}, {24, 9}, {13, 14}}, acc, 3);
    if (f.Has("witchhat")) {
        b.Poly({{5, 13}, {43, 13}, {39, 16}, {9, 16}}, acc, 1.5f);
        b.Poly({{13, 13}, {27, -6}, {35, 13}}, acc, 2.5f);
    }
    if (f.Has("headband")) b.L(11, 13, 37, 13, f.accent, 2);
    // The frames are placed around the eye centres, x 19 and 29, that Draw passes to EyeOne; move
    // the two together.
    if (f.Has("glasses")) {
        b.L(15.5f, 21, 22, 21, kInk, 0.8f);
        b.L(26, 21, 32.5f, 21, kInk, 0.8f);
        b.L(15.5f, 21, 16, 26, kInk, 0.8f);
        b.L(22, 21, 21.5f, 26, kInk, 0.8f);
        b.L(26, 21, 26.5f, 26, kInk, 0.8f);
        b.L(32.5f, 21, 32, 26, kInk, 0.8f);
        b.L(16, 26, 21.5f, 26, kInk, 0.8f);
        b.L(26.5f, 26, 32, 26, kInk, 0.8f);
    }
    // Covers the mouth, which Draw has painted by now.
    if (f.Has("mask")) b.Poly({{14, 26}, {34, 26}, {32, 33}, {24, 35}, {16, 33}}, acc, 1.5f);
    if (f.Has("scar")) b.L(30, 18, 33, 25, Rgba{200, 80, 90, 255}, 0.8f);
}

void Outfit(ScaledPainter& b, const FaceLook& f) {
    const Ramp outfit(f.outfit), acc(f.accent), skin(f.skin);
    // The torso reaches y 49, one unit past the 48-unit grid, which lets the bust run off the
    // lower edge.
    b.Poly({{5, 49}, {8, 39}, {17, 34}, {31, 34}, {40, 39}, {43, 49}}, outfit, 3);
    // The neck starts at y 33 and the head, drawn later, ends at 21 + 12.5 = 33.5, so the two join
    // without a gap.
    b.Poly({{20, 33}, {28, 33}, {27.5f, 37}, {24, 39}, {20.5f, 37}}, skin, 1);
    if (f.Has("collar")) {
        b.Poly({{16, 35}, {24, 41}, {19, 44}, {14, 37}}, Ramp(Rgba{246, 246, 240, 255}), 1);
        b.Poly({{32, 35}, {24, 41}, {29, 44}, {34, 37}}, Ramp(Rgba{246, 246, 240, 255}), 1);
    } else {
        b.L(18, 35, 24, 41, acc.Base(), 1.4f);
        b.L(30, 35, 24, 41, acc.Base(), 1.4f);
    }
    if (f.Has("scarf")) b.C(14, 36, 34, 36, 3, 3, acc);
    if (f.Has("stethoscope")) {
        b.L(18, 36, 16, 44, Rgba{60, 60, 70, 255}, 0.9f);
        b.L(30, 36, 32, 44, Rgba{60, 60, 70, 255}, 0.9f);
        b.E(32, 45, 1.6f, 1.6f, Ramp(Rgba{190, 196, 210, 255}));
    }
    if (f.Has("straps")) {
        b.L(15, 38, 17, 49, acc.Base(), 2);
        b.L(33, 38, 31, 49, acc.Base(), 2);
    }
    if (f.Has("rope")) {
        b.C(11, 40, 37, 40, 1.6f, 1.6f, Ramp(Rgba{236, 222, 176, 255}));
        b.Poly({{20, 41}, {22, 47}, {24, 41}}, Ramp(kWhite), 0.5f);
        b.Poly({{26, 41}, {28, 47}, {30, 41}}, Ramp(kWhite), 0.5f);
    }
}
// A bird-shaped robot instead of a person: metal head, lens eyes, beak, antenna, winglets.
void BirdBot(ScaledPainter& b, const FaceLook& f) {
    // The colours change roles here: hair paints the head, outfit the winglets and chest, accent
    // the lower face, eye the lenses. Skin and hair style are not read, and ahoge is the one
    // feature tested.
    const Ramp body(f.hair), trim(f.outfit), acc(f.accent), lens(f.eye);
    b.Poly({{10, 30}, {1, 24}, {3, 34}, {9, 40}}, trim, 1.5f);
    b.Poly({{38, 30}, {47, 24}, {45, 34}, {39, 40}}, trim, 1.5f);
    b.Poly({{8, 49}, {11, 38}, {24, 33}, {37, 38}, {40, 49}}, trim, 3);
    b.L(24, 8, 26, 1, Rgba{90, 92, 104, 255}, 1.2f);
    b.E(26, 1.5f, 1.8f, 1.8f, Ramp(Rgba{255, 80, 80, 255}));
    b.E(24, 22, 14, 14, body);
    b.E(24, 30, 9, 6, Ramp(f.accent));
    // side gives lens centres at x 18 and 30. The highlight sits at x - 1 on both, not mirrored,
    // so the light seems to come from one direction.
    for (int side = -1; side <= 1; side += 2) {
        const float x = 24 + side * 6.0f;
        b.E(x, 20, 4.2f, 4.2f, Ramp(Rgba{60, 64, 80, 255}));
        b.FE(x, 20, 3, 3, f.eye);
        b.FE(x - 1, 19, 1.1f, 1.1f, kWhite);
    }
    b.Poly({{20, 25}, {28, 25}, {24, 31}}, Ramp(Rgba{250, 190, 60, 255}), 1);
    for (int i = 0; i < 3; ++i) b.FE(16.0f + i * 8, 36, 0.8f, 0.8f, lens.Tone(3));
    if (f.Has("ahoge")) b.C(22, 9, 18, 3, 1.2f, 0.8f, acc);
}
}  // namespace

// The image must be square, because the frame loop runs i over the width for the left and right
// columns as well.
void FaceArtist::Backdrop(Image& image, Rgba colour) {
    const Ramp bg(colour);
    const int w = image.Width(), h = image.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The tone falls from top to bottom, and the Bayer pattern dithers the steps. At y 24
            // of 48 the slope gives 1.1, hence tone 2; a Bayer value that lifts t to 2 turns that
            // pixel to tone 1.
            const float t = static_cast<float>(y) / h * 2.2f + Painter::Bayer(x, y) * 0.9f;
            image.Set(x, y, bg.Tone(3 - static_cast<int>(t)));
        }
    for (int i = 0; i < w; ++i) {
        image.Set(i, 0, bg.Outline());
        image.Set(i, h - 1, bg.Outline());
        image.Set(0, i, bg.Outline());
        image.Set(w - 1, i, bg.Outline());
        // The highlight skips both ends, where it would overwrite the outer frame just drawn.
        if (i > 0 && i < w - 1) {
            image.Set(i, 1, bg.Tone(4));
            image.Set(1, i, bg.Tone(4));
        }
    }
}

namespace {
// The figure outlined, and laid on its backdrop when framed.
Image Finished(Painter& painter, Image& figure, Rgba background, bool framed) {
    // Outlining comes before the paste, while the figure is still alone on its image; the painter
    // works on figure, not on out.
    painter.Outline();
    // figure is a reference, so a plain return would copy it. The caller's image is left
    // moved-from, which is fine as Draw returns at once.
    if (!framed) return std::move(figure);
    Image out(figure.Width(), figure.Height());
    FaceArtist::Backdrop(out, background);
    out.Paste(figure, 0, 0);
    return out;
}
}  // namespace

Image FaceArtist::Draw(const FaceLook& f, int size, bool framed) const {
    Image figure(size, size);
    Painter painter(figure);
    // The scale turns grid units into pixels: size 96 gives 2 pixels a unit.
    ScaledPainter b{painter, size / 48.0f, 2.0f};
    const Ramp hair(f.hair), skin(f.skin);
    if (f.Has("birdbot")) {
        BirdBot(b, f);
        return Finished(painter, figure, f.background, framed);
    }
    // The bias belongs to the painter and lasts until it is set again. The back hair, head and
    // fringe each set their own and put it back to 0 so that it does not reach the shapes after
    // them.
    painter.SetBias(0.2f);
    if (f.hairStyle != "bald") HairBack(b, f, hair);
    painter.SetBias(0);
    Outfit(b, f);
    // Drawn before the head, whose ellipse covers the ears' inner edges at x 13 and 35.
    if (f.Has("elfears")) {
        b.Poly({{13, 20}, {5, 14}, {13, 26}}, skin, 1);
        b.Poly({{35, 20}, {43, 14}, {35, 26}}, skin, 1);
    }
    painter.SetBias(1.15f);
    b.E(24, 21, 12, 12.5f, skin);
    painter.SetBias(0);
    EyeOne(b, f, 19, 23, true);
    EyeOne(b, f, 29, 23, false);
    b.FE(24.5f, 27.2f, 0.6f, 0.5f, skin.Tone(1));
    const Rgba lip{150, 62, 72, 255};
    // One mouth only, and the first match wins: grin, then catmouth, then frown, with the smile as
    // the default.
    if (f.Has("grin")) {
        b.FE(24, 29.5f, 2.4f, 1.4f, Rgba{120, 40, 56, 255});
        b.FP({{21.5f, 28.6f}, {22.5f, 30.5f}, {23.2f, 28.6f}}, kWhite);
    } else if (f.Has("catmouth")) {
        b.L(21.5f, 29, 23, 30, lip, 0.8f);
        b.L(23, 30, 24, 29, lip, 0.8f);
        b.L(24, 29, 25, 30, lip, 0.8f);
        b.L(25, 30, 26.5f, 29, lip, 0.8f);
    } else if (f.Has("frown")) {
        b.L(22, 30, 26, 29.5f, lip, 0.8f);
    } else {
        // A small open smile.
        b.FP({{21.8f, 28.8f}, {26.2f, 28.8f}, {25.2f, 30.4f}, {22.8f, 30.4f}}, Rgba{130, 44, 60, 255});
        b.FE(24, 30.1f, 1.2f, 0.5f, Rgba{226, 112, 128, 255});
    }
    // Blush is the default and the feature switches it off.
    if (!f.Has("noblush")) {
        b.FE(16.5f, 26.5f, 2, 1, Alpha(Rgba{240, 120, 130, 255}, 150));
        b.FE(31.5f, 26.5f, 2, 1, Alpha(Rgba{240, 120, 130, 255}, 150));
    }
    painter.SetBias(0.35f);
    // The fringe has to follow the face and eyes to fall over the forehead.
    Bangs(b, f, hair);
    painter.SetBias(0);
    FaceFeatures(b, f);
    return Finished(painter, figure, f.background, framed);
}

Image FaceArtist::DrawEmpty(int size) const {
    Image out(size, size);
    Backdrop(out, Rgba{78, 74, 92, 255});
    Image figure(size, size);
    Painter painter(figure);
    ScaledPainter b{painter, size / 48.0f, 2.0f};
    const Rgba shade{56, 52, 68, 255};
    // This is the torso outline from Outfit, followed by the head ellipse from Draw and a wider
    // one for hair. A change to the bust's proportions must be repeated here, or the empty slot no
    // longer matches the portraits.
    b.FP({{5, 49}, {8, 39}, {17, 34}, {31, 34}, {40, 39}, {43, 49}}, shade);
    b.FE(24, 21, 12, 12.5f, shade);
    b.FE(24, 16, 13.5f, 10, shade);
    out.Paste(figure, 0, 0);
    return out;
}
