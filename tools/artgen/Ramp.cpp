// A shading ramp of one colour, hue-shifted: cool shadows, warm lights.
#include "Ramp.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// Turns one base colour into five tones and an outline by working in hue, saturation and value.
// The constructor converts the base once, derives each other tone from that result, and converts
// back to bytes. Hue is in degrees, while saturation and value run from 0 to 1. Parsing, mixing
// and scaling work directly on the byte channels and do not pass through this form.
struct Hsv {
    float h, s, v;
};

// The largest channel picks the 60-degree sectors the hue falls in, and the difference of the
// other two places it there. A colour with equal channels has no hue and gets 0; black also gets
// saturation 0, which avoids dividing by zero.
Hsv ToHsv(Rgba c) {
    const float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    float h = 0;
    if (d > 1e-6f) {
        if (mx == r) h = std::fmod((g - b) / d, 6.0f);
        else if (mx == g) h = (b - r) / d + 2;
        else h = (r - g) / d + 4;
        h *= 60;
        if (h < 0) h += 360;
    }
    return {h, mx > 0 ? d / mx : 0, mx};
}

Rgba FromHsv(Hsv c, std::uint8_t a = 255) {
    c.h = std::fmod(c.h + 360.0f, 360.0f);
    c.s = std::clamp(c.s, 0.0f, 1.0f);
    c.v = std::clamp(c.v, 0.0f, 1.0f);
    const float cc = c.v * c.s, x = cc * (1 - std::fabs(std::fmod(c.h / 60, 2.0f) - 1)), m = c.v - cc;
    float r = 0, g = 0, b = 0;
    const int sector = static_cast<int>(c.h / 60) % 6;
    switch (sector) {
        case 0: r = cc, g = x; break;
        case 1: r = x, g = cc; break;
        case 2: g = cc, b = x; break;
        case 3: g = x, b = cc; break;
        case 4: r = x, b = cc; break;
        default: r = cc, b = x; break;
    }
    auto to8 = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
    return {to8(r + m), to8(g + m), to8(b + m), a};
}

// Moves a hue a fraction of the way towards a target hue along the short way round.
float TowardsHue(float h, float target, float amount) {
    // Gives a signed turn between -180 and 180. From 350 towards 55 it is fmod(245, 360) - 180 =
    // 65, so an amount of 0.1 yields 356.5 instead of swinging back through blue.
    float d = std::fmod(target - h + 540.0f, 360.0f) - 180.0f;
    return h + d * amount;
}
}  // namespace

Ramp::Ramp(Rgba base) {
    const Hsv b = ToHsv(base);
    // With so little saturation the hue carries little meaning, so it is left alone and saturation
    // offsets shrink to a fifth, which keeps greys looking grey.
    const bool grey = b.s < 0.08f;
    auto shift = [&](float hueAmount, float target, float ds, float dv) {
        Hsv c = b;
        if (!grey) c.h = TowardsHue(b.h, target, hueAmount);
        c.s = b.s + ds * (grey ? 0.2f : 1.0f);
        c.v = dv;
        return FromHsv(c);
    };
    // Shadows turn towards hue 250 and lights towards 55. A base value of 0.5 gives values of
    // 0.21, 0.34, 0.5, 0.63 and 0.825; the constants added to the lights let even a black base
    // have visible ones.
    tones_[0] = shift(0.22f, 250, 0.12f, b.v * 0.42f);
    tones_[1] = shift(0.12f, 250, 0.08f, b.v * 0.68f);
    tones_[2] = base;
    tones_[2].a = 255;
    tones_[3] = shift(0.10f, 55, -0.12f, std::min(1.0f, b.v * 1.14f + 0.06f));
    tones_[4] = shift(0.18f, 55, -0.35f, std::min(1.0f, b.v * 1.25f + 0.2f));
    Hsv o = ToHsv(tones_[0]);
    o.v *= 0.5f;
    o.s = std::min(1.0f, o.s + 0.1f);
    outline_ = FromHsv(o);
}

Rgba Ramp::Parse(const std::string& hex) {
    std::string h = hex;
    if (!h.empty() && h[0] == '#') h.erase(0, 1);
    if (h.size() != 6 || h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::invalid_argument("not a colour: \"" + hex + "\" (expected #rrggbb)");
    const unsigned long v = std::stoul(h, nullptr, 16);
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v), 255};
}

// Alpha is mixed too. Keep t within 0 to 1, as nothing is clamped: 100 to 50 at 0.45 gives 77.5,
// plus 0.5 for rounding, so 78.
Rgba Ramp::Mix(Rgba a, Rgba b, float t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x + (y - x) * t + 0.5f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba Ramp::Scale(Rgba c, float k) {
    auto s = [k](std::uint8_t x) { return static_cast<std::uint8_t>(std::clamp(x * k, 0.0f, 255.0f)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}
