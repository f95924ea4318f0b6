// The unchanging base data of one playable character: names, element, three unique skills
// and the candidate talk lines of every talk situation.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/data/Element.h"
#include "core/data/SkillDef.h"
#include "core/data/TalkKind.h"

namespace engine { class Random; }

class CharaDef {
public:
    CharaDef() = default;
    CharaDef(std::string fullName, std::string name, std::string id, Element element,
             const std::array<SkillDef, 3>& skills, std::string description,
             const std::vector<std::vector<std::string>>& talkLines);

    const std::string& GetFullName() const { return fullName; }
    const std::string& GetName() const { return name; }
    const std::string& GetId() const { return id; }
    Element GetElement() const { return element; }
    const std::string& GetDescription() const { return description; }
    const std::array<SkillDef, 3>& GetSkills() const { return skills; }
    // One line drawn uniformly from the situation's candidates (the flavour stream by
    // default); an empty text when the situation has none.
    std::string GetTalk(TalkKind situation, engine::Random& random) const;
    std::string GetTalk(TalkKind situation) const;

    std::string fullName;
    std::string name;
    std::string id;
    Element element = Element::KAMI;
    std::array<SkillDef, 3> skills;
    std::string description;
    // Entry k holds the candidate lines of TalkKind value k.
    std::vector<std::vector<std::string>> talkLines;
};
