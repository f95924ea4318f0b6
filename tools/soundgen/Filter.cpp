// A state-variable filter for one voice.
#include "Filter.h"

#include <algorithm>
#include <cmath>

float Filter::Process(float in, float cutoff, float resonance, float sampleRate) {
    const float f = 2.0f * std::sin(3.14159265f * std::clamp(cutoff, 20.0f, sampleRate * 0.2f) / sampleRate);
    const float q = 1.0f - std::clamp(resonance, 0.0f, 0.95f) * 0.9f;
    // Two passes per sample keep the filter stable at high cutoffs.
    float high = 0;
    for (int i = 0; i < 2; ++i) {
        low_ += f * 0.5f * band_;
        high = in - low_ - q * band_;
        band_ += f * 0.5f * high;
    }
    switch (mode_) {
        case Mode::Band: return band_;
        case Mode::High: return high;
        default: return low_;
    }
}
