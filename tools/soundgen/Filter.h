// A state-variable filter (lowpass, bandpass or highpass) for one voice.
#pragma once

class Filter {
public:
    enum class Mode { Low, Band, High };
    explicit Filter(Mode mode = Mode::Low) : mode_(mode) {}
    // cutoff in Hz, resonance 0 (none) to 1 (ringing).
    float Process(float in, float cutoff, float resonance, float sampleRate);

private:
    Mode mode_;
    float low_ = 0, band_ = 0;
};
