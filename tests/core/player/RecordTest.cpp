// The play records: a new record holds zeros, and the stored form names every field in order.
#include <gtest/gtest.h>

#include "core/save/JsonRecord.h"
#include "core/player/RecordClass.h"

namespace {

TEST(RecordTest, StoredFormAndReadingBack) {
    RecordClass record;
    EXPECT_EQ(JsonRecord::ToText(record),
              R"({"playTime":0,"count_Battle":0,"count_BattleWin":0,"count_BattleEscape":0,"visitDungeon":0,)"
              R"("reachMaxFloor":0,"count_Walk":0,"tryForge":0,"openBox":0,"earnMoney":0,"useMoney":0,)"
              R"("throwItem":0,"equipReachMinus99":false})");
    auto read = JsonRecord::FromText<RecordClass>(R"({"openBox":3,"equipReachMinus99":true,"unknown":1})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->OpenBox(), 3);
    EXPECT_TRUE(read->EquipReachMinus99());
    EXPECT_EQ(read->PlayTime(), 0);
}

}  // namespace
