// The sound effects in our note format: each "effect <name> [level=..] [reverb=..]" line is
// followed by its layers, each a line "tone|drum <instrument settings> f=<Hz or note>
// at=<s> len=<s> [notes=C6,E6,... step=<s>]". Layers sound together; a layer with notes
// plays them one after another, step seconds apart.
#pragma once
#include <map>
#include <string>
#include <vector>

class EffectBook {
public:
    static constexpr int kSampleRate = 44100;
    // Every effect by name, rendered as mono samples. Throws std::runtime_error naming the
    // line of a malformed effect.
    static std::map<std::string, std::vector<float>> Load(const std::string& path);
    static std::map<std::string, std::vector<float>> Parse(const std::string& text, const std::string& name);
};
