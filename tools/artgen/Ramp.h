// A shading ramp of one colour: deep shadow, shadow, base, light, highlight and an outline,
// hue-shifted the way pixel artists do (cool shadows, warm lights).
#pragma once
#include <string>

#include "Image.h"

class Ramp {
public:
    Ramp() = default;
    explicit Ramp(Rgba base);
    // "#rrggbb" or "rrggbb"; throws std::invalid_argument on anything else.
    static Rgba Parse(const std::string& hex);
    static Rgba Mix(Rgba a, Rgba b, float t);
    static Rgba Scale(Rgba c, float k);

    Rgba Tone(int i) const { return tones_[i < 0 ? 0 : (i > 4 ? 4 : i)]; }
    Rgba Base() const { return tones_[2]; }
    Rgba Outline() const { return outline_; }

private:
    Rgba tones_[5]{};
    Rgba outline_{};
};
