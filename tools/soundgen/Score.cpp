// A song in our note format.
#include "Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "NoteText.h"

namespace {
// Reads a song in two stages: text lines are first collected into instruments, patterns and a
// playing order, then the order is expanded into notes placed on one running count of steps. Note
// bodies stay as text until the second stage, so a mistake in one is reported only for a pattern
// the song plays. Each PatternLine therefore carries its line number for later errors. Pitches and
// chords both become frequencies through NoteFrequency.
struct PatternLine {
    enum class Kind { Notes, Chords, Drums } kind;
    std::string instrument;
    std::string body;
    int line;
};
struct Pattern {
    int bars = 1;
    std::vector<PatternLine> lines;
};

// An unknown letter gives -100, far enough below any real value for the caller to test for.
int Semitone(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -100;
    }
}

// Semitones above the root, lowest first; an arpeggio climbs in this order. An empty quality means
// a major chord.
std::vector<int> ChordShape(const std::string& q) {
    if (q.empty()) return {0, 4, 7};
    if (q == "m") return {0, 3, 7};
    if (q == "7") return {0, 4, 7, 10};
    if (q == "m7") return {0, 3, 7, 10};
    if (q == "maj7") return {0, 4, 7, 11};
    if (q == "sus4") return {0, 5, 7};
    if (q == "sus2") return {0, 2, 7};
    if (q == "dim") return {0, 3, 6};
    if (q == "aug") return {0, 4, 8};
    if (q == "add9") return {0, 4, 7, 14};
    if (q == "6") return {0, 4, 7, 9};
    if (q == "m6") return {0, 3, 7, 9};
    if (q == "5") return {0, 7, 12};
    throw std::runtime_error("unknown chord quality \"" + q + "\"");
}

std::vector<std::string> Tokens(const std::string& body) {
    std::vector<std::string> out;
    std::istringstream in(body);
    std::string t;
    while (in >> t)
        if (t != "|") out.push_back(t);
    return out;
}

// Splits "X/4" into "X" and 4 (or the previous length when there is no "/").
std::string SplitLength(const std::string& token, int& length) {
    const auto slash = token.find('/');
    if (slash == std::string::npos) return token;
    const std::string n = token.substr(slash + 1);
    // The digit test comes first, so that "-1" and "4x" are refused instead of partly read. Zero
    // is refused as well, since a note must take up time.
    if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos || std::stoi(n) < 1)
        throw std::runtime_error("bad length in \"" + token + "\"");
    // length belongs to the caller and keeps its value, so in "C4/4 E4 G4" all three notes last 4
    // steps.
    length = std::stoi(n);
    return token.substr(0, slash);
}
}  // namespace

