// One unique skill of a character: where it can be used, what it aims at and its numbers.
#pragma once
#include <string>
#include <string_view>

// Where a skill may be used; the words are those of the character tables.
enum class SkillUse : int {
    FIELD = 0,   // "探索"
    BATTLE = 1,  // "戦闘"
    BOTH = 2,    // "両方"
    EXTRA = 3,   // "特殊"
};

// What a skill aims at.
enum class SkillTarget : int {
    ALLY_ONE = 0,   // "味方単体"
    ALLY_ALL = 1,   // "味方全体"
    ENEMY_ONE = 2,  // "敵単体"
    ENEMY_ALL = 3,  // "敵全体"
    MYSELF = 4,     // "自身"
    NOTARGET = 5,   // "なし"
};

class SkillDef {
public:
    SkillDef() = default;
    // From table words: an unknown use word gives FIELD, an unknown target word ALLY_ONE.
    // The description gets "@n" as line breaks, "@s" as value and "@f" as rate.
    SkillDef(std::string name, int maxPoints, std::string_view useWord, std::string_view targetWord,
             int value, float rate, std::string description);
    // From field values; the same replacements are applied to the description again.
    SkillDef(std::string name, int maxPoints, SkillUse use, SkillTarget target, int value, float rate,
             std::string description);

    static SkillUse UseFromWord(std::string_view word);
    static SkillTarget TargetFromWord(std::string_view word);
    // A real in its shortest decimal form: 1.5 as "1.5", 2 as "2".
    static std::string FormatRate(float rate);

    std::string name;
    int maxPoints = 0;
    SkillUse use = SkillUse::FIELD;
    SkillTarget target = SkillTarget::ALLY_ONE;
    int value = 0;
    float rate = 0.0f;
    std::string description;
};
