// The passive-skill window's pages apart from the screen: six skills a page, paging that
// wraps both ways, and which skill a panel position shows.
#pragma once
#include <string>

class PSkillPaging {
public:
    static constexpr int kPanels = 6;

    // The last page's index for that many skills; 0 for none.
    static int LastPage(int count) { return count > 0 ? (count - 1) / kPanels : 0; }
    // The next page, 0 after the last.
    static int Plus(int page, int count) { return page + 1 > LastPage(count) ? 0 : page + 1; }
    // The page before, the last below 0.
    static int Minus(int page, int count) { return page - 1 < 0 ? LastPage(count) : page - 1; }
    // The skill index panel `position` shows on that page; -1 for none (also for position -1).
    static int SkillAt(int count, int page, int position);
    // "<page + 1>/<last + 1>".
    static std::string PageText(int page, int count);
};
