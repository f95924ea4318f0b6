// Renders a Score into a seamless stereo loop.
#include "MusicRenderer.h"

#include <algorithm>
#include <cmath>

#include "Reverb.h"

std::vector<float> MusicRenderer::Render(const Score& score, float peak) {
    const float step = score.StepSeconds();
    const auto loop = static_cast<std::int64_t>(std::llround(score.totalSteps * step * kSampleRate));
    std::vector<float> buf(static_cast<std::size_t>(loop * 2 * 2), 0.0f);
    for (int pass = 0; pass < 2; ++pass) {
        std::uint32_t seed = 1;
        for (const auto& n : score.notes) {
            const Instrument& inst = score.instruments.at(n.instrument);
            const auto start = static_cast<std::int64_t>(std::llround(n.step * step * kSampleRate)) + pass * loop;
            inst.Render(buf, 2, kSampleRate, start, n.frequency, n.length * step * inst.gate, n.velocity, seed++);
        }
    }
    Reverb(score.reverbSize, score.reverbDamp, score.reverbMix).Process(buf, kSampleRate);
    // A gentle high-pass removes any offset; it runs over both passes, so the kept pass
    // starts with the filter already settled and the loop stays seamless.
    for (int ch = 0; ch < 2; ++ch) {
        float x1 = 0, y1 = 0;
        for (std::size_t i = ch; i < buf.size(); i += 2) {
            const float y = buf[i] - x1 + 0.9995f * y1;
            x1 = buf[i];
            buf[i] = y1 = y;
        }
    }
    std::vector<float> out(buf.begin() + loop * 2, buf.begin() + loop * 4);
    // Every track at about the same loudness, and never above the peak.
    float mx = 1e-6f;
    double sum = 0;
    for (float v : out) mx = std::max(mx, std::fabs(v)), sum += static_cast<double>(v) * v;
    const float rms = static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, out.size())));
    const float gain = std::min(peak / mx, kTargetRms / std::max(rms, 1e-6f));
    for (float& v : out) v *= gain;
    return out;
}
