// The sound effects in our note format.
#include "EffectBook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Instrument.h"
#include "NoteText.h"
#include "Reverb.h"
#include "Score.h"

namespace {
// Turns a text of effects into finished mono samples, one list for each name. Parse reads line by
// line: an effect line opens an effect, and tone or drum lines after it add layers to the latest
// one. RenderEffect then plays the layers into one stereo buffer, adds the reverb, mixes down,
// trims, fades and scales, in that order. Rendering waits until the text has been read through, as
// an effect's layers are complete only then.
struct Layer {
    Instrument inst;
    std::vector<float> freqs;
    // Seconds: when the first note starts, how long a note is held, and the time from one note's
    // start to the next.
    float at = 0, len = 0.1f, step = 0.05f;
};
struct Effect {
    std::string name;
    float level = 0.7f, reverb = 0;
    std::vector<Layer> layers;
};

// A frequency in Hz or a note name, as the setting `key` gives it.
float Freq(const std::string& key, const std::string& v) {
    // The first character decides: "440" and ".5" are numbers, anything else is looked up as a
    // note name.
    if (!v.empty() && (std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '.')) return Instrument::ParseNumber(key, v);
    return Score::NoteFrequency(v);
}

std::vector<float> RenderEffect(const Effect& e) {
    float end = 0;
    for (const auto& l : e.layers) {
        const float notes = static_cast<float>(std::max<std::size_t>(1, l.freqs.size()));
        // The end of the layer's last note: three notes from 0.1 s, 0.05 s apart, held 0.1 s with
        // a release of 0.2 s, end at 0.1 + 0.1 + 0.1 + 0.2 = 0.5 s. Drums get 1.8 s more to ring
        // out.
        end = std::max(end, l.at + (notes - 1) * l.step + l.len + l.inst.release + (l.inst.wave == "drum" ? 1.8f : 0.0f));
    }
    end += e.reverb > 0 ? 0.6f : 0.02f;
    const auto n = static_cast<std::size_t>(end * EffectBook::kSampleRate);
    std::vector<float> stereo(n * 2, 0.0f);
    // A fixed first seed, counted up for each note, passes every note a different seed but the
    // same one in each run.
    std::uint32_t seed = 7;
    for (const auto& l : e.layers) {
        for (std::size_t i = 0; i < l.freqs.size(); ++i) {
            const auto start = static_cast<std::int64_t>((l.at + i * l.step) * EffectBook::kSampleRate);
            l.inst.Render(stereo, 2, EffectBook::kSampleRate, start, l.freqs[i], l.len, 1.0f, seed++);
        }
    }
    if (e.reverb > 0) Reverb(0.45f, 0.5f, e.reverb).Process(stereo, EffectBook::kSampleRate);
    std::vector<float> mono(n);
    float x1 = 0, y1 = 0;  // the same offset-removing high-pass as the music
    for (std::size_t i = 0; i < n; ++i) {
        const float x = (stereo[i * 2] + stereo[i * 2 + 1]) * 0.5f;
        // A steady input fades away: 1, 1, 1 comes out as 1, 0.999, 0.998.
        mono[i] = y1 = x - x1 + 0.999f * y1;
        x1 = x;
    }
    // Trim the silent tail, then fade the last 5 ms so the effect ends on zero.
    std::size_t last = mono.size();
    while (last > 1 && std::fabs(mono[last - 1]) < 1e-4f) --last;
    mono.resize(std::max<std::size_t>(last, 64));
    const std::size_t fade = std::min<std::size_t>(mono.size(), EffectBook::kSampleRate / 200);
    // Runs backwards from the last sample, which is multiplied by 0.
    for (std::size_t i = 0; i < fade; ++i) mono[mono.size() - 1 - i] *= static_cast<float>(i) / fade;
    // The small floor keeps a silent effect from being divided by zero. The peak is taken after
    // the fade, so what is left peaks at `level`: a peak of 0.35 with level 0.7 doubles each
    // sample.
    float mx = 1e-6f;
    for (float v : mono) mx = std::max(mx, std::fabs(v));
    for (float& v : mono) v *= e.level / mx;
    return mono;
}
}  // namespace

std::map<std::string, std::vector<float>> EffectBook::Parse(const std::string& text, const std::string& name) {
    std::vector<Effect> effects;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::istringstream words(NoteText::WithoutComment(raw));
        std::string head;
        // Blank and comment lines are skipped but counted, so the line numbers in messages fit the
        // text.
        if (!(words >> head)) continue;
        try {
            std::string w;
            if (head == "effect") {
                Effect e;
                if (!(words >> e.name)) throw std::runtime_error("effect wants a name");
                while (words >> w) {
                    if (w.rfind("level=", 0) == 0) e.level = Instrument::ParseNumber("level", w.substr(6));
                    else if (w.rfind("reverb=", 0) == 0) e.reverb = Instrument::ParseNumber("reverb", w.substr(7));
                    else throw std::runtime_error("unknown effect setting \"" + w + "\"");
                }
                // The result is keyed by name, so a second effect of the same name would replace
                // the first unnoticed.
                for (const auto& other : effects)
                    if (other.name == e.name) throw std::runtime_error("effect " + e.name + " defined twice");
                effects.push_back(e);
            } else if (head == "tone" || head == "drum") {
                if (effects.empty()) throw std::runtime_error("a layer before any effect");
                Layer l;
                std::vector<std::string> settings;
                std::string notes;
                float f = 440;
                while (words >> w) {
                    const auto eq = w.find('=');
                    // A word without "=" becomes a key with an empty value.
                    const std::string k = w.substr(0, eq), v = eq == std::string::npos ? "" : w.substr(eq + 1);
                    if (k == "f") f = Freq(k, v);
                    else if (k == "at") l.at = Instrument::ParseNumber(k, v);
                    else if (k == "len") l.len = Instrument::ParseNumber(k, v);
                    else if (k == "step") l.step = Instrument::ParseNumber(k, v);
                    else if (k == "notes") notes = v;
                    else settings.push_back(w);
                }
                // Settings not known here are left to the instrument, so both kinds can share a
                // line.
                l.inst = Instrument::Parse(settings);
                if (head == "drum" && l.inst.drum.empty()) throw std::runtime_error("a drum layer wants drum=<kind>");
                // With `notes` given, `f` is ignored: f=440 notes=220,330 plays 220 and then 330.
                if (notes.empty()) l.freqs.push_back(f);
                else {
                    std::istringstream ns(notes);
                    std::string nn;
                    while (std::getline(ns, nn, ',')) l.freqs.push_back(Freq("notes", nn));
                }
                effects.back().layers.push_back(l);
            } else {
                throw std::runtime_error("expected effect, tone or drum, got \"" + head + "\"");
            }
        } catch (const std::exception& e) {
            throw std::runtime_error(name + ":" + std::to_string(lineNo) + ": " + e.what());
        }
    }
    std::map<std::string, std::vector<float>> out;
    for (const auto& e : effects) {
        if (e.layers.empty()) throw std::runtime_error(name + ": effect " + e.name + " has no layers");
        out[e.name] = RenderEffect(e);
    }
    return out;
}

std::map<std::string, std::vector<float>> EffectBook::Load(const std::string& path) {
    return Parse(NoteText::Read(path), path);
}
