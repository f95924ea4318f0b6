// Draws one enemy from its description.
#include "CreatureArtist.h"

#include <cmath>
#include <random>
#include <string>

#include "Painter.h"
#include "Ramp.h"
#include "ScaledPainter.h"

namespace {
// Paints one creature in layers, from back to front: aura and shadow, features behind the body,
// the body plan, marks and headwear, and last the eyes and mouth. The drawing functions share one
// Ctx, which carries the description, its colour ramps, the random generator and the face. A body
// plan records in the face where the eyes and the top of the head are; BodyMarks, HeadFeatures and
// Eyes place their parts from that, so the plan has to run before them. Coordinates are in units
// of the normal size, centred on x = 36, and a scale carries them over to the boss size.
constexpr float kPi = 3.14159265f;
const Rgba kWhite{250, 250, 246, 255};
const Rgba kInk{28, 22, 40, 255};

// Where the face goes and how it looks; each body plan fills it in.
struct Face {
    // The point (x, y) lies midway between the eyes, gap is the distance between their centres and
    // size is the eye radius. The plans fill this struct by position, so moving or inserting a
    // field changes what their numbers mean.
    float x = 36, y = 40, gap = 9, size = 4;
    std::string eyes = "round";
    // A name that Eyes does not know, such as "none", draws no mouth.
    std::string mouth = "smile";
    // Zero means unset: Eyes then uses 2.2 times the eye size, which is 8.8 for size 4.
    float mouthY = 0;  // offset below the eyes
    bool show = true;
    // Horns, bow, goggles and headband spread in proportion to headR, so it should follow the
    // visible width of the head.
    float topY = 20, headR = 14;  // top of the head, for hats and horns
};

// Draw fills this by position, base class first, so the member order here and the list there must
// change together.
struct Ctx : ScaledPainter {
    // A reference, so the description has to outlive the context; Draw keeps its context local for
    // that reason.
    const CreatureLook& s;
    Ramp main, sub, acc, eye, ink, white;
    std::mt19937 rng;
    Face face;

