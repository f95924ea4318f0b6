// Reads the creature descriptions.
#include "CreatureBook.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "DescriptionFile.h"
#include "Ramp.h"

// Turns description text into CreatureLook records. Load has DescriptionFile feed it the lines,
// and ParseLine splits each at whitespace, checks the plan against this list, parses the four
// colours and takes the seed from IdHash. A fault leaves ParseLine as an exception, to which
// ForEachLine adds path and line number.
const std::vector<std::string>& CreatureBook::Plans() {
    static const std::vector<std::string> plans = {"slime", "beast", "bird",   "bug",   "ghost",  "golem",
                                                   "plant", "squid", "dragon", "eye",   "turtle", "fish",
                                                   "robot", "chibi", "crystal", "mushroom", "bat", "knight", "barrel", "file"};
    return plans;
}

unsigned CreatureBook::IdHash(const std::string& id) {
    unsigned h = 2166136261u;
    // The cast keeps bytes above 127 from turning negative where char is signed, so seeds agree
    // across platforms.
    for (char c : id) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

CreatureLook CreatureBook::ParseLine(const std::string& line) {
    std::istringstream in(line);
    CreatureLook s;
    std::string main, sub, accent, eye;
    if (!(in >> s.id >> s.plan >> main >> sub >> accent >> eye))
        throw std::runtime_error("expected: id plan main sub accent eye [boss] [features]");
    const auto& plans = Plans();
    if (std::find(plans.begin(), plans.end(), s.plan) == plans.end())
        throw std::runtime_error("unknown body plan \"" + s.plan + "\"");
    s.main = Ramp::Parse(main);
    s.sub = Ramp::Parse(sub);
    s.accent = Ramp::Parse(accent);
    s.eye = Ramp::Parse(eye);
    std::string word;
    while (in >> word) {
        // "boss" sets the flag and never enters features, so Has("boss") stays false.
        if (word == "boss") s.boss = true;
        else s.features.insert(word);
    }
    // Clearing the top bit keeps the seed non-negative as an int.
    s.seed = static_cast<int>(IdHash(s.id) & 0x7fffffff);
    return s;
}

std::vector<CreatureLook> CreatureBook::Load(const std::string& path) {
    std::vector<CreatureLook> out;
    DescriptionFile::ForEachLine(path, [&out](const std::string& line) { out.push_back(ParseLine(line)); });
    return out;
}
