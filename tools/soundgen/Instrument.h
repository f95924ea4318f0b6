// One instrument of the synthesiser: an oscillator (or a drum model) with an envelope, a
// filter, unison, vibrato and a place in the stereo field. Render adds one note to a
// buffer. Instruments are read from "key=value" words, e.g.
//   wave=pulse duty=0.25 attack=0.01 decay=0.2 sustain=0.5 release=0.3 gain=0.2 pan=-0.3
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Instrument {
public:
    // Throws std::runtime_error naming an unknown key or a bad value.
    static Instrument Parse(const std::vector<std::string>& words);
    // The value of a "key=value" setting as a number; throws std::runtime_error naming the
    // key when the value is not wholly a number.
    static float ParseNumber(const std::string& key, const std::string& value);

    // Adds a note starting at sample `start` of an interleaved stereo (or mono) buffer.
    // gateSeconds is how long the key is held; the release follows it.
    void Render(std::vector<float>& out, int channels, int sampleRate, std::int64_t start, float frequency,
                float gateSeconds, float velocity, std::uint32_t seed) const;

    std::string wave = "sine";  // sine triangle saw square pulse noise fm, or a drum below
    std::string drum;           // kick snare hat openhat tom crash clap shaker
    std::string style = "pad";  // for chords: pad (held) or arp
    float duty = 0.5f, attack = 0.005f, decay = 0.1f, sustain = 0.8f, release = 0.1f, gain = 0.2f, pan = 0;
    float cutoff = 0, resonance = 0, filterEnv = 0, detune = 0, vibRate = 0, vibDepth = 0, vibDelay = 0.2f;
    float ratio = 2, index = 0, indexDecay = 4, gate = 0.9f, slideFrom = 0;
    float glide = 0;  // end frequency as a ratio of the start, reached when the key is let go
    int voices = 1, octave = 4, arpSteps = 1;
};