    // Every call moves the generator on, so adding or reordering calls changes the shape of
    // creatures whose seed stays the same. The seed comes from the description, which makes a
    // redraw repeatable with the same standard library.
    float V(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
};

Rgba WithAlpha(Rgba c, std::uint8_t a) {
    c.a = a;
    return c;
}

// --- features drawn behind the body ---------------------------------------------------

void Aura(Ctx& c) {
    const Rgba a = c.s.accent;
    // Three layers shrink from 34 to 29 to 24 in width while alpha climbs from 36 to 54 to 72, so
    // the glow gathers towards the middle.
    for (int i = 0; i < 3; ++i) c.FE(36, 40, 34 - i * 5.0f, 30 - i * 4.0f, WithAlpha(a, static_cast<std::uint8_t>(36 + i * 18)));
    for (int i = 0; i < 10; ++i) {
        // Ten rays stand 36 degrees apart, turned by 0.3 radians so that none points exactly
        // sideways.
        const float ang = i * kPi / 5 + 0.3f;
        c.L(36 + std::cos(ang) * 22, 40 + std::sin(ang) * 18, 36 + std::cos(ang) * 35, 40 + std::sin(ang) * 31,
            WithAlpha(a, 110), 1.5f);
    }
}

void BackWings(Ctx& c) {
    // When a creature has both wing tags, the bat shape wins.
    const bool bat = c.s.Has("batwings");
    for (int side = -1; side <= 1; side += 2) {
        // Multiplying each x offset by -1 or 1 mirrors the wing about x = 36, so one point list
        // serves both sides: 36 + s * 30 is 6 on the left and 66 on the right.
        const float s = static_cast<float>(side);
        if (bat)
            c.Poly({{36 + s * 8, 34}, {36 + s * 30, 14}, {36 + s * 34, 34}, {36 + s * 27, 32}, {36 + s * 24, 42},
                    {36 + s * 18, 38}, {36 + s * 12, 46}},
                   c.acc);
        else
            c.Poly({{36 + s * 8, 38}, {36 + s * 22, 16}, {36 + s * 34, 12}, {36 + s * 32, 24}, {36 + s * 30, 34},
                    {36 + s * 24, 42}, {36 + s * 14, 46}},
                   c.acc);
    }
}

void BackSpikes(Ctx& c) {
    for (int i = 0; i < 5; ++i) {
        // The angles run from 207 to 333 degrees. Since y grows downwards, that is the upper half
        // of the body, and the middle spike at 270 degrees points straight up.
        const float ang = kPi * (1.15f + 0.175f * i);
        const float bx = 36 + std::cos(ang) * 18, by = 42 + std::sin(ang) * 16;
        const float tx = 36 + std::cos(ang) * 31, ty = 42 + std::sin(ang) * 28;
        // A vector at right angles to the spike, 4.5 long; stepping it both ways from the base
        // point gives a base 9 wide.
        const float nx = -std::sin(ang) * 4.5f, ny = std::cos(ang) * 4.5f;
        c.Poly({{bx - nx, by - ny}, {tx, ty}, {bx + nx, by + ny}}, c.acc, 1.5f);
    }
}

void Fuzz(Ctx& c) {
    for (int i = 0; i < 18; ++i) {
        // Eighteen tufts, 20 degrees apart, have their bases on an inner ellipse and their tips on
        // a larger one. They share the body colour, and the body drawn later covers what falls
        // inside it, leaving the tips as a furry edge.
        const float ang = i * kPi / 9 + 0.1f;
        const float bx = 36 + std::cos(ang) * 22, by = 45 + std::sin(ang) * 17;
        const float tx = 36 + std::cos(ang) * 31, ty = 45 + std::sin(ang) * 25;
        const float nx = -std::sin(ang) * 3, ny = std::cos(ang) * 3;
        c.Poly({{bx - nx, by - ny}, {tx, ty}, {bx + nx, by + ny}}, c.main, 1);
    }
}

// Unlike its neighbours here, this is called after the body and headwear, so the haze lies over
// them but under the face.
void Mist(Ctx& c) {
    const Rgba m = WithAlpha(c.s.sub, 150);
    // Each row holds x, y and a width; the height is taken as 0.6 of the width.
    const float pts[][3] = {{12, 44, 7}, {60, 40, 8}, {20, 60, 9}, {54, 60, 8}, {36, 66, 10}, {8, 28, 5}, {64, 24, 5}};
    for (const auto& q : pts) c.FE(q[0], q[1], q[2], q[2] * 0.6f, m);
}

void Tail(Ctx& c) {
    c.C(46, 58, 60, 50, 4, 3, c.main);
    c.C(60, 50, 64, 36, 3, 2, c.main);
    // Fire at the tip of the tail; for the beast plan this is the only place where the flame tag
    // shows, so a beast needs the tail tag as well.
    if (c.s.Has("flame")) c.E(64, 33, 4, 5, c.acc);
}

void Cape(Ctx& c) { c.Poly({{24, 30}, {48, 30}, {58, 66}, {14, 66}}, c.acc, 3); }

// --- body plans -------------------------------------------------------------------------

void Slime(Ctx& c) {
    // The width must be drawn from the generator before the height, or existing slimes change
    // shape.
    const float w = c.V(23, 27), h = c.V(17, 21);
    // Centring at 64 - h keeps the foot of the slime at y = 64 for every height. With h = 20 the
    // centre is 44 and the top 24, the value the face gets as its topY below.
    c.E(36, 64 - h, w, h, c.main);
    if (c.s.Has("drip"))
        for (int i = 0; i < 3; ++i) c.E(22 + i * 14.0f, 63, 3, 3.5f, c.main);
    c.FE(27, 64 - h * 1.55f, 4, 2.5f, WithAlpha(c.main.Tone(4), 230));
    c.face = {36, 64 - h - 1, 9, 4, "round", "smile", 0, true, 64 - 2 * h, w};
}

void Beast(Ctx& c) {
    const float bodyW = c.V(16, 20);
    c.E(24, 58, 8, 8, c.main);
    c.E(48, 58, 8, 8, c.main);
    c.E(36, 48, bodyW, 15, c.main);
    c.E(36, 52, bodyW * 0.55f, 10, c.sub);
    c.C(29, 50, 28, 62, 4, 4.5f, c.main);
    c.C(43, 50, 44, 62, 4, 4.5f, c.main);
    c.E(28, 64, 5, 3, c.main);
    c.E(44, 64, 5, 3, c.main);
    // The mane comes before the ears and head, which then cover its inner part and leave a ring.
    if (c.s.Has("mane"))
        for (int i = 0; i < 10; ++i) {
            const float a = i * kPi / 5;
            c.E(36 + std::cos(a) * 14, 29 + std::sin(a) * 12, 6, 6, c.acc);
        }
    // Only one kind of ear is drawn: round beats long, and pointed ears are what remains without
    // either tag.
    if (c.s.Has("roundears")) {
        c.E(24, 20, 5, 5, c.main);
        c.E(48, 20, 5, 5, c.main);
    } else if (c.s.Has("longears")) {
        c.C(30, 20, 26, 2, 4, 3, c.main);
        c.C(42, 20, 46, 2, 4, 3, c.main);
        c.C(30, 18, 26.5f, 5, 2, 1.5f, c.sub);
        c.C(42, 18, 45.5f, 5, 2, 1.5f, c.sub);
    } else {
        c.Poly({{22, 24}, {23, 10}, {32, 20}}, c.main, 2);
        c.Poly({{50, 24}, {49, 10}, {40, 20}}, c.main, 2);
    }
    c.E(36, 29, 15, 12.5f, c.main);
    c.E(36, 35, 7, 5, c.sub);
    c.FE(36, 32.5f, 2, 1.4f, kInk);
    // The offset of 9 puts the mouth at y = 37, on the muzzle and below the nose at 32.5.
    c.face = {36, 28, 11, 3.5f, "round", "smile", 9, true, 17, 15};
}

void Bird(Ctx& c) {
    c.L(31, 58, 29, 66, c.acc.Tone(1), 2);
    c.L(41, 58, 43, 66, c.acc.Tone(1), 2);
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        c.Poly({{36 + s * 12, 36}, {36 + s * 32, 28}, {36 + s * 30, 40}, {36 + s * 26, 46}, {36 + s * 16, 54}},
               Ramp(c.main.Tone(1)));
    }
    for (int i = -1; i <= 1; ++i) c.Poly({{34.0f + i * 4, 24}, {33.0f + i * 7, 12}, {38.0f + i * 4, 24}}, c.acc, 1.5f);
    c.E(36, 42, 18, 18, c.main);
    c.E(36, 48, 11, 10, c.sub);
    c.Poly({{32, 38}, {40, 38}, {36, 46}}, c.acc, 1.5f);
    // The beak stands in for a mouth, hence "none"; a mouth tag in the description still adds one.
    c.face = {36, 34, 11, 3.5f, "round", "none", 0, true, 24, 18};
}

void Bug(Ctx& c) {
    const Rgba leg = c.main.Tone(0);
    for (int i = 0; i < 3; ++i) {
        const float y = 42 + i * 7.0f;
        // The legs splay more towards the back: their outer ends drop by 6, 8 and 10, from y = 42
        // to 48, 49 to 57 and 56 to 66.
        c.L(26, y, 12, y + 6 + i * 2, leg, 2);
        c.L(46, y, 60, y + 6 + i * 2, leg, 2);
    }
    c.L(31, 26, 24, 10, leg, 1.2f);
    c.L(41, 26, 48, 10, leg, 1.2f);
    c.E(24, 10, 2.2f, 2.2f, c.acc);
    c.E(48, 10, 2.2f, 2.2f, c.acc);
    c.E(36, 50, 19, 15, c.main);
    c.L(36, 38, 36, 64, c.main.Outline(), 1);
    c.FE(28, 46, 4, 6, WithAlpha(c.main.Tone(4), 200));
    c.E(36, 32, 11, 9, c.sub);
    if (c.s.Has("horn")) c.Poly({{33, 26}, {36, 8}, {40, 26}}, c.acc, 2);
    c.face = {36, 32, 8, 3, "round", "fangs", 4, true, 23, 11};
}

void Ghost(Ctx& c) {
    // The uneven lower points make the torn hem; there are no feet, and Draw sets the shadow lower
    // for this plan.
    c.Poly({{18, 34}, {54, 34}, {50, 52}, {56, 62}, {44, 58}, {36, 66}, {30, 57}, {20, 62}, {24, 50}}, c.main, 4);
    c.E(36, 32, 19, 18, c.main);
    c.C(18, 40, 10, 46, 3.5f, 2.5f, c.main);
    c.C(54, 40, 62, 44, 3.5f, 2.5f, c.main);
    c.face = {36, 32, 10, 4, "round", "open", 7, true, 14, 19};
}

void Golem(Ctx& c) {
    c.B(24, 52, 9, 14, c.main);
    c.B(39, 52, 9, 14, c.main);
    c.B(16, 26, 40, 30, c.main);
    c.C(16, 30, 8, 50, 6, 6, c.main);
    c.C(56, 30, 64, 50, 6, 6, c.main);
    c.E(8, 54, 7, 6, c.sub);
    c.E(64, 54, 7, 6, c.sub);
    c.B(26, 12, 20, 16, c.main);
    c.L(22, 36, 28, 44, c.main.Outline());
    c.L(28, 44, 26, 50, c.main.Outline());
    c.L(48, 30, 44, 38, c.main.Outline());
    if (c.s.Has("moss")) {
        c.FE(22, 27, 6, 2.5f, WithAlpha(c.sub.Base(), 255));
        c.FE(44, 13, 5, 2, WithAlpha(c.sub.Base(), 255));
    }
    c.E(36, 40, 5, 5, c.acc);
    // The top at 12 is where the head block starts, so headwear rests on the head and not on the
    // shoulders at 26.
    c.face = {36, 20, 9, 2.5f, "glow", "none", 0, true, 12, 10};
}

void Plant(Ctx& c) {
    const Ramp leaf(c.sub.Base());
    c.Poly({{24, 66}, {48, 66}, {44, 54}, {28, 54}}, c.acc, 2);
    c.C(36, 56, 36, 36, 3, 3.5f, leaf);
    c.Poly({{36, 50}, {16, 40}, {10, 48}, {22, 54}}, leaf, 2);
    c.Poly({{36, 46}, {56, 36}, {62, 44}, {50, 50}}, leaf, 2);
    for (int i = 0; i < 8; ++i) {
        // Eight petals stand 45 degrees apart round (36, 28); the flower's centre is drawn after
        // them and hides their inner ends.
        const float a = i * kPi / 4;
        c.E(36 + std::cos(a) * 15, 28 + std::sin(a) * 14, 7, 7, c.main);
    }
    c.E(36, 28, 12, 11, c.acc);
    c.face = {36, 27, 8, 3, "round", c.s.Has("fangs") ? "fangs" : "smile", 5, true, 10, 12};
}

void Squid(Ctx& c) {
    for (int i = 0; i < 6; ++i) {
        // Six arms start from x = 22 to 50. The phase grows by 1.3 from arm to arm so that they do
        // not wave in step.
        const float x = 22 + i * 5.6f, ph = i * 1.3f;
        Pt prev{x, 46};
        for (int j = 1; j <= 4; ++j) {
            // The sine makes the arm sway, and the last term leans it outwards more with each
            // step: at x = 22 the fourth joint is pushed 8.4 to the left.
            Pt nxt{x + std::sin(ph + j * 0.9f) * 4 + (x - 36) * 0.15f * j, 46 + j * 5.0f};
            c.C(prev.x, prev.y, nxt.x, nxt.y, 3.2f - j * 0.45f, 3.0f - j * 0.5f, c.main);
            // Each piece starts where the one before ended, so the arm has no gaps.
            prev = nxt;
        }
    }
    c.Poly({{20, 30}, {36, 2}, {52, 30}}, c.main, 4);
    c.Poly({{18, 16}, {24, 24}, {14, 26}}, c.main, 2);
    c.Poly({{54, 16}, {48, 24}, {58, 26}}, c.main, 2);
    c.E(36, 36, 16, 13, c.main);
    for (int i = 0; i < 3; ++i) c.FE(30.0f + i * 6, 16.0f + i * 2, 1.6f, 1.6f, WithAlpha(c.sub.Base(), 255));
    c.face = {36, 36, 10, 4.5f, "round", "smile", 6, true, 4, 16};
}

void Dragon(Ctx& c) {
    // Rows hold x, y and radius, from the tail up to the neck. Later segments overlap earlier
    // ones, so their order decides which coil lies in front.
    const float seg[][3] = {{52, 60, 7}, {42, 62, 8}, {30, 60, 8.5f}, {22, 52, 8.5f}, {26, 44, 8}, {36, 40, 7.5f}, {42, 32, 7}};
    for (const auto& s : seg) c.E(s[0], s[1], s[2], s[2] * 0.9f, c.main);
    // Belly patches go on the five inner segments; the tail end and the neck have none.
    for (int i = 1; i < 6; ++i) c.FE(seg[i][0], seg[i][1] + 2, seg[i][2] * 0.5f, seg[i][2] * 0.35f, c.sub.Base());
    c.Poly({{60, 58}, {68, 52}, {64, 62}}, c.acc, 1.5f);
    c.Poly({{34, 20}, {30, 4}, {38, 16}}, c.acc, 1.5f);
    c.Poly({{46, 18}, {52, 4}, {50, 18}}, c.acc, 1.5f);
    c.E(40, 24, 12, 10, c.main);
    c.E(44, 30, 9, 6, c.sub);
    c.FE(41, 29, 1, 1, kInk);
    c.FE(47, 29, 1, 1, kInk);
    c.face = {39, 22, 9, 3, "angry", "fangs", 10, true, 14, 12};
}

void EyeOrb(Ctx& c) {
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4 + 0.2f;
        // The base corners sit at radius 17, inside the body's 20, so the body drawn next hides
        // where the spikes begin.
        c.Poly({{36 + std::cos(a - 0.25f) * 17, 36 + std::sin(a - 0.25f) * 17},
                {36 + std::cos(a) * 30, 36 + std::sin(a) * 30},
                {36 + std::cos(a + 0.25f) * 17, 36 + std::sin(a + 0.25f) * 17}},
               c.acc, 1.5f);
    }
    c.E(36, 36, 20, 20, c.main);
    c.E(36, 37, 14, 11, c.white);
    c.E(37, 38, 8, 8, c.eye);
    c.FE(38, 39, 4, 4.5f, kInk);
    c.FE(34, 35, 2, 2, kWhite);
    c.L(22, 31, 50, 31, c.main.Outline(), 1.2f);
    // The whole body is the eye, so Eyes returns at once and tags for eye style or mouth have no
    // effect on this plan. Headwear and body marks still read the face, which is why the top,
    // radius and x are set.
    c.face.show = false;
    c.face.topY = 16;
    c.face.headR = 18;
    c.face.x = 36;
}

