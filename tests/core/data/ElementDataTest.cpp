// Element names and the affinity of every attacking element against every defending one.
#include <gtest/gtest.h>

#include "core/data/ElementData.h"

namespace {

TEST(ElementDataTest, AffinityOfEveryPair) {
    // Rows attack, columns defend: KAMI YOU ONI REI HITO NONE.
    const char* table[6] = {"DLWDWD", "WDLDWD", "LWDDWD", "DDDDDD", "WWWDDD", "DDDDDD"};
    for (int a = 0; a < 6; ++a) {
        for (int d = 0; d < 6; ++d) {
            const char c = table[a][d];
            const Affinity expected = c == 'W' ? Affinity::WIN : c == 'L' ? Affinity::LOSE : Affinity::DRAW;
            EXPECT_EQ(ElementData::IsWIN(static_cast<Element>(a), static_cast<Element>(d)), expected) << a << "," << d;
        }
    }
}

TEST(ElementDataTest, NamesAndWords) {
    const char* names[6] = {"神", "妖", "鬼", "霊", "人", "無"};
    for (int e = 0; e < 6; ++e) {
        EXPECT_EQ(ElementData::GetName(static_cast<Element>(e)), names[e]);
        EXPECT_EQ(ElementData::GetELEMENT(names[e]), static_cast<Element>(e));
    }
    EXPECT_EQ(ElementData::GetELEMENT("炎"), Element::KAMI);
    EXPECT_EQ(ElementData::GetELEMENT(""), Element::KAMI);
    EXPECT_EQ(ElementData::GetELEMENT("無 "), Element::KAMI);
}

}  // namespace
