// Reads the portrait descriptions.
#include "FaceBook.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Ramp.h"

FaceLook FaceBook::ParseLine(const std::string& line) {
    std::istringstream in(line);
    FaceLook f;
    std::string skin, hair, eye, outfit, accent, bg;
    if (!(in >> f.id >> skin >> hair >> eye >> outfit >> accent >> bg >> f.hairStyle))
        throw std::runtime_error("expected: id skin hair eye outfit accent background hairstyle [features]");
    f.skin = Ramp::Parse(skin);
    f.hair = Ramp::Parse(hair);
    f.eye = Ramp::Parse(eye);
    f.outfit = Ramp::Parse(outfit);
    f.accent = Ramp::Parse(accent);
    f.background = Ramp::Parse(bg);
    std::string word;
    while (in >> word) f.features.insert(word);
    return f;
}

std::vector<FaceLook> FaceBook::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<FaceLook> out;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            out.push_back(ParseLine(line));
        } catch (const std::exception& e) {
            throw std::runtime_error(path + ":" + std::to_string(n) + ": " + e.what());
        }
    }
    return out;
}