void Turtle(Ctx& c) {
    c.E(20, 60, 6, 5, c.sub);
    c.E(52, 60, 6, 5, c.sub);
    c.E(36, 46, 26, 17, c.main);
    c.FE(36, 58, 25, 5, c.acc.Base());
    const Rgba line = c.main.Tone(0);
    c.L(36, 32, 36, 56, line);
    c.L(22, 40, 50, 40, line);
    c.L(20, 50, 52, 50, line);
    c.FE(28, 38, 6, 4, WithAlpha(c.main.Tone(3), 255));
    c.E(36, 58, 13, 10, c.sub);
    // The head is low in front of the shell, so topY is 48 and a hat lands on the head rather than
    // on the shell.
    c.face = {36, 57, 8, 3, "round", "smile", 4.5f, true, 48, 12};
    // The two middle spikes are raised by 4 to follow the curve of the shell.
    if (c.s.Has("shellspikes"))
        for (int i = 0; i < 4; ++i) c.Poly({{22.0f + i * 9, 34 - (i == 1 || i == 2 ? 4.0f : 0)}, {26.0f + i * 9, 22 - (i == 1 || i == 2 ? 4.0f : 0)}, {30.0f + i * 9, 34 - (i == 1 || i == 2 ? 4.0f : 0)}}, c.acc, 1.5f);
}

