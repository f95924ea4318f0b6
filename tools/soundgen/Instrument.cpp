// One instrument of the synthesiser.
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Filter.h"

namespace {
// Builds an Instrument from key=value words laid over the member defaults, then synthesises single
// notes from it. Render has two paths: a drum model with its own fixed length and decay, or a bank
// of detuned oscillator voices that are summed, filtered and shaped by Envelope. Phases, filter
// memory and noise state are local to each call, so the same settings and arguments give the same
// samples. Samples are added to the buffer, which lets notes overlap.
constexpr float kTwoPi = 6.28318531f;

// Rounds off a waveform's jump over the sample on either side of it, which reduces aliasing. t is
// the phase since the jump (0 to 1) and dt the phase step per sample. The result is -1 at t = 0,
// so a saw, which has just dropped from 1 to -1, reads 2*0 - 1 + 1 = 0, the middle of the jump.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Xorshift generator: a state of 0 would stay 0 for good, so the seed must be nonzero. The low 24
// bits map to the range -1 to 1.
struct Noise {
    std::uint32_t s;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s & 0xffffff) / 8388607.5f - 1.0f;
    }
};

// Level of the note at t seconds, with the key held for gate seconds. The exponents set what the
// times mean: after decay seconds about 5% of the way down to sustain is left (exp(-3)), and after
// release seconds about 1% of the level is left (exp(-4.6)).
float Envelope(const Instrument& in, float t, float gate) {
    auto held = [&](float tt) {
        if (tt < in.attack) return tt / std::max(in.attack, 1e-5f);
        const float d = tt - in.attack;
        return in.sustain + (1 - in.sustain) * std::exp(-d / std::max(in.decay, 1e-4f) * 3.0f);
    };
    if (t < gate) return held(t);
    // The release starts from the level actually reached, so a key let go during the attack
    // doesn't jump. With attack 0.1 and gate 0.05 it falls from 0.5.
    const float level = held(gate);
    return level * std::exp(-(t - gate) / std::max(in.release, 1e-4f) * 4.6f);
}
}  // namespace

float Instrument::ParseNumber(const std::string& key, const std::string& v) {
    try {
        std::size_t used = 0;
        const float f = std::stof(v, &used);
        // stof stops at the first character it can't use, so "0.5x" would pass as 0.5 without this
        // check. The throw lands in the catch below, which adds the key.
        if (used != v.size()) throw std::invalid_argument(v);
        return f;
    } catch (const std::exception&) {
        throw std::runtime_error("bad number for " + key + ": \"" + v + "\"");
    }
}

Instrument Instrument::Parse(const std::vector<std::string>& words) {
    Instrument in;
    for (const auto& w : words) {
        const auto eq = w.find('=');
        if (eq == std::string::npos) throw std::runtime_error("expected key=value, got \"" + w + "\"");
        const std::string k = w.substr(0, eq), v = w.substr(eq + 1);
        // A repeated key overwrites the earlier value. drum= also sets wave, so a wave= written
        // after it takes the instrument off the drum path again.
        if (k == "wave") in.wave = v;
        else if (k == "drum") in.drum = v, in.wave = "drum";
        else if (k == "style") in.style = v;
        else if (k == "duty") in.duty = ParseNumber(k, v);
        else if (k == "attack") in.attack = ParseNumber(k, v);
        else if (k == "decay") in.decay = ParseNumber(k, v);
        else if (k == "sustain") in.sustain = ParseNumber(k, v);
        else if (k == "release") in.release = ParseNumber(k, v);
        else if (k == "gain") in.gain = ParseNumber(k, v);
        else if (k == "pan") in.pan = ParseNumber(k, v);
        else if (k == "cutoff") in.cutoff = ParseNumber(k, v);
        else if (k == "resonance") in.resonance = ParseNumber(k, v);
        else if (k == "fenv") in.filterEnv = ParseNumber(k, v);
        else if (k == "detune") in.detune = ParseNumber(k, v);
        else if (k == "voices") in.voices = std::max(1, static_cast<int>(ParseNumber(k, v)));
        else if (k == "vibrato") {
            const auto c = v.find(':');
            if (c == std::string::npos) throw std::runtime_error("vibrato wants rate:depth, got \"" + v + "\"");
            in.vibRate = ParseNumber(k, v.substr(0, c));
            in.vibDepth = ParseNumber(k, v.substr(c + 1));
        } else if (k == "vibdelay") in.vibDelay = ParseNumber(k, v);
        else if (k == "ratio") in.ratio = ParseNumber(k, v);
        else if (k == "index") in.index = ParseNumber(k, v);
        else if (k == "indexdecay") in.indexDecay = ParseNumber(k, v);
        else if (k == "gate") in.gate = ParseNumber(k, v);
        else if (k == "slide") in.slideFrom = ParseNumber(k, v);
        else if (k == "glide") in.glide = ParseNumber(k, v);
        else if (k == "octave") in.octave = static_cast<int>(ParseNumber(k, v));
        else if (k == "arp") in.arpSteps = std::max(1, static_cast<int>(ParseNumber(k, v)));
        else throw std::runtime_error("unknown instrument setting \"" + k + "\"");
    }
    static const char* waves[] = {"sine", "triangle", "saw", "square", "pulse", "noise", "fm", "drum"};
    if (std::find_if(std::begin(waves), std::end(waves), [&](const char* w) { return in.wave == w; }) == std::end(waves))
        throw std::runtime_error("unknown wave \"" + in.wave + "\"");
    // The empty name has to be in the list because an instrument that isn't a drum leaves it
    // unset.
    static const char* drums[] = {"", "kick", "snare", "hat", "openhat", "tom", "crash", "clap", "shaker"};
    if (std::find_if(std::begin(drums), std::end(drums), [&](const char* d) { return in.drum == d; }) == std::end(drums))
        throw std::runtime_error("unknown drum \"" + in.drum + "\"");
    return in;
}

