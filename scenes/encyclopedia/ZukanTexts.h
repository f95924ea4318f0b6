// The encyclopedia's texts, built from a definition and what the player has met: row
// captions, the page label, the enemy and item details and the collection header. A locked
// entry keeps its name and its detail to itself.
#pragma once
#include <string>

class EnemyDef;
class ItemDef;

class ZukanTexts {
public:
    // Rows of a list page.
    static constexpr int kRowsPerPage = 6;
    static constexpr const char* kLockedName = "？？？？？？";
    static constexpr const char* kYellow = "<color=#ffff00ff>";
    static constexpr const char* kEndColor = "</color>";
    // The note an item table writes for "no note".
    static constexpr const char* kNoItemNote = "-";

    // The entry's number: index + 1, zero-padded to at least three digits.
    static std::string Number(int index);
    // "007：name" when unlocked, "007：？？？？？？" when not.
    static std::string Caption(int index, const std::string& name, bool unlocked);
    // The last page of `count` entries; 0 for none.
    static int LastPageIndex(int count);
    // "ページ　2/3".
    static std::string PageLabel(int page, int count);
    // Name, element and defeats, the description and the yellow note if there is one; empty
    // while the enemy was never defeated.
    static std::string EnemyDetail(const EnemyDef& enemy, int defeats);
    // Name, category and description, then what the category adds; empty until found.
    static std::string ItemDetail(const ItemDef& item, bool found);
    // The item list's header: found kinds over all kinds.
    static std::string CollectionHeader(int found, int total);
};