void Fish(Ctx& c) {
    c.Poly({{50, 36}, {66, 22}, {62, 36}, {66, 52}}, c.acc, 2);
    c.Poly({{28, 26}, {40, 14}, {46, 28}}, c.acc, 2);
    c.E(34, 37, 22, 14, c.main);
    c.FE(34, 43, 17, 6, c.sub.Base());
    c.Poly({{34, 44}, {42, 54}, {42, 44}}, c.acc, 1.5f);
    for (int i = 0; i < 3; ++i) c.L(40.0f + i * 3, 30, 40.0f + i * 3, 44, WithAlpha(c.main.Tone(1), 255));
    // Three bubbles rise from y = 22 to 8, drifting to the right and growing from 1.5 to 2.5.
    for (int i = 0; i < 3; ++i) c.FE(10.0f + i * 3, 22.0f - i * 7, 1.5f + i * 0.5f, 1.5f + i * 0.5f, WithAlpha(kWhite, 160));
    // The fish looks to the left, so its face sits at x = 24, and headwear and marks move there
    // with it.
    c.face = {24, 34, 8, 3.5f, "round", "open", 7, true, 24, 12};
}

void Robot(Ctx& c) {
    const Ramp metal(c.main.Base());
    c.B(25, 52, 8, 14, metal);
    c.B(39, 52, 8, 14, metal);
    c.C(18, 36, 10, 52, 3.5f, 3.5f, c.sub);
    c.C(54, 36, 62, 52, 3.5f, 3.5f, c.sub);
    c.E(10, 54, 4.5f, 4.5f, metal);
    c.E(62, 54, 4.5f, 4.5f, metal);
    c.B(18, 32, 36, 24, metal);
    c.B(28, 38, 16, 10, c.acc);
    c.L(36, 14, 36, 4, c.sub.Base(), 1.5f);
    c.E(36, 4, 2.5f, 2.5f, c.acc);
    c.B(22, 12, 28, 20, metal);
    c.B(25, 17, 22, 9, c.eye);
    // The remainder picks the left or right column and the quotient the upper or lower row, which
    // puts a rivet near each corner of the chest.
    for (int i = 0; i < 4; ++i) c.FE(21.0f + (i % 2) * 30, 34.0f + (i / 2) * 18, 1, 1, c.sub.Base());
    // The eyes are at 21.5, half-way down the visor that spans 17 to 26.
    c.face = {36, 21.5f, 9, 2.5f, "glow", "none", 0, true, 12, 14};
}

void Chibi(Ctx& c) {
    Rgba skinC{246, 214, 186, 255};
    if (c.s.Has("paleskin")) skinC = {232, 226, 240, 255};
    // Tested after the pale tag, so green wins when both are present.
    if (c.s.Has("greenskin")) skinC = {160, 210, 150, 255};
    const Ramp skin(skinC);
    const Ramp hair(c.s.sub);
    // Long hair goes first so that the body and head cover it and it falls behind them. Twintails
    // take precedence over loose long hair.
    if (c.s.Has("longhair") || c.s.Has("twintails")) {
        if (c.s.Has("twintails")) {
            c.C(18, 24, 12, 50, 6, 3, hair);
            c.C(54, 24, 60, 50, 6, 3, hair);
        } else {
            c.Poly({{19, 18}, {53, 18}, {56, 38}, {53, 55}, {46, 50}, {41, 55}, {36, 50}, {31, 55}, {26, 50}, {19, 55}, {16, 38}}, hair, 3);
        }
    }
    c.C(31, 54, 30, 64, 3, 3, Ramp(c.main.Tone(1)));
    c.C(41, 54, 42, 64, 3, 3, Ramp(c.main.Tone(1)));
    c.E(29, 65, 4, 2.5f, c.acc);
    c.E(43, 65, 4, 2.5f, c.acc);
    c.Poly({{28, 38}, {44, 38}, {50, 58}, {22, 58}}, c.main, 3);
    c.C(28, 41, 19, 52, 3, 2.5f, c.main);
    c.C(44, 41, 53, 52, 3, 2.5f, c.main);
    c.E(18.5f, 53, 3, 3, skin);
    c.E(53.5f, 53, 3, 3, skin);
    c.B(30, 46, 12, 3, c.acc);
    // Applies to the face alone; it must go back to 0 straight after, or the hair and everything
    // later would be drawn with it too.
    c.p.SetBias(0.7f);
    c.E(36, 26, 16, 14.5f, skin);
    c.p.SetBias(0);
    // The fringe has to follow the face, since its zigzag lower edge lies across the forehead.
    c.Poly({{19, 26}, {22, 12}, {36, 8}, {50, 12}, {53, 26}, {47, 20}, {40, 22}, {34, 18}, {26, 22}}, hair, 3);
    if (c.s.Has("ahoge")) c.C(36, 10, 42, 2, 1.5f, 1, hair);
    if (c.s.Has("catears")) {
        c.Poly({{20, 16}, {22, 2}, {30, 12}}, hair, 2);
        c.Poly({{52, 16}, {50, 2}, {42, 12}}, hair, 2);
    }
    if (c.s.Has("bunnyears")) {
        c.C(28, 12, 24, -8, 3.5f, 3, hair);
        c.C(44, 12, 48, -8, 3.5f, 3, hair);
    }
    // Drawn after the hair and animal ears, so the brim lies over them.
    if (c.s.Has("hat")) {
        c.Poly({{16, 14}, {56, 14}, {52, 18}, {20, 18}}, c.acc, 1.5f);
        c.Poly({{24, 14}, {36, -4}, {48, 14}}, c.acc, 2.5f);
    }
    c.face = {36, 29, 11, 3.5f, "round", "smile", 7, true, 10, 16};
    if (c.s.Has("blush")) {
        // The cheeks sit 10 to either side of the centre at y = 34, between the eyes at 29 and the
        // mouth at 36.
        c.FE(26, 34, 2.5f, 1.2f, WithAlpha({240, 120, 130, 255}, 170));
        c.FE(46, 34, 2.5f, 1.2f, WithAlpha({240, 120, 130, 255}, 170));
    }
}

