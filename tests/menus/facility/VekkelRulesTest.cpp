// The mechanic's rules alone: the play time as the record shows it and the record's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/player/RecordClass.h"
#include "menus/facility/VekkelRules.h"

// A second is 60 frames, a minute 3600 and an hour 216000, and leftover frames are dropped: 3599
// frames are 59 full seconds and 59 frames, shown as 59秒. Hours neither roll over into days nor
// get padded.
TEST(VekkelRules, PlayTimeInHoursMinutesAndSeconds) {
    struct Case {
        int frames;
        const char* shown;
    };
    // The fifth case ends in 42 spare frames that must vanish. The last expected text stands for
    // 9942 * 216000 + 3 * 3600 + 14 * 60 = 2147483640 frames, just under the top of a 32-bit int.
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
    // The largest 32-bit int has to come out with all its digits and no sign.
    record.ThrowItem(2147483647);
    const std::string text = VekkelRules::RecordText(record);
    EXPECT_EQ(text.rfind("【ゲームプレイの記録】\nプレイ時間：0時間0分59秒\n戦闘回数：1234567回\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n最大到達階層：15F\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n総合消費金額：36000円\n"), std::string::npos) << text;
    const std::string last = "\nアイテム捨てた回数：2147483647回";
    // Without this guard a shorter text would wrap the unsigned subtraction below, and substr
    // would throw.
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
}

TEST(VekkelRules, EachRecordLineShowsItsOwnCounter) {
    // Every counter a different number, so that a line showing another line's counter shows.
    RecordClass record;
    // 662700 frames, chosen so that hours, minutes and seconds differ too.
    record.PlayTime(216000 * 3 + 3600 * 4 + 60 * 5);
    record.Count_Battle(11);
    record.Count_BattleWin(12);
    record.Count_BattleEscape(13);
    record.VisitDungeon(14);
    record.ReachMaxFloor(15);
    record.Count_Walk(16);
    record.TryForge(17);
    record.OpenBox(18);
    record.EarnMoney(19);
    record.UseMoney(20);
    record.ThrowItem(21);
    // Comparing the whole text also fixes the order of the lines and the unit after each number.
    EXPECT_EQ(VekkelRules::RecordText(record),
              "【ゲームプレイの記録】\n"
              "プレイ時間：3時間4分5秒\n"
              "戦闘回数：11回\n"
              "戦闘勝利回数：12回\n"
              "戦闘逃走回数：13回\n"
              "ダンジョン挑戦回数：14回\n"
              "最大到達階層：15F\n"
              "総合移動歩数：16歩\n"
              "合成回数：17回\n"
              "宝箱獲得成功回数：18回\n"
              "総合獲得金額：19円\n"
              "総合消費金額：20円\n"
              "アイテム捨てた回数：21回");
}
