// A stereo room reverb.
#include "Reverb.h"

#include <cmath>

namespace {
// Adds a decaying room tail to each channel: the mono sum of the dry input feeds eight parallel
// combs, whose total passes through four allpasses in series. Each channel builds its own delay
// lines, so no state outlives a Process call.
struct Comb {
    std::vector<float> buf;
    std::size_t pos = 0;
    float store = 0;
    float Run(float in, float feedback, float damp) {
        const float out = buf[pos];
        // Low-passes the fed-back signal, so highs fade sooner than lows.
        store = out * (1 - damp) + store * damp;
        buf[pos] = in + store * feedback;
        if (++pos == buf.size()) pos = 0;
        return out;
    }
};
struct Allpass {
    std::vector<float> buf;
    std::size_t pos = 0;
    float Run(float in) {
        const float b = buf[pos];
        const float out = b - in;
        buf[pos] = in + b * 0.5f;
        if (++pos == buf.size()) pos = 0;
        return out;
    }
};
}  // namespace

Reverb::Reverb(float size, float damp, float mix) : size_(size), damp_(damp), mix_(mix) {}

void Reverb::Process(std::vector<float>& stereo, int sampleRate) const {
    static const int combTune[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allTune[4] = {556, 441, 341, 225};
    const float scale = sampleRate / 44100.0f;
    // Gives 0.7 to 0.98 for size 0 to 1; it must stay below 1 for the tail to die away.
    const float feedback = 0.7f + size_ * 0.28f;
    // The right channel's pass needs the left input, which the first pass has already overwritten.
    const std::vector<float> dry = stereo;
    for (int ch = 0; ch < 2; ++ch) {
        // Longer delays on the right make the two tails differ, which gives width.
        const int spread = ch == 0 ? 0 : 23;
        std::vector<Comb> combs(8);
        std::vector<Allpass> alls(4);
        for (int i = 0; i < 8; ++i) combs[i].buf.assign(static_cast<std::size_t>((combTune[i] + spread) * scale), 0.0f);
        for (int i = 0; i < 4; ++i) alls[i].buf.assign(static_cast<std::size_t>((allTune[i] + spread) * scale), 0.0f);
        for (std::size_t i = ch; i < stereo.size(); i += 2) {
            const float in = (dry[i - ch] + dry[i - ch + 1]) * 0.015f;
            float out = 0;
            for (auto& c : combs) out += c.Run(in, feedback, damp_);
            for (auto& a : alls) out = a.Run(out);
            stereo[i] += out * mix_;
        }
    }
}