void Crystal(Ctx& c) {
    c.Poly({{10, 62}, {14, 38}, {22, 30}, {26, 62}}, c.sub, 2);
    c.Poly({{46, 62}, {52, 28}, {58, 22}, {62, 62}}, c.sub, 2);
    // The tall middle shard comes after the two side shards and overlaps their inner edges.
    c.Poly({{22, 64}, {24, 24}, {36, 4}, {48, 24}, {50, 64}}, c.main, 4);
    c.L(36, 6, 36, 62, WithAlpha(c.main.Tone(4), 200), 1);
    // The two facet edges meet at (36, 40) on the centre line, just above the eyes.
    c.L(24, 26, 36, 40, WithAlpha(c.main.Tone(1), 255), 1);
    c.L(48, 26, 36, 40, WithAlpha(c.main.Tone(1), 255), 1);
    c.FE(29, 20, 2, 5, WithAlpha(kWhite, 220));
    c.face = {36, 44, 8, 3, "glow", "smile", 6, true, 8, 12};
}

void Mushroom(Ctx& c) {
    c.E(36, 54, 13, 12, c.sub);
    c.C(26, 52, 20, 58, 2.5f, 2.5f, c.sub);
    c.C(46, 52, 52, 58, 2.5f, 2.5f, c.sub);
    // The cap is drawn over the stem, hiding its upper end.
    c.Poly({{6, 40}, {12, 22}, {26, 12}, {46, 12}, {60, 22}, {66, 40}, {36, 44}}, c.main, 5);
    c.FE(20, 28, 4.5f, 4, c.acc.Base());
    c.FE(38, 20, 5, 4, c.acc.Base());
    c.FE(52, 32, 4, 3.5f, c.acc.Base());
    c.FE(30, 36, 3, 2.5f, c.acc.Base());
    // The eyes are on the stem but the headwear belongs on the cap, so topY is the cap's and the
    // radius is a wide 28; horns then start about 15 to either side of the middle.
    c.face = {36, 53, 8, 3, "round", "smile", 5, true, 10, 28};
}

void Bat(Ctx& c) {
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        c.Poly({{36 + s * 8, 30}, {36 + s * 22, 14}, {36 + s * 34, 22}, {36 + s * 32, 44}, {36 + s * 26, 38},
                {36 + s * 21, 46}, {36 + s * 16, 40}, {36 + s * 10, 46}},
               Ramp(c.main.Tone(1)), 2);
        // The wing bones run from near the upper bend to the two notches in the lower edge, and
        // use the same mirroring as the wing.
        c.L(36 + s * 22, 15, 36 + s * 26, 38, c.main.Tone(0), 1);
        c.L(36 + s * 22, 15, 36 + s * 16, 40, c.main.Tone(0), 1);
    }
    c.Poly({{26, 26}, {26, 12}, {33, 22}}, c.main, 2);
    c.Poly({{46, 26}, {46, 12}, {39, 22}}, c.main, 2);
    c.E(36, 34, 13, 13, c.main);
    c.E(36, 39, 7, 6, c.sub);
    c.face = {36, 31, 9, 3.5f, "angry", "fangs", 7, true, 20, 13};
}

// Also the result for a plan name that Draw does not recognise.
void Knight(Ctx& c) {
    const Ramp metal(c.main.Base());
    c.C(31, 52, 30, 64, 4, 4, metal);
    c.C(41, 52, 42, 64, 4, 4, metal);
    c.C(54, 40, 60, 54, 3.5f, 3, metal);
    c.Poly({{58, 58}, {62, 58}, {63, 10}, {60, 4}, {57, 10}}, c.white, 1.5f);
    c.B(52, 54, 14, 3, c.acc);
    c.Poly({{24, 32}, {48, 32}, {50, 56}, {22, 56}}, metal, 3);
    c.B(30, 36, 12, 14, c.sub);
    c.E(36, 20, 13, 13, metal);
    // The dark visor slit spans y = 18 to 22, and the glowing eyes at 20 shine out of it.
    c.B(26, 18, 20, 4, Ramp(kInk));
    c.Poly({{34, 8}, {40, -2}, {46, 2}, {40, 10}}, c.acc, 2);
    // The shield follows the body so that it lies in front, while the sword was drawn before the
    // body.
    c.Poly({{6, 32}, {24, 32}, {24, 50}, {15, 60}, {6, 50}}, c.sub, 3);
    c.Poly({{12, 38}, {18, 38}, {18, 48}, {15, 52}, {12, 48}}, c.acc, 1.5f);
    c.face = {36, 20, 8, 2, "glow", "none", 0, true, 8, 13};
}

