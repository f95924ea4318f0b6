// What the category sheet shows for one category at a scroll position and a selection: the
// row captions (a row past the last entry is hidden), which scroll buttons can be pressed,
// and the chosen entry's text. Also the scroll steps, so the sheet and its tests agree.
#pragma once
#include <string>
#include <vector>

#include "core/data/TextPair.h"

class HowtoCategoryView {
public:
    struct Row {
        bool shown = false;
        std::string caption;
    };

    std::vector<Row> rows;
    bool upAvailable = false;
    bool downAvailable = false;
    std::string detail;

    // The view of `entries` with `rowCount` rows, entry `scrollTop` in the first row and
    // entry `selectedEntry` chosen (none when it is not an entry's index).
    static HowtoCategoryView Of(const std::vector<TextPair>& entries, int scrollTop, int selectedEntry, int rowCount);
    // "【title】" and the body on the lines below.
    static std::string DetailText(const TextPair& entry);
    // One entry up, never above the first.
    static int ScrolledUp(int scrollTop);
    // One entry down while entries lie below the last row.
    static int ScrolledDown(int scrollTop, int entryCount, int rowCount);
};
