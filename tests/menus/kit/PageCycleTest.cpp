// The shared page arithmetic: the last page of a list, and paging that wraps round both ways.
#include <gtest/gtest.h>

#include "menus/kit/PageCycle.h"

TEST(PageCycle, LastPageCountsWholePagesFromZero) {
    struct Case {
        int count, perPage, last;
    };
    for (const Case& c : {Case{0, 6, 0}, Case{1, 6, 0}, Case{6, 6, 0}, Case{7, 6, 1}, Case{13, 6, 2}, Case{0, 3, 0},
                          Case{3, 3, 0}, Case{4, 3, 1}, Case{10, 3, 3}})
        EXPECT_EQ(PageCycle::LastPage(c.count, c.perPage), c.last) << c.count << " entries, " << c.perPage << " a page";
}

TEST(PageCycle, NextAndPrevWrapRoundBothEnds) {
    EXPECT_EQ(PageCycle::Next(0, 2), 1);
    EXPECT_EQ(PageCycle::Next(2, 2), 0);
    EXPECT_EQ(PageCycle::Prev(1, 2), 0);
    EXPECT_EQ(PageCycle::Prev(0, 2), 2);
    // A single page stays where it is either way.
    EXPECT_EQ(PageCycle::Next(0, 0), 0);
    EXPECT_EQ(PageCycle::Prev(0, 0), 0);
}