void Barrel(Ctx& c) {
    const Ramp hoop(Rgba{90, 92, 104, 255});
    c.C(28, 56, 27, 65, 3, 3, c.sub);
    c.C(44, 56, 45, 65, 3, 3, c.sub);
    c.C(16, 38, 8, 50, 3, 2.5f, c.sub);
    c.C(56, 38, 64, 50, 3, 2.5f, c.sub);
    c.Poly({{16, 16}, {56, 16}, {60, 36}, {56, 58}, {16, 58}, {12, 36}}, c.main, 5);
    // Staves are 7 apart at the top and 7.5 at the bottom, so they spread slightly instead of
    // running parallel.
    for (int i = 0; i < 5; ++i) c.L(22.0f + i * 7, 17, 21.0f + i * 7.5f, 57, c.main.Tone(1), 0.8f);
    c.Poly({{13, 22}, {59, 22}, {59.5f, 26}, {12.5f, 26}}, hoop, 1);
    c.Poly({{13, 48}, {59, 48}, {58.5f, 52}, {13.5f, 52}}, hoop, 1);
    c.E(36, 16, 20, 4, c.main);
    c.B(33, 12, 6, 4, c.acc);
    // The veil and its two flowers follow the lid so that they hang over it.
    if (c.s.Has("veil")) {
        c.Poly({{20, 13}, {52, 13}, {62, 40}, {54, 34}, {18, 34}, {10, 40}}, Ramp(Rgba{244, 244, 252, 255}), 2);
        c.E(24, 12, 3, 3, Ramp(Rgba{250, 150, 180, 255}));
        c.E(30, 10, 3, 3, Ramp(Rgba{250, 200, 120, 255}));
    }
    c.face = {36, 36, 12, 3.5f, "round", "grin", 7, true, 10, 20};
}

void File(Ctx& c) {
    c.Poly({{20, 52}, {52, 52}, {46, 60}, {38, 56}, {30, 64}, {26, 56}}, c.main, 3);
    c.Poly({{14, 8}, {46, 8}, {58, 20}, {58, 56}, {14, 56}}, c.main, 3);
    // The page outline leaves this corner cut off; the triangle fills its inner side and reads as
    // a folded corner.
    c.Poly({{46, 8}, {58, 20}, {46, 20}}, c.sub, 1.5f);
    // Lines of writing end in turn at x = 50 and 42 for a ragged right edge, and start at y = 40,
    // below the mouth.
    for (int i = 0; i < 4; ++i) c.L(20, 40.0f + i * 4, 50.0f - (i % 2) * 8, 40.0f + i * 4, c.main.Tone(1), 1);
    c.C(14, 30, 6, 38, 3, 2, c.main);
    c.C(58, 30, 66, 36, 3, 2, c.main);
    c.face = {34, 26, 12, 4, "sleepy", "open", 7, true, 10, 20};
}

// --- features drawn over the body -------------------------------------------------------

void HeadFeatures(Ctx& c) {
    const Face& f = c.face;
    // Everything below is placed from these three values, so a feature fits each plan without
    // knowing it. On a beast, with top 17 and radius 15, the horn tips reach y = 8 and 14.25 to
    // each side. The order of the tests is the stacking order when several tags are present.
    const float top = f.topY, hx = f.x, w = f.headR;
    if (c.s.Has("horns")) {
        c.Poly({{hx - w * 0.55f, top + 5}, {hx - w * 0.95f, top - 9}, {hx - w * 0.2f, top + 2}}, c.acc, 1.5f);
        c.Poly({{hx + w * 0.55f, top + 5}, {hx + w * 0.95f, top - 9}, {hx + w * 0.2f, top + 2}}, c.acc, 1.5f);
    }
    if (c.s.Has("unihorn")) c.Poly({{hx - 3, top + 3}, {hx, top - 12}, {hx + 3, top + 3}}, c.acc, 1.5f);
    if (c.s.Has("crown")) {
        const Ramp gold(Rgba{242, 196, 62, 255});
        c.Poly({{hx - 9, top + 3}, {hx - 10, top - 8}, {hx - 5, top - 3}, {hx, top - 10}, {hx + 5, top - 3},
                {hx + 10, top - 8}, {hx + 9, top + 3}},
               gold, 1.5f);
        c.E(hx, top - 1, 1.8f, 1.8f, c.acc);
    }
    if (c.s.Has("halo")) {
        // Forty-eight pieces go round a flat ellipse 7 above the head. Each spans 0.14 radians,
        // slightly more than the step of about 0.131, so neighbours overlap and the ring closes.
        for (int i = 0; i < 48; ++i) {
            const float a = i * kPi / 24;
            c.L(hx + std::cos(a) * 9, top - 7 + std::sin(a) * 2.6f, hx + std::cos(a + 0.14f) * 9,
                top - 7 + std::sin(a + 0.14f) * 2.6f, Rgba{255, 232, 130, 255}, 1.3f);
        }
    }
    if (c.s.Has("leaf")) {
        c.L(hx, top + 2, hx + 1, top - 4, c.sub.Tone(0), 1.2f);
        c.Poly({{hx + 1, top - 3}, {hx + 9, top - 9}, {hx + 6, top - 1}}, c.sub, 1.5f);
    }
    // Beasts are left out because their flame belongs on the tail. For the others the middle flame
    // rises 10 above the head and the outer two rise 7.
    if (c.s.Has("flame") && c.s.plan != "beast")
        for (int i = -1; i <= 1; ++i)
            c.Poly({{hx + i * 6.0f - 3, top + 3}, {hx + i * 7.0f, top - 10 + std::abs(i) * 3.0f}, {hx + i * 6.0f + 3, top + 3}},
                   c.acc, 1.5f);
    if (c.s.Has("bow")) {
        // The knot lies half a head radius to the right, and the two loops mirror each other about
        // it.
        c.Poly({{hx + w * 0.5f, top + 2}, {hx + w * 0.5f - 7, top - 4}, {hx + w * 0.5f - 7, top + 7}}, c.acc, 1.5f);
        c.Poly({{hx + w * 0.5f, top + 2}, {hx + w * 0.5f + 7, top - 4}, {hx + w * 0.5f + 7, top + 7}}, c.acc, 1.5f);
        c.E(hx + w * 0.5f, top + 2, 2, 2, c.acc);
    }
    if (c.s.Has("band")) c.L(hx - w * 0.9f, top + 6, hx + w * 0.9f, top + 6, c.acc.Base(), 2.5f);
    if (c.s.Has("switch")) {
        c.B(hx - 5, top - 6, 10, 8, Ramp(Rgba{220, 220, 228, 255}));
        c.C(hx - 1, top - 3, hx + 3, top - 10, 1.5f, 1.5f, c.acc);
    }
    if (c.s.Has("castle")) {
        const Ramp wall(Rgba{214, 206, 190, 255}), roof(c.s.accent);
        // Three towers stand 12 apart, the middle one 18 high and the others 11. Taking the height
        // off the top and adding 6 keeps their feet level at top + 6.
        for (int i = -1; i <= 1; ++i) {
            const float x = hx + i * 12.0f, h = i == 0 ? 18.0f : 11.0f;
            c.B(x - 4, top - h + 6, 8, h, wall);
            c.Poly({{x - 6, top - h + 7}, {x, top - h - 3}, {x + 6, top - h + 7}}, roof, 1.5f);
            c.FE(x, top - h + 11, 1.2f, 1.8f, kInk);
        }
    }
    if (c.s.Has("goggles")) {
        c.L(hx - w * 0.95f, top + 4, hx + w * 0.95f, top + 4, c.acc.Tone(0), 2);
        // The rims come first and the lenses on top; both lenses are shifted left by 0.5, like a
        // reflection.
        c.E(hx - w * 0.35f, top + 3.5f, 3.2f, 2.8f, Ramp(Rgba{190, 140, 70, 255}));
        c.E(hx + w * 0.35f, top + 3.5f, 3.2f, 2.8f, Ramp(Rgba{190, 140, 70, 255}));
        c.FE(hx - w * 0.35f - 0.5f, top + 3, 1.6f, 1.3f, Rgba{200, 240, 255, 255});
        c.FE(hx + w * 0.35f - 0.5f, top + 3, 1.6f, 1.3f, Rgba{200, 240, 255, 255});
    }
    if (c.s.Has("antenna")) {
        c.L(hx - 4, top + 2, hx - 8, top - 8, c.main.Tone(0), 1);
        c.L(hx + 4, top + 2, hx + 8, top - 8, c.main.Tone(0), 1);
        c.E(hx - 8, top - 8, 2, 2, c.acc);
        c.E(hx + 8, top - 8, 2, 2, c.acc);
    }
}