// Reads a letter, an optional # or b, and an octave in digits.
float Score::NoteFrequency(const std::string& pitch) {
    if (pitch.size() < 2) throw std::runtime_error("bad note \"" + pitch + "\"");
    int semi = Semitone(pitch[0]);
    if (semi < -50) throw std::runtime_error("bad note \"" + pitch + "\"");
    std::size_t i = 1;
    if (pitch[i] == '#') ++semi, ++i;
    else if (pitch[i] == 'b') --semi, ++i;
    const std::string oct = pitch.substr(i);
    if (oct.empty() || oct.find_first_not_of("0123456789") != std::string::npos)
        throw std::runtime_error("bad note \"" + pitch + "\"");
    // Counts semitones so that C4 is 60 and A4 is 69, the 440 Hz reference. An accidental may
    // cross the octave: Cb4 gives 59, the same as B3.
    const int midi = (std::stoi(oct) + 1) * 12 + semi;
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

Score Score::Parse(const std::string& text, const std::string& name) {
    Score s;
    std::map<std::string, Pattern> patterns;
    std::vector<std::string> order;
    // Points into the map; std::map doesn't move its elements on insertion, so the pointer stays
    // valid as patterns are added.
    Pattern* current = nullptr;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](int line, const std::string& why) {
        throw std::runtime_error(name + ":" + std::to_string(line) + ": " + why);
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = NoteText::WithoutComment(raw);
        std::istringstream words(line);
        std::string head;
        // Skips lines that are blank or hold only a comment.
        if (!(words >> head)) continue;
        try {
            if (head == "tempo") {
                if (!(words >> s.tempo) || s.tempo < 20 || s.tempo > 400) fail(lineNo, "tempo wants 20 to 400");
            } else if (head == "reverb") {
                if (!(words >> s.reverbSize >> s.reverbDamp >> s.reverbMix)) fail(lineNo, "reverb wants size damp mix");
            } else if (head == "instrument") {
                std::string iname, w;
                if (!(words >> iname)) fail(lineNo, "instrument wants a name");
                std::vector<std::string> settings;
                while (words >> w) settings.push_back(w);
                // Naming an instrument again replaces it, and since notes are expanded after the
                // whole text is read, the last definition also applies to patterns written
                // earlier.
                s.instruments[iname] = Instrument::Parse(settings);
            } else if (head == "pattern") {
                std::string pname;
                int bars = 0;
                if (!(words >> pname >> bars) || bars < 1) fail(lineNo, "pattern wants a name and a number of bars");
                if (patterns.count(pname)) fail(lineNo, "pattern " + pname + " defined twice");
                current = &patterns[pname];
                current->bars = bars;
            } else if (head == "song") {
                std::string p;
                while (words >> p) {
                    // Patterns must be defined above the song line that names them. Several song
                    // lines add to one order.
                    if (!patterns.count(p)) fail(lineNo, "song names unknown pattern " + p);
                    order.push_back(p);
                }
                // Closes the open pattern, so a note line after the song line is an error until
                // another pattern starts.
                current = nullptr;
            } else {
                if (!current) fail(lineNo, "a pattern line outside a pattern");
                PatternLine pl{PatternLine::Kind::Notes, "", "", lineNo};
                // Without a leading "chords" or "drums" the first word is itself the instrument,
                // as in "bass: C2/4".
                std::string target = head;
                if (head == "chords" || head == "drums") {
                    pl.kind = head == "chords" ? PatternLine::Kind::Chords : PatternLine::Kind::Drums;
                    if (!(words >> target)) fail(lineNo, head + " wants an instrument");
                }
                if (target.empty() || target.back() != ':') fail(lineNo, "expected \"<instrument>:\"");
                pl.instrument = target.substr(0, target.size() - 1);
                if (!s.instruments.count(pl.instrument)) fail(lineNo, "unknown instrument " + pl.instrument);
                std::getline(words, pl.body);
                current->lines.push_back(pl);
            }
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            // Errors raised through fail already carry the file and line and pass unchanged.
            // Others, such as those from Instrument::Parse, get the prefix here.
            if (what.rfind(name + ":", 0) == 0) throw;
            fail(lineNo, what);
        }
    }
    if (order.empty()) throw std::runtime_error(name + ": no song line");

    int offset = 0;
    for (const auto& pname : order) {
        const Pattern& p = patterns[pname];
        // A bar is 16 steps, so a pattern of 2 bars has 32.
        const int steps = p.bars * 16;
        for (const auto& pl : p.lines) {
            const Instrument& inst = s.instruments[pl.instrument];
            // Each line starts again at the pattern's first step with length 1, so the lines of a
            // pattern sound together and a length doesn't carry over from one to the next.
            int at = 0, length = 1;
            try {
                if (pl.kind == PatternLine::Kind::Drums) {
                    for (char ch : pl.body) {
                        // Spacing and bar lines take no time; any other valid character is one
                        // step, so "x..x" hits on steps 0 and 3.
                        if (ch == ' ' || ch == '|' || ch == '\t') continue;
                        if (ch == 'x' || ch == 'X' || ch == 'o')
                            s.notes.push_back({pl.instrument, offset + at, 1, 110.0f,
                                               ch == 'X' ? 1.0f : ch == 'o' ? 0.45f : 0.75f});
                        else if (ch != '.' && ch != '-')
                            throw std::runtime_error(std::string("bad drum step '") + ch + "'");
                        ++at;
                    }
                } else {
                    for (const auto& tok : Tokens(pl.body)) {
                        // The length comes off first, so the accent mark stands before the slash:
                        // "C4!/4" is a loud note of 4 steps.
                        std::string what = SplitLength(tok, length);
                        float vel = 0.8f;
                        if (!what.empty() && what.back() == '!') vel = 1.0f, what.pop_back();
                        else if (!what.empty() && what.back() == '?') vel = 0.55f, what.pop_back();
                        // A rest adds no note but still moves at forward below.
                        if (what != "r") {
                            if (pl.kind == PatternLine::Kind::Notes) {
                                s.notes.push_back({pl.instrument, offset + at, length, NoteFrequency(what), vel});
                            } else {
                                // Separates the root from the quality: "F#m7" gives "F#" and "m7",
                                // "Am" gives "A" and "m". The octave comes from the instrument, as
                                // chord names have none.
                                std::size_t q = 1;
                                if (what.size() > 1 && (what[1] == '#' || what[1] == 'b')) q = 2;
                                const float root = NoteFrequency(what.substr(0, q) + std::to_string(inst.octave));
                                const auto shape = ChordShape(what.substr(q));
                                if (inst.style == "arp") {
                                    int k = 0;
                                    for (int t = 0; t < length; t += inst.arpSteps, ++k) {
                                        const int n = static_cast<int>(shape.size());
                                        // Walks up the chord and back down without repeating
                                        // either end: three notes give a cycle of 4 and the
                                        // indices 0, 1, 2, 1, then 0 again.
                                        const int cycle = 2 * n - 2 > 0 ? 2 * n - 2 : 1;
                                        const int idx = k % cycle < n ? k % cycle : cycle - k % cycle;
                                        // The last note is cut to fit the chord: length 8 with
                                        // arpSteps 3 gives notes of 3, 3 and 2 steps.
                                        s.notes.push_back({pl.instrument, offset + at + t, std::min(inst.arpSteps, length - t),
                                                           root * std::pow(2.0f, shape[idx] / 12.0f), vel});
                                    }
                                } else {
                                    for (int iv : shape)
                                        s.notes.push_back({pl.instrument, offset + at, length, root * std::pow(2.0f, iv / 12.0f), vel});
                                }
                            }
                        }
                        at += length;
                    }
                }
            } catch (const std::runtime_error& e) {
                throw std::runtime_error(name + ":" + std::to_string(pl.line) + ": " + e.what());
            }
            // A line may stop early and leave silence, but one that is too long would run into the
            // next pattern.
            if (at > steps)
                throw std::runtime_error(name + ":" + std::to_string(pl.line) + ": the line runs " + std::to_string(at) +
                                         " steps, but pattern " + pname + " has " + std::to_string(steps));
        }
        offset += steps;
    }
    // Counts whole patterns, including silence at their ends; the renderer takes the loop length
    // from it.
    s.totalSteps = offset;
    return s;
}

Score Score::Load(const std::string& path) {
    // The path doubles as the name shown in error messages.
    return Parse(NoteText::Read(path), path);
}
