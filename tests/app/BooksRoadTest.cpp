// The real program from the mechanic's workshop into the encyclopedia and the how-to pages
// and back each time to the home base's start.
#include <gtest/gtest.h>

#include <string>

#include "GameRunner.h"

using namespace gamerun;

TEST(BooksRoad, TheEncyclopediaAndTheHowtoPagesOpenFromTheWorkshopAndLeadBackHome) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = FreshTempFolder("torminaz-books");
    const fs::path run = root / "run";
    ASSERT_TRUE(NewGameAtHome(run)) << "see " << (run / "run.log");
    // One enemy defeated: its entry is open, the others are locked.
    ASSERT_TRUE(reader.Change(run, [](PlayerState& state) { state.zc.AddDefeat("bugmaru", 2); }));
    KeepForReplay(run, "books-road");

    std::string s = Enter();
    s += Onto(kToWorkshop, 1, "bt_zukan");
    // The encyclopedia: the enemy book, the defeated one chosen, back twice.
    s += "press bt_zukan\nwaitfor bt_enemy 900\nwait 30\nshot books-road-zukan.png\n";
    s += "press bt_enemy\nwaitfor bt_one0 120\nwait 30\nexpect 001：バグまる\nexpect 002：？？？？？？\n";
    s += "press bt_one0\nexpect 討伐数：2 60\nwait 30\nshot books-road-enemy.png\n";
    s += "press bt_back\nwaitfor bt_item 120\nwait 30\npress bt_item\nwaitfor bt_one0 120\nwait 30\n";
    s += "expect コレクション\nshot books-road-items.png\n";
    s += "press bt_back\nwaitfor bt_enemy 120\nwait 30\npress bt_back\n" + std::string(kWalking);
    s += "wait 30\nshot books-road-home-again.png\n";
    // The how-to pages: the dungeon's topic, its first entry, back twice.
    s += Onto(kToWorkshop, 1, "bt_howto");
    s += "press bt_howto\nwaitfor bt_category0 900\nwait 30\nshot books-road-howto.png\n";
    s += "press bt_category5\nwaitfor bt_row0 120\nwait 30\npress bt_row0\nwait 30\nexpect 【\nshot books-road-howto-page.png\n";
    s += "press bt_back\nwaitfor bt_category0 120\nwait 30\npress bt_back\n" + std::string(kWalking);
    s += QuitFromSettings();
    ASSERT_TRUE(PlaysCleanly(run, root, "books-road.txt", s));

    ASSERT_TRUE(reader.Look(run, [](const PlayerState& state) {
        EXPECT_EQ(state.zc.GetDefeats("bugmaru"), 2);
        EXPECT_TRUE(state.IsHome()) << "still at the home base";
    }));
    fs::remove_all(root);
}