void Sparks(Ctx& c) {
    const Rgba a = c.s.accent;
    const float pts[][2] = {{10, 20}, {62, 16}, {8, 50}, {64, 46}, {36, 4}};
    for (const auto& q : pts) {
        // Three joined strokes make a small lightning bolt around each point of the table.
        c.L(q[0] - 3, q[1] - 3, q[0] + 1, q[1], a, 1.2f);
        c.L(q[0] + 1, q[1], q[0] - 1, q[1] + 2, a, 1.2f);
        c.L(q[0] - 1, q[1] + 2, q[0] + 3, q[1] + 5, a, 1.2f);
    }
}

void BodyMarks(Ctx& c) {
    // Marks hang from the face position, so they follow a plan whose face is off centre. They come
    // before headwear and eyes, which may cover them.
    const float x = c.face.x, y = c.face.y;
    if (c.s.Has("cross")) {
        const Ramp red(Rgba{226, 52, 64, 255});
        c.B(x + 10, y + 10, 3, 9, red);
        c.B(x + 7, y + 13, 9, 3, red);
    }
    // Four spots run from x - 14 to x + 13, with every second one 5 lower.
    if (c.s.Has("spots"))
        for (int i = 0; i < 4; ++i) c.FE(x - 14 + i * 9.0f, y + 12 + (i % 2) * 5.0f, 2.5f, 2, WithAlpha(c.sub.Base(), 255));
    if (c.s.Has("stripes"))
        for (int i = -1; i <= 1; ++i) c.L(x + i * 8.0f - 2, y + 10, x + i * 8.0f + 1, y + 22, c.main.Tone(0), 1.6f);
    if (c.s.Has("scar")) c.L(x - 9, y - 6, x - 3, y + 4, Rgba{200, 60, 70, 255}, 1);
    // Measured from the top of the head rather than from the eyes, which puts the gem on the
    // forehead.
    if (c.s.Has("gem")) c.E(x, c.face.topY + 6, 2.5f, 2.5f, c.acc);
}