void Instrument::Render(std::vector<float>& out, int channels, int sampleRate, std::int64_t start, float frequency,
                        float gateSeconds, float velocity, std::uint32_t seed) const {
    const float sr = static_cast<float>(sampleRate);
    // Maps pan -1..1 to an angle of 0 to a quarter turn, so that the two gains keep constant
    // power. In the centre both are about 0.707 * 1.414 = 1; hard left gives 1.414 and 0. Mono
    // output ignores pan.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * 0.785398f;
    const float gl = channels == 2 ? std::cos(angle) * 1.414f : 1.0f, gr = std::sin(angle) * 1.414f;
    // The multiplication spreads neighbouring seeds apart, since callers may simply count upwards.
    Noise noise{seed * 2654435761u + 12345u};
    if (noise.s == 0) noise.s = 1;

    // Drums ignore gateSeconds and the envelope, filter and unison settings; only gain, pan and
    // velocity still apply, and frequency for the tom.
    if (wave == "drum") {
        float length = 0.4f;
        if (drum == "kick") length = 0.45f;
        else if (drum == "hat") length = 0.08f;
        else if (drum == "openhat") length = 0.35f;
        else if (drum == "crash") length = 1.8f;
        else if (drum == "shaker") length = 0.09f;
        const auto n = static_cast<std::int64_t>(length * sr);
        Filter bp(Filter::Mode::Band), hp(Filter::Mode::High);
        float phase = 0;
        for (std::int64_t i = 0; i < n; ++i) {
            const float t = i / sr;
            float v = 0;
            if (drum == "kick") {
                const float f = 46 + 120 * std::exp(-t * 28);
                // The phase is accumulated instead of computed as f * t, because f changes on each
                // sample and the sine must stay continuous. The pitch drops from 166 Hz towards 46
                // Hz.
                phase += f / sr;
                v = std::sin(kTwoPi * phase) * std::exp(-t * 7) + noise.Next() * std::exp(-t * 300) * 0.3f;
            } else if (drum == "snare") {
                phase += 185 / sr;
                v = bp.Process(noise.Next(), 2200, 0.2f, sr) * 1.6f * std::exp(-t * 16) +
                    std::sin(kTwoPi * phase) * std::exp(-t * 28) * 0.6f;
            } else if (drum == "hat" || drum == "openhat" || drum == "shaker") {
                const float d = drum == "hat" ? 55.0f : drum == "openhat" ? 11.0f : 40.0f;
                // The shaker swells for 12 ms before it decays; both hats start at full level.
                const float env = drum == "shaker" ? std::min(1.0f, t / 0.012f) * std::exp(-t * d) : std::exp(-t * d);
                v = hp.Process(noise.Next(), drum == "shaker" ? 5200.0f : 7500.0f, 0.1f, sr) * env;
            } else if (drum == "tom") {
                // Starts at 1.6 times the note and settles on it: 110 Hz begins at 176 Hz.
                const float f = frequency * (1 + 0.6f * std::exp(-t * 20));
                phase += f / sr;
                v = std::sin(kTwoPi * phase) * std::exp(-t * 9);
            } else if (drum == "crash") {
                v = hp.Process(noise.Next(), 4200, 0.1f, sr) * std::exp(-t * 2.4f);
            } else if (drum == "clap") {
                float env = 0;
                // Three bursts 11 ms apart: the first two die quickly and the last one rings.
                // Taking the maximum keeps overlapping bursts from adding up.
                for (int b = 0; b < 3; ++b) {
                    const float tb = t - b * 0.011f;
                    if (tb >= 0) env = std::max(env, std::exp(-tb * (b == 2 ? 18.0f : 120.0f)));
                }
                v = bp.Process(noise.Next(), 1300, 0.3f, sr) * env * 1.8f;
            }
            v *= gain * velocity;
            const std::int64_t at = start + i;
            // Parts of the note outside the buffer are dropped, but only after the oscillator,
            // noise and filters have advanced, so the audible part is unchanged. The test is on
            // the frame's last channel: 100 stereo floats accept frame 49 (index 99) and refuse
            // frame 50.
            if (at < 0 || at * channels + channels - 1 >= static_cast<std::int64_t>(out.size())) continue;
            if (channels == 2) out[at * 2] += v * gl, out[at * 2 + 1] += v * gr;
            else out[at] += v;
        }
        return;
    }

    const float total = gateSeconds + release;
    const auto n = static_cast<std::int64_t>(total * sr);
    std::vector<float> phases(voices);
    // Spreads the starting phases so that unison voices don't begin in step, and varies them with
    // the seed. Only the fraction is kept: voice 3 with seed 6 gives 1.11 + 0.66 = 1.77, so 0.77.
    for (int u = 0; u < voices; ++u) phases[u] = (u * 0.37f + (seed % 7) * 0.11f) - std::floor(u * 0.37f + (seed % 7) * 0.11f);
    float modPhase = 0;
    Filter lp(Filter::Mode::Low);
    for (std::int64_t i = 0; i < n; ++i) {
        const float t = i / sr;
        const float env = Envelope(*this, t, gateSeconds);
        float f = frequency;
        // Begins at slideFrom times the frequency and closes in on it; with slideFrom 2 the ratio
        // is down to about 1.035 after 0.1 s.
        if (slideFrom > 0) f = frequency * std::pow(slideFrom, std::exp(-t * 30));
        // Even movement in pitch over the gate, then held through the release. It sets f afresh,
        // so it takes precedence over slide. A glide of 0.5 is at 0.707 of the frequency halfway.
        if (glide > 0) f = frequency * std::pow(glide, std::min(1.0f, t / std::max(gateSeconds, 1e-3f)));
        if (vibDepth > 0 && t > vibDelay) {
            // Vibrato fades in over 0.3 s once its delay has passed; vibDepth is in semitones
            // either way.
            const float ramp = std::min(1.0f, (t - vibDelay) / 0.3f);
            f *= std::pow(2.0f, vibDepth * ramp * std::sin(kTwoPi * vibRate * t) / 12.0f);
        }
        float v = 0;
        for (int u = 0; u < voices; ++u) {
            // Places the voices evenly from -1 to 1, so the outer two are detune cents off the
            // note. A single voice stays at 0, which also avoids dividing by zero.
            const float spread = voices > 1 ? (static_cast<float>(u) / (voices - 1) - 0.5f) * 2 : 0.0f;
            const float fu = f * std::pow(2.0f, detune * spread / 1200.0f);
            const float dt = fu / sr;
            float& ph = phases[u];
            float s = 0;
            if (wave == "sine") s = std::sin(kTwoPi * ph);
            else if (wave == "triangle") s = 4 * std::fabs(ph - 0.5f) - 1;
            else if (wave == "saw") s = 2 * ph - 1 - PolyBlep(ph, dt);
            else if (wave == "square" || wave == "pulse") {
                const float d = wave == "square" ? 0.5f : duty;
                s = (ph < d ? 1.0f : -1.0f) + PolyBlep(ph, dt);
                // q is the phase since the falling edge at d, wrapped into 0..1, so that this edge
                // is smoothed like the rising one at 0.
                float q = ph - d;
                if (q < 0) q += 1;
                s -= PolyBlep(q, dt);
                // The mean of the raw wave is 2d - 1; with duty 0.25 the levels become 1.5 and
                // -0.5, which average to zero.
                s -= 2 * d - 1;  // no offset, whatever the duty
            } else if (wave == "noise") s = noise.Next();
            else if (wave == "fm") {
                // The modulation fades with time, so the tone starts bright and moves towards a
                // plain sine.
                const float idx = index * std::exp(-t * indexDecay);
                s = std::sin(kTwoPi * ph + idx * std::sin(kTwoPi * modPhase));
            }
            v += s;
            ph += dt;
            if (ph >= 1) ph -= 1;
        }
        // All voices share one modulator, so it advances once per sample, after the voice loop and
        // from the undetuned f. floor copes with a ratio that steps it past more than one cycle.
        modPhase += f * ratio / sr;
        if (modPhase >= 1) modPhase -= std::floor(modPhase);
        // Detuned voices add roughly in power, not amplitude, so four of them are divided by 2.
        v /= std::sqrt(static_cast<float>(voices));
        // A cutoff of 0 turns the filter off. Otherwise the envelope moves it: cutoff 400 with
        // fenv 2000 gives 1400 Hz when env is 0.5.
        if (cutoff > 0) v = lp.Process(v, cutoff + filterEnv * env, resonance, sr);
        v *= env * gain * velocity;
        const std::int64_t at = start + i;
        if (at < 0 || at * channels + channels - 1 >= static_cast<std::int64_t>(out.size())) continue;
        if (channels == 2) out[at * 2] += v * gl, out[at * 2 + 1] += v * gr;
        else out[at] += v;
    }
}
