/*
 * Puts together the encyclopedia's strings from definitions and plain numbers, without any state
 * of its own. The list sheets ask for captions, page labels and details and pass in whether an
 * entry is unlocked; for a locked one the detail comes back empty, which clears the text on the
 * sheet.
 */
#include "scenes/encyclopedia/ZukanTexts.h"

#include "core/data/ElementData.h"
#include "core/data/EnemyDef.h"
#include "core/data/ItemDef.h"
#include "menus/kit/PageCycle.h"

namespace {

// The note begins its own line, and the closing tag keeps the colour from running on into text
// added later.
void AppendNote(std::string& text, const std::string& note) {
    text += "\n";
    text += ZukanTexts::kYellow;
    text += note;
    text += ZukanTexts::kEndColor;
}

void AppendSlots(std::string& text, const ItemDef& item) {
    text += "\nスロット数：";
    text += std::to_string(item.GetSlotMin());
    text += "～";
    text += std::to_string(item.GetSlotMax());
}

// The four lines of a weapon or an armour: its two base values, the limit base and the slots.
void AppendWorn(std::string& text, const ItemDef& item, const char* powerLabel, const char* rateLabel) {
    // Reads the first two params, so the item must have at least that many. The first is shown as
    // a plain number, the second as a percentage.
    text += "\n\n";
    text += powerLabel;
    text += std::to_string(item.GetParams()[0]);
    text += "\n";
    text += rateLabel;
    text += std::to_string(item.GetParams()[1]);
    text += "%\nベース限界補正値：";
    text += std::to_string(item.GetLimitBase());
    AppendSlots(text, item);
}

}  // namespace

std::string ZukanTexts::Number(int index) {
    std::string digits = std::to_string(index + 1);
    // Index 6 gives "7" and two zeros, so "007"; index 1233 gives "1234" unchanged. The size test
    // is needed because 3 - size is unsigned and would wrap round for four digits.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

std::string ZukanTexts::Caption(int index, const std::string& name, bool unlocked) {
    std::string text = Number(index);
    text += "：";
    text += unlocked ? name : std::string(kLockedName);
    return text;
}

// With six rows a page, 13 entries end on page index 2.
int ZukanTexts::LastPageIndex(int count) { return PageCycle::LastPage(count, kRowsPerPage); }

std::string ZukanTexts::PageLabel(int page, int count) {
    std::string text = "ページ　";
    // Pages count from 0 inside and from 1 on screen; an empty list reads 1/1.
    text += std::to_string(page + 1);
    text += "/";
    text += std::to_string(LastPageIndex(count) + 1);
    return text;
}

std::string ZukanTexts::EnemyDetail(const EnemyDef& enemy, int defeats) {
    if (defeats <= 0) return {};
    std::string text = enemy.GetName();
    text += "【";
    text += ElementData::GetName(enemy.GetElement());
    text += "】　討伐数：";
    text += std::to_string(defeats);
    text += "\n";
    text += enemy.GetDescription();
    // Enemy rows leave the note's cell empty when there is none.
    if (!enemy.GetSpecialText().empty()) AppendNote(text, enemy.GetSpecialText());
    return text;
}

std::string ZukanTexts::ItemDetail(const ItemDef& item, bool found) {
    if (!found) return {};
    std::string text = item.GetName();
    text += "\n　【分類：";
    text += ItemDef::CategoryName(item.GetCategory());
    text += "】\n\n　";
    text += item.GetDescription();
    // Cards and the categories under default return at once and never show a note. Weapons,
    // armours and amulets break out of the switch to reach the note below it.
    switch (item.GetCategory()) {
        case ItemCategory::CARD:
            text += "\n攻撃対象：";
            text += item.IsTargetAll() ? "全体" : "単体";
            return text;
        case ItemCategory::WEAPON: AppendWorn(text, item, "基本攻撃力：", "基本命中率："); break;
        case ItemCategory::ARMOR: AppendWorn(text, item, "基本防御力：", "基本回避率："); break;
        case ItemCategory::AMULET: AppendSlots(text, item); break;
        default: return text;
    }
    // Item tables mark a missing note with "-" rather than an empty cell, so the enemy's test for
    // empty would print the dash here.
    if (item.GetSpecialText() != kNoItemNote) AppendNote(text, item.GetSpecialText());
    return text;
}

std::string ZukanTexts::CollectionHeader(int found, int total) {
    std::string text = "アイテム図鑑\nコレクション　";
    text += std::to_string(found);
    text += "/";
    text += std::to_string(total);
    return text;
}
