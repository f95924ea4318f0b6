// The encyclopedia's texts: entry numbers and captions, the page label, each category's item
// detail with and without a note, the enemy detail with and without a note, and the locked
// entries.
#include <gtest/gtest.h>

#include <string>

#include "core/data/EnemyDef.h"
#include "core/data/ItemDef.h"
#include "scenes/encyclopedia/ZukanTexts.h"

namespace {

// The name, id and description are fixed, so the expected texts differ just by what a case passes
// in. The two params mean different things by category: {12, 90} reads as attack 12 and hit rate
// 90% on a weapon, {14, 6} as defence 14 and evasion 6% on armour.
ItemDef Item(const char* category, std::array<int, 2> params, int limitBase, int targetAll, const char* note,
             int slotMin, int slotMax) {
    return ItemDef("名前", "id", category, 1, 100, params, limitBase, targetAll, note, "説明。", slotMin, slotMax, 0);
}

}  // namespace

TEST(ZukanTexts, NumbersAreZeroPaddedToThreeDigitsAndLockedNamesAreHidden) {
    struct Case {
        int index;
        bool unlocked;
        const char* caption;
    };
    // The index counts from zero and the number from one, so 6 gives 007. Padding is a minimum
    // width: index 999 gives 1000, uncut.
    const Case cases[] = {{0, true, "001：スライム"},   {6, false, "007：？？？？？？"}, {122, true, "123：スライム"},
                          {999, false, "1000：？？？？？？"}};
    for (const Case& c : cases) EXPECT_EQ(ZukanTexts::Caption(c.index, "スライム", c.unlocked), c.caption);
}

TEST(ZukanTexts, ThePageLabelCountsPagesOfSixFromOne) {
    struct Case {
        int page, count;
        const char* label;
    };
    // The page is zero-based and the label one-based, so page 2 reads 3. An empty list still has
    // one page, and the step from 6 to 7 entries is where a second begins.
    const Case cases[] = {{0, 0, "ページ　1/1"}, {0, 6, "ページ　1/1"}, {0, 7, "ページ　1/2"}, {2, 13, "ページ　3/3"}};
    for (const Case& c : cases) EXPECT_EQ(ZukanTexts::PageLabel(c.page, c.count), c.label) << c.count;
}

TEST(ZukanTexts, EachItemCategoryAddsItsOwnLinesAndOnlyEquipmentItsNote) {
    const std::string head = "名前\n　【分類：";
    const std::string body = "】\n\n　説明。";
    const std::string yellow = "\n<color=#ffff00ff>会心率が上がる</color>";
    struct Case {
        const char* what;
        ItemDef item;
        std::string expected;
    };
    // Several cases carry values that must not show: the data, the second card and the code have a
    // note, and the disc has its target flag set, yet none of these adds a line. A note of "-"
    // stands for no note.
    const Case cases[] = {
        {"data", Item("データ", {25, 0}, 0, 0, "全状態異常を解除", 0, 0), head + "データ" + body},
        {"disc", Item("ディスク", {5, 0}, 0, 1, "-", 0, 0), head + "ディスク" + body},
        {"card to one", Item("カード", {5, 0}, 0, 0, "-", 0, 0), head + "カード" + body + "\n攻撃対象：単体"},
        {"card to all", Item("カード", {5, 0}, 0, 1, "会心率が上がる", 0, 0),
         head + "カード" + body + "\n攻撃対象：全体"},
        {"weapon with a note", Item("武器", {12, 90}, 11, 0, "会心率が上がる", 1, 3),
         head + "武器" + body +
             "\n\n基本攻撃力：12\n基本命中率：90%\nベース限界補正値：11\nスロット数：1～3" + yellow},
        {"armour without", Item("防具", {14, 6}, 12, 0, "-", 2, 4),
         head + "防具" + body + "\n\n基本防御力：14\n基本回避率：6%\nベース限界補正値：12\nスロット数：2～4"},
        {"amulet with a note", Item("護符", {0, 0}, 0, 0, "会心率が上がる", 0, 2),
         head + "護符" + body + "\nスロット数：0～2" + yellow},
        {"amulet without", Item("護符", {0, 0}, 0, 0, "-", 1, 1), head + "護符" + body + "\nスロット数：1～1"},
        {"code", Item("コード", {0, 0}, 0, 0, "会心率が上がる", 0, 0), head + "コード" + body},
        // A memory seen as an item carries no note of its own.
        {"memory", Item("メモリ", {3, 0}, 0, 0, "", 0, 0), head + "メモリ" + body},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZukanTexts::ItemDetail(c.item, true), c.expected) << c.what;
        EXPECT_EQ(ZukanTexts::ItemDetail(c.item, false), "") << c.what << ": never found";
    }
}

TEST(ZukanTexts, AnEnemyShowsItsElementDefeatsAndNoteOnlyOnceDefeated) {
    // Both the description and the note hold line breaks; the note's break has to stay inside a
    // single colour tag.
    const EnemyDef noted("メディスライム", "medislime", Element::YOU, 20, 10, 4, 9, {}, "薬の棚から。\n毒もある。",
                         "毒にしてくる。\n痺れもする。");
    // Here an empty string means no note, and the text must then end with the description, with no
    // colour tag and no trailing line break.
    const EnemyDef plain("バグまる", "bugmaru", Element::NONE, 14, 8, 2, 5, {}, "丸い虫。", "");
    EXPECT_EQ(ZukanTexts::EnemyDetail(noted, 1),
              "メディスライム【妖】　討伐数：1\n薬の棚から。\n毒もある。\n<color=#ffff00ff>毒にしてくる。\n痺れもする。</color>");
    EXPECT_EQ(ZukanTexts::EnemyDetail(plain, 12), "バグまる【無】　討伐数：12\n丸い虫。");
    // A negative count is treated like zero, as never defeated.
    for (int never : {0, -1}) EXPECT_EQ(ZukanTexts::EnemyDetail(noted, never), "") << never;
}
