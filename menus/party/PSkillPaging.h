// The passive-skill window's pages apart from the screen: six skills a page, and which skill
// a panel position shows.
#pragma once
#include <string>

#include "menus/kit/PageCycle.h"

class PSkillPaging {
public:
    static constexpr int kPanels = 6;

    // The last page's index for that many skills; 0 for none.
    static int LastPage(int count) { return PageCycle::LastPage(count, kPanels); }
    // The skill index panel `position` shows on that page; -1 for none (also for position -1).
    static int SkillAt(int count, int page, int position);
    // "<page + 1>/<last + 1>".
    static std::string PageText(int page, int count);
};
