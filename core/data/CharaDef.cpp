/*
 * Builds a character's base data and draws its talk lines at random, with the flavour stream as
 * the default source of chance.
 */
#include "core/data/CharaDef.h"

#include "engine/core/Random.h"

CharaDef::CharaDef(std::string fullName, std::string name, std::string id, Element element,
                   const std::array<SkillDef, 3>& skills, std::string description,
                   const std::vector<std::vector<std::string>>& talkLines)
    : fullName(std::move(fullName)),
      name(std::move(name)),
      id(std::move(id)),
      element(element),
      description(std::move(description)),
      talkLines(talkLines) {
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const SkillDef& s = skills[i];
        // Only these seven values are taken from each source skill. The parameter hides the member
        // of the same name, hence this->.
        this->skills[i] = SkillDef(s.name, s.maxPoints, s.use, s.target, s.value, s.rate, s.description);
    }
}

std::string CharaDef::GetTalk(TalkKind situation, engine::Random& random) const {
    const auto index = static_cast<std::size_t>(situation);
    // Ruling out an empty list first keeps the draw below from running on an empty range.
    if (index >= talkLines.size() || talkLines[index].empty()) return {};
    const auto& lines = talkLines[index];
    // The size is passed as the upper bound, so Range has to exclude it: 3 lines need a draw of 0,
    // 1 or 2.
    return lines[static_cast<std::size_t>(random.Range(0, static_cast<int>(lines.size())))];
}

std::string CharaDef::GetTalk(TalkKind situation) const { return GetTalk(situation, engine::Random::Flavour()); }