void Eyes(Ctx& c) {
    const Face& f = c.face;
    // Leaves before the mouth as well, so a plan with a hidden face has neither.
    if (!f.show) return;
    std::string style = f.eyes;
    // A tag replaces the style the plan chose. The loop does not stop at a match, so with several
    // tags the later one in this list wins: "angry" with "happy" gives happy eyes.
    for (const char* s : {"angry", "sleepy", "cyclops", "three", "dot", "glow", "happy"})
        if (c.s.Has(s)) style = s;
    auto one = [&](float x, float y, float r) {
        if (style == "glow") {
            c.FE(x, y, r * 1.2f, r * 0.8f, c.s.eye);
            c.FE(x - r * 0.3f, y - r * 0.2f, r * 0.45f, r * 0.35f, kWhite);
            return;
        }
        if (style == "dot") {
            c.FE(x, y, r * 0.6f, r * 0.8f, kInk);
            c.FE(x - r * 0.2f, y - r * 0.35f, 0.6f, 0.6f, kWhite);
            return;
        }
        if (style == "happy") {
            c.L(x - r, y + r * 0.3f, x, y - r * 0.5f, kInk, 1.2f);
            c.L(x, y - r * 0.5f, x + r, y + r * 0.3f, kInk, 1.2f);
            return;
        }
        c.E(x, y, r, r * 1.15f, c.white);
        // The iris and pupil shift to the right and down by the same share in each eye, so both
        // look the same way, while the highlight moves up and to the left.
        c.FE(x + r * 0.15f, y + r * 0.15f, r * 0.62f, r * 0.78f, c.s.eye);
        c.FE(x + r * 0.2f, y + r * 0.2f, r * 0.3f, r * 0.42f, kInk);
        // The lower limit keeps the highlight from vanishing in small eyes: a radius of 2 would
        // give 0.5 and is raised to 0.6.
        c.FE(x - r * 0.2f, y - r * 0.3f, std::max(0.6f, r * 0.25f), std::max(0.6f, r * 0.25f), kWhite);
        // The lid is drawn last, over the upper part of the finished eye, in the main colour.
        if (style == "sleepy") c.FE(x, y - r * 0.5f, r * 1.05f, r * 0.7f, c.main.Base());
    };
    const float mouthY = f.y + (f.mouthY > 0 ? f.mouthY : f.size * 2.2f);
    // A single eye takes the middle of the face at 1.7 times the usual size.
    if (style == "cyclops") one(f.x, f.y, f.size * 1.7f);
    else if (style == "three") {
        // The outer pair moves 2 further out and 1 down to make room for the third eye above them.
        one(f.x - f.gap / 2 - 2, f.y + 1, f.size * 0.85f);
        one(f.x + f.gap / 2 + 2, f.y + 1, f.size * 0.85f);
        one(f.x, f.y - f.size * 1.6f, f.size * 0.85f);
    } else {
        one(f.x - f.gap / 2, f.y, f.size);
        one(f.x + f.gap / 2, f.y, f.size);
    }
    if (style == "angry") {
        // Each brow falls from 1.5 eye sizes above the centre line at the outside to 0.7 near the
        // nose, which gives the frown.
        c.L(f.x - f.gap / 2 - f.size, f.y - f.size * 1.5f, f.x - 1, f.y - f.size * 0.7f, kInk, 1.4f);
        c.L(f.x + f.gap / 2 + f.size, f.y - f.size * 1.5f, f.x + 1, f.y - f.size * 0.7f, kInk, 1.4f);
    }
    std::string mouth = f.mouth;
    // The last matching tag wins here too. Since "nomouth" comes last and matches no branch below,
    // it removes the mouth even beside another mouth tag.
    for (const char* s : {"fangs", "open", "grin", "smile", "nomouth"})
        if (c.s.Has(s)) mouth = s;
    const Rgba dark = c.main.Outline();
    if (mouth == "smile") {
        c.L(f.x - 2.5f, mouthY, f.x - 1, mouthY + 1, dark, 1);
        c.L(f.x - 1, mouthY + 1, f.x + 1, mouthY + 1, dark, 1);
        c.L(f.x + 1, mouthY + 1, f.x + 2.5f, mouthY, dark, 1);
    } else if (mouth == "open") {
        c.FE(f.x, mouthY + 1, 3, 2.2f, kInk);
        c.FE(f.x, mouthY + 2, 1.8f, 1, Rgba{222, 90, 110, 255});
    } else if (mouth == "fangs" || mouth == "grin") {
        // A grin is the same drawing as fangs but wider, 6 to each side instead of 4; the teeth
        // keep their place at 0.6 of that width.
        const float w = mouth == "grin" ? 6.0f : 4.0f;
        c.L(f.x - w, mouthY, f.x + w, mouthY, dark, 1);
        c.Poly({{f.x - w * 0.6f - 1, mouthY}, {f.x - w * 0.6f, mouthY + 3}, {f.x - w * 0.6f + 1, mouthY}}, c.white, 0.5f);
        c.Poly({{f.x + w * 0.6f - 1, mouthY}, {f.x + w * 0.6f, mouthY + 3}, {f.x + w * 0.6f + 1, mouthY}}, c.white, 0.5f);
    }
}
}  // namespace

Image CreatureArtist::Draw(const CreatureLook& look) const {
    // The image size is the only thing that changes the geometry for a boss, through the scale
    // passed to the context; the plans use the same numbers for both.
    const int size = look.boss ? kBossSize : kNormalSize;
    Image image(size, size);
    Painter painter(image);
    Ctx c{{painter, static_cast<float>(size) / kNormalSize, 2.5f},
          look,
          Ramp(look.main),
          Ramp(look.sub),
          Ramp(look.accent),
          Ramp(look.eye),
          Ramp(kInk),
          Ramp(kWhite),
          std::mt19937(static_cast<unsigned>(look.seed)),
          {}};
    if (look.boss) Aura(c);
    // These plans hover, so their shadow is set 3 lower to leave a gap beneath the body. A boss
    // gets a darker one, alpha 120 instead of 80.
    const bool floating = look.plan == "ghost" || look.plan == "eye" || look.plan == "fish" || look.plan == "bat";
    c.FE(36, floating ? 68 : 65, 22, 4, Rgba{20, 14, 30, static_cast<std::uint8_t>(look.boss ? 120 : 80)});
    // From here to the cape the parts lie behind the body, and each covers those before it.
    if (look.Has("wings") || look.Has("batwings")) BackWings(c);
    if (look.Has("spikes")) BackSpikes(c);
    if (look.Has("tail")) Tail(c);
    if (look.Has("fuzz")) Fuzz(c);
    if (look.Has("cape")) Cape(c);

    const std::string& plan = look.plan;
    if (plan == "slime") Slime(c);
    else if (plan == "beast") Beast(c);
    else if (plan == "bird") Bird(c);
    else if (plan == "bug") Bug(c);
    else if (plan == "ghost") Ghost(c);
    else if (plan == "golem") Golem(c);
    else if (plan == "plant") Plant(c);
    else if (plan == "squid") Squid(c);
    else if (plan == "dragon") Dragon(c);
    else if (plan == "eye") EyeOrb(c);
    else if (plan == "turtle") Turtle(c);
    else if (plan == "fish") Fish(c);
    else if (plan == "robot") Robot(c);
    else if (plan == "chibi") Chibi(c);
    else if (plan == "crystal") Crystal(c);
    else if (plan == "mushroom") Mushroom(c);
    else if (plan == "bat") Bat(c);
    else if (plan == "barrel") Barrel(c);
    else if (plan == "file") File(c);
    else Knight(c);

    // Needs the face that the plan has just filled in; called earlier, the marks would land at the
    // default position.
    BodyMarks(c);
    HeadFeatures(c);
    if (look.Has("sparks")) Sparks(c);
    if (look.Has("mist")) Mist(c);
    // Comes after headwear, sparks and mist so that none of them can hide the face.
    Eyes(c);
    // Runs once every shape is in place, so the outline pass has the complete figure to work on.
    painter.Outline();
    return image;
}
