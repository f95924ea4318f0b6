// The mechanic's rules alone: the play time as the record shows it and the record's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/player/RecordClass.h"
#include "menus/facility/VekkelRules.h"

TEST(VekkelRules, PlayTimeInHoursMinutesAndSeconds) {
    struct Case {
        int frames;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0時間0分0秒"},
        {59, "0時間0分0秒"},
        {3599, "0時間0分59秒"},
        {216000, "1時間0分0秒"},
        {216000 * 26 + 3600 * 59 + 60 * 7 + 42, "26時間59分7秒"},
        {RecordClass::kPlayTimeLimit, "9942時間3分14秒"},
    };
    for (const Case& c : cases) EXPECT_EQ(VekkelRules::PlayTime(c.frames), c.shown) << c.frames;
}

TEST(VekkelRules, TheRecordTextHasThirteenLinesTheLastWithoutABreak) {
    RecordClass record;
    record.PlayTime(3599);
    record.Count_Battle(1234567);
    record.ReachMaxFloor(15);
    record.UseMoney(36000);
    record.ThrowItem(2147483647);
    const std::string text = VekkelRules::RecordText(record);
    EXPECT_EQ(text.rfind("【ゲームプレイの記録】\nプレイ時間：0時間0分59秒\n戦闘回数：1234567回\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n最大到達階層：15F\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n総合消費金額：36000円\n"), std::string::npos) << text;
    const std::string last = "\nアイテム捨てた回数：2147483647回";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
}
