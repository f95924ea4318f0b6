// Operations of the definition records: category words and long names, slot rolls, memory
// notes, skill words and description numbers, talk lines, random enemies and text pairs.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <tuple>

#include "core/data/CharaDef.h"
#include "core/data/CharaIds.h"
#include "core/data/FloorDef.h"
#include "core/data/ItemDef.h"
#include "core/data/MemoryDef.h"
#include "core/data/SkillDef.h"
#include "core/data/TextPair.h"
#include "engine/core/Random.h"

namespace {

// Builds small definition records by hand and checks what their constructors and methods make of
// them, with no table loaded. Random results are checked in two ways: ScriptedRandom fixes the
// exact range asked for and the number returned, and a seeded Random shows how the results spread.
// In a scripted range the lower bound is included and the upper one is not.
ItemDef Item(std::string_view word, int slotMin = 0, int slotMax = 0) {
    return ItemDef("A", "a", word, 0, 0, {0, 0}, 0, 0, "-", "", slotMin, slotMax, 0);
}

TEST(DefinitionsTest, CategoryWordsAndLongNames) {
    const std::vector<std::tuple<std::string, ItemCategory, std::string>> cases{
        {"データ", ItemCategory::DATA, "A"},          {"ディスク", ItemCategory::DISC, "「A」のディスク"},
        {"カード", ItemCategory::CARD, "「A」のカード"}, {"武器", ItemCategory::WEAPON, "A"},
        {"防具", ItemCategory::ARMOR, "A"},           {"護符", ItemCategory::AMULET, "A"},
        {"コード", ItemCategory::CODE, "A"},          {"メモリ", ItemCategory::MEMORY, "「A」メモリ"},
        {"ぶき", ItemCategory::DATA, "A"},            {"", ItemCategory::DATA, "A"},
    };
    for (const auto& [word, category, longName] : cases) {
        const ItemDef item = Item(word);
        EXPECT_EQ(item.GetCategory(), category) << word;
        EXPECT_TRUE(item.IsCategory(category)) << word;
        EXPECT_EQ(item.GetLongName(), longName) << word;
        // DATA is left out because unknown words also end there, so its word need not be the one
        // that went in. It is checked on its own below.
        if (!word.empty() && category != ItemCategory::DATA) { EXPECT_EQ(ItemDef::CategoryName(category), word); }
    }
    EXPECT_EQ(ItemDef::CategoryName(ItemCategory::DATA), "データ");
    // Numbers outside the categories get the memory word, the same as MEMORY itself.
    EXPECT_EQ(ItemDef::CategoryName(static_cast<ItemCategory>(8)), "メモリ");
    EXPECT_EQ(ItemDef::CategoryName(static_cast<ItemCategory>(-1)), "メモリ");
}

TEST(DefinitionsTest, SlotRollIncludesBothBounds) {
    engine::ScriptedRandom random;
    // Slots 1 to 3 must be asked for as 1 up to but not including 4.
    random.Expect(1, 4, 1).Expect(1, 4, 3);
    const ItemDef item = Item("武器", 1, 3);
    EXPECT_EQ(item.RollSlotCount(random), 1);
    EXPECT_EQ(item.RollSlotCount(random), 3);
    // The script now expects a range ending before 3, while the item asks for one ending before 4;
    // the mismatch throws.
    random.Expect(1, 3, 2);
    EXPECT_THROW(item.RollSlotCount(random), std::logic_error);  // the maximum must be reachable

    engine::Random seeded(7);
    int seen[4] = {};
    for (int i = 0; i < 3000; ++i) ++seen[item.RollSlotCount(seeded)];
    EXPECT_EQ(seen[0], 0);
    // 3000 rolls over three values average 1000 each, with a standard deviation near 26, so 120
    // leaves ample room. The fixed seed makes the outcome repeatable.
    for (int n = 1; n <= 3; ++n) EXPECT_NEAR(seen[n], 1000, 120) << n;
    EXPECT_EQ(Item("武器").RollSlotCount(seeded), 0);
}

TEST(DefinitionsTest, MemoryFillsItsNumbersAndNotesItsSlot) {
    const std::vector<std::pair<int, std::string>> notes{
        {-1, ""},
        {0, "<color=#ff0000ff>武器にセットした時にのみ効果発動。</color>\n"},
        {1, "<color=#ff0000ff>防具にセットした時にのみ効果発動。</color>\n"},
        {2, "<color=#ff0000ff>護符にセットした時にのみ効果発動。</color>\n"},
        {3, ""},
    };
    for (const auto& [slot, note] : notes) {
        // @s takes the first number and @t the second, at each place they occur, so the last @s
        // becomes 10 again. The slot note goes in front.
        const MemoryDef m("M", "m", 1, false, slot, {10, -2}, "攻@s/命@t/@s", 0);
        EXPECT_EQ(m.GetDescription(), note + "攻10/命-2/10") << slot;
    }
}

TEST(DefinitionsTest, SkillWordsAndDescriptionNumbers) {
    // @s becomes the whole number 30, @f the rate 1.5 and @n a line break.
    const SkillDef s("技", 3, "両方", "敵全体", 30, 1.5f, "@s倍@n@f倍");
    EXPECT_EQ(s.use, SkillUse::BOTH);
    EXPECT_EQ(s.target, SkillTarget::ENEMY_ALL);
    EXPECT_EQ(s.description, "30倍\n1.5倍");
    // Unknown words do not fail: the use falls back to FIELD and the target to ALLY_ONE.
    EXPECT_EQ(SkillDef("技", 1, "戦う", "誰か", 0, 0.0f, "").use, SkillUse::FIELD);
    EXPECT_EQ(SkillDef("技", 1, "戦う", "誰か", 0, 0.0f, "").target, SkillTarget::ALLY_ONE);

    const std::vector<std::pair<std::string, SkillUse>> uses{
        {"探索", SkillUse::FIELD}, {"戦闘", SkillUse::BATTLE}, {"両方", SkillUse::BOTH}, {"特殊", SkillUse::EXTRA}};
    for (const auto& [word, use] : uses) EXPECT_EQ(SkillDef::UseFromWord(word), use) << word;
    const std::vector<std::pair<std::string, SkillTarget>> targets{
        {"味方単体", SkillTarget::ALLY_ONE}, {"味方全体", SkillTarget::ALLY_ALL}, {"敵単体", SkillTarget::ENEMY_ONE},
        {"敵全体", SkillTarget::ENEMY_ALL},  {"自身", SkillTarget::MYSELF},       {"なし", SkillTarget::NOTARGET}};
    for (const auto& [word, target] : targets) EXPECT_EQ(SkillDef::TargetFromWord(word), target) << word;

    // A rate is written without trailing zeros and without an exponent, so the smallest one here
    // must not turn into 1e-07.
    const std::vector<std::pair<float, std::string>> rates{{2.0f, "2"}, {1.5f, "1.5"}, {0.1f, "0.1"}, {-0.75f, "-0.75"}, {0.0000001f, "0.0000001"}};
    for (const auto& [rate, text] : rates) EXPECT_EQ(SkillDef::FormatRate(rate), text);
}

TEST(DefinitionsTest, CharacterOwnsCopiesAndDrawsTalkLines) {
    std::array<SkillDef, 3> skills{SkillDef("a", 1, "戦闘", "敵単体", 5, 2.0f, "x@s"), SkillDef(), SkillDef()};
    std::vector<std::vector<std::string>> talk(29);
    talk[0] = {"only"};
    talk[1] = {"one", "two", "three"};
    const CharaDef c("フル", "短", "lume", Element::HITO, skills, "d", talk);
    // Changing the sources after construction shows that the character has its own copies; a kept
    // reference would show "changed" below.
    skills[0].name = "changed";
    talk[0][0] = "changed";
    EXPECT_EQ(c.GetSkills()[0].name, "a");
    EXPECT_EQ(c.GetSkills()[0].description, "x5");

    engine::ScriptedRandom random;
    // A situation with one line still draws, from 0 up to 1, so a script must allow for it. Of
    // three lines, a draw of 2 picks the last.
    random.Expect(0, 1, 0).Expect(0, 3, 2);  // one of the situation's lines, uniformly
    EXPECT_EQ(c.GetTalk(TalkKind::LETSGO, random), "only");
    EXPECT_EQ(c.GetTalk(TalkKind::WALK, random), "three");
    EXPECT_EQ(c.GetTalk(TalkKind::ATTACK, random), "");  // no candidates: nothing said, no draw
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(DefinitionsTest, RandomEnemyDrawsUniformlyFromTheList) {
    const FloorDef floor(20, 4, 1, true, 2, {"a", "b", "c"}, {});
    engine::Random seeded(3);
    std::map<std::string, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[floor.RandomEnemy(seeded)];
    // The loop below visits only ids that were drawn, so an enemy that never came up is caught
    // here.
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [id, n] : seen) EXPECT_NEAR(n, 1000, 120) << id;
    EXPECT_EQ(FloorDef().RandomEnemy(seeded), "");
}

TEST(DefinitionsTest, CharacterNumbersAndTextPairs) {
    EXPECT_EQ(CharaIds::ids[9], "pinkzelbra");
    EXPECT_EQ(CharaIds::IndexOf("lume"), 0);
    // Ids are matched with case, and an unknown one gives -1.
    EXPECT_EQ(CharaIds::IndexOf("Lume"), -1);

    // The first two cells are kept, a third is dropped, and a missing second becomes an empty
    // text.
    const std::vector<std::string> three{"題", "本文", "余り"};
    EXPECT_EQ(TextPair(three).texts, (std::array<std::string, 2>{"題", "本文"}));
    const std::vector<std::string> one{"題"};
    EXPECT_EQ(TextPair(one).texts, (std::array<std::string, 2>{"題", ""}));
}

}  // namespace
