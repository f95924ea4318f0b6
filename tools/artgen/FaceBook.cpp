// Reads the portrait descriptions.
#include "FaceBook.h"

#include <sstream>
#include <stdexcept>

#include "DescriptionFile.h"
#include "Ramp.h"

// Parses portrait lines into FaceLook records: Load collects them through DescriptionFile, and
// ParseLine takes eight required words by position, then features.
FaceLook FaceBook::ParseLine(const std::string& line) {
    std::istringstream in(line);
    FaceLook f;
    std::string skin, hair, eye, outfit, accent, bg;
    // The hair style is required, so FaceLook's default never survives parsing.
    if (!(in >> f.id >> skin >> hair >> eye >> outfit >> accent >> bg >> f.hairStyle))
        throw std::runtime_error("expected: id skin hair eye outfit accent background hairstyle [features]");
    f.skin = Ramp::Parse(skin);
    f.hair = Ramp::Parse(hair);
    f.eye = Ramp::Parse(eye);
    f.outfit = Ramp::Parse(outfit);
    f.accent = Ramp::Parse(accent);
    f.background = Ramp::Parse(bg);
    // Neither hair style nor features are checked against a list; an unknown feature simply
    // matches no Has test.
    std::string word;
    while (in >> word) f.features.insert(word);
    return f;
}

std::vector<FaceLook> FaceBook::Load(const std::string& path) {
    std::vector<FaceLook> out;
    DescriptionFile::ForEachLine(path, [&out](const std::string& line) { out.push_back(ParseLine(line)); });
    return out;
}
