/*
 * Works out the sheet's contents from its arguments alone, without touching a widget, so equal
 * arguments give equal views.
 */
#include "scenes/howto/HowtoCategoryView.h"

#include <algorithm>

HowtoCategoryView HowtoCategoryView::Of(const std::vector<TextPair>& entries, int scrollTop, int selectedEntry,
                                        int rowCount) {
    const int n = static_cast<int>(entries.size());
    HowtoCategoryView view;
    view.rows.resize(static_cast<std::size_t>(std::max(rowCount, 0)));
    for (int k = 0; k < rowCount; ++k) {
        const int entry = scrollTop + k;
        Row& row = view.rows[static_cast<std::size_t>(k)];
        row.shown = entry >= 0 && entry < n;
        if (row.shown) row.caption = entries[static_cast<std::size_t>(entry)].texts[0];
    }
    view.upAvailable = scrollTop != 0;
    // With 10 entries and 8 rows, scrollTop 2 gives 2 + 8 = 10, which is not below 10, so
    // scrolling ends there. ScrolledDown uses the same test.
    view.downAvailable = scrollTop + rowCount < n;
    // Checked against the entries, not the rows, so the text stays when its row scrolls away.
    if (selectedEntry >= 0 && selectedEntry < n) view.detail = DetailText(entries[static_cast<std::size_t>(selectedEntry)]);
    return view;
}

std::string HowtoCategoryView::DetailText(const TextPair& entry) {
    std::string text = "【";
    text += entry.texts[0];
    text += "】\n";
    text += entry.texts[1];
    return text;
}

int HowtoCategoryView::ScrolledUp(int scrollTop) { return std::max(0, scrollTop - 1); }

int HowtoCategoryView::ScrolledDown(int scrollTop, int entryCount, int rowCount) {
    return scrollTop + rowCount < entryCount ? scrollTop + 1 : scrollTop;
}
