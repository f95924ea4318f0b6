/*
 * Does the zero-based paging arithmetic for the skill list.
 */
#include "menus/party/PSkillPaging.h"

int PSkillPaging::SkillAt(int count, int page, int position) {
    if (position < 0 || position >= kPanels) return -1;
    // Position 2 on page 1 gives 8, so eight skills yield -1.
    const int n = position + page * kPanels;
    return n < count ? n : -1;
}

std::string PSkillPaging::PageText(int page, int count) {
    std::string text = std::to_string(page + 1);
    text += "/";
    text += std::to_string(LastPage(count) + 1);
    return text;
}
