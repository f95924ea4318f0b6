/*
 * Turns a skill's table words into enum values and its description into finished text. The
 * constructor taking words converts them and delegates to the one taking enum values, so the
 * description is filled in one place. The word lookups do not report an unknown word but fall back
 * to a default.
 */
#include "core/data/SkillDef.h"

#include <array>
#include <charconv>

#include "core/data/TextFormat.h"

namespace {
// A word's position is cast straight to the enum value, so both lists must keep the order of
// SkillUse and SkillTarget: "両方" at index 2 is BOTH.
constexpr std::array<std::string_view, 4> kUseWords{"探索", "戦闘", "両方", "特殊"};
constexpr std::array<std::string_view, 6> kTargetWords{"味方単体", "味方全体", "敵単体", "敵全体", "自身", "なし"};

std::string FillDescription(std::string text, int value, float rate) {
    text = TextFormat::LineBreaks(std::move(text));
    text = TextFormat::ReplaceAll(std::move(text), "@s", std::to_string(value));
    return TextFormat::ReplaceAll(std::move(text), "@f", SkillDef::FormatRate(rate));
}
}  // namespace

SkillDef::SkillDef(std::string name, int maxPoints, std::string_view useWord, std::string_view targetWord,
                   int value, float rate, std::string description)
    : SkillDef(std::move(name), maxPoints, UseFromWord(useWord), TargetFromWord(targetWord), value, rate,
               std::move(description)) {}

SkillDef::SkillDef(std::string name, int maxPoints, SkillUse use, SkillTarget target, int value, float rate,
                   std::string description)
    : name(std::move(name)),
      maxPoints(maxPoints),
      use(use),
      target(target),
      value(value),
      rate(rate),
      description(FillDescription(std::move(description), value, rate)) {}

SkillUse SkillDef::UseFromWord(std::string_view word) {
    for (std::size_t i = 0; i < kUseWords.size(); ++i) {
        if (kUseWords[i] == word) return static_cast<SkillUse>(i);
    }
    return SkillUse::FIELD;
}

SkillTarget SkillDef::TargetFromWord(std::string_view word) {
    for (std::size_t i = 0; i < kTargetWords.size(); ++i) {
        if (kTargetWords[i] == word) return static_cast<SkillTarget>(i);
    }
    return SkillTarget::ALLY_ONE;
}

std::string SkillDef::FormatRate(float rate) {
    std::array<char, 64> buffer{};
    // Without a precision, to_chars writes the fewest digits that read back as the same float,
    // where std::to_string would give "1.500000" for 1.5. The 64 characters hold any finite float
    // in fixed form, so the error code is not tested.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rate, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}
