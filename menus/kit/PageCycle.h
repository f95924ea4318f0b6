// Paging over a list shown a fixed number of entries a page: the last page's index, and one
// page on or back, wrapping round at both ends.
#pragma once

class PageCycle {
public:
    // The last page of `count` entries, `perPage` a page; 0 for none.
    static int LastPage(int count, int perPage) { return count > 0 ? (count - 1) / perPage : 0; }
    // The next page, 0 after `last`.
    static int Next(int page, int last) { return page + 1 > last ? 0 : page + 1; }
    // The page before, `last` below 0.
    static int Prev(int page, int last) { return page - 1 < 0 ? last : page - 1; }
};
