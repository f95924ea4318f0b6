// The real program at the home base's own services: the mechanic's workshop (a supply draw,
// a warehouse extension, the play record and the closed lottery afterwards) and the settings
// window (the music volume stepped and kept); and, on the Android setting, the review prompt
// that greets the party after enough returns home.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "GameRunner.h"
#include "core/player/ItemInstance.h"

using namespace gamerun;

namespace {

constexpr int kStartMoney = 3000;
constexpr int kFirstExtension = 1000;
// 1 hour 2 minutes 3 seconds, in frames; the run adds less than a minute.
constexpr int kPlayTime = (3600 + 2 * 60 + 3) * 60;

void Prepare(PlayerState& state) {
    state.SetMoney(kStartMoney);
    state.SetVisitDungeon(true);
    state.record.PlayTime(kPlayTime);
    state.record.ReachMaxFloor(3);
}

bool IsPrize(const std::string& id) {
    return id == "returncode" || id == "ticketcode" || id == "upgrade" || id == "lostrepair";
}

}  // namespace

TEST(HomeServicesRoad, TheWorkshopAndTheSettingsKeepWhatThePlayerDid) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = FreshTempFolder("torminaz-services");
    const fs::path run = root / "run";
    ASSERT_TRUE(NewGameAtHome(run)) << "see " << (run / "run.log");
    int prizesBefore = 0;
    ASSERT_TRUE(reader.Change(run, Prepare));
    ASSERT_TRUE(reader.Look(run, [&](const PlayerState& state) {
        for (const ItemInstance& item : state.GetBag()) prizesBefore += IsPrize(item.GetId()) ? 1 : 0;
    }));
    KeepForReplay(run, "services-road");

    std::string s = Enter();
    // The supply draw.
    s += Onto(kToWorkshop, 1, "bt_kuji") + "shot services-road-workshop.png\n";
    s += "press bt_kuji\nwaitfor bt_vk_ok 60\nexpect デモ版では無償で\nshot services-road-kuji.png\n";
    s += "press bt_vk_ok\nwaitfor を手に入れた。 60\nshot services-road-prize.png\n" + std::string(kWalking);
    // Off the cell and on again: the extension, paid.
    s += Walk({{6, 4}, {6, 3}}, 2) + kWalking + Onto({{6, 3}, {6, 4}}, 0, "bt_wareExtend");
    s += "press bt_wareExtend\nwaitfor bt_we_ok 60\nexpect 現在の倉庫最大容量：16\nexpect 1000円\n";
    s += "shot services-road-extend.png\npress bt_we_ok\nwaitfor 倉庫の容量が8増えた。 60\n" + std::string(kWalking);
    // Once more: the record, and the lottery now closed until the next trip.
    s += Walk({{6, 4}, {6, 3}}, 2) + kWalking + Onto({{6, 3}, {6, 4}}, 0, "bt_record");
    s += "press bt_record\nwaitfor bt_record_back 60\nexpect プレイ時間：1時間2分\nexpect 最大到達階層：3F\n";
    s += "shot services-road-record.png\npress bt_record_back\nwaitfor bt_kuji 60\npress bt_kuji\n";
    s += "waitfor bt_vk_back 60\nexpect 一度ダンジョンに出向くと再び利用できます。\nshot services-road-kuji-closed.png\n";
    s += "press bt_vk_back\nwaitfor bt_kuji 60\npress bt_close\n" + std::string(kWalking);
    // The settings: the music volume stepped from the new game's 2 through 3 to silence and
    // on to 1, then closed, which writes the file.
    s += "press メニュー\nwaitfor 設定\npress 設定\nwaitfor bt_bgmvol 60\nshot services-road-settings.png\n";
    s += "press bt_bgmvol\nwait 30\npress bt_bgmvol\nwait 10\nexpect 無音\nshot services-road-silent.png\nwait 60\n";
    s += "press bt_bgmvol\nwait 60\nshot services-road-volume.png\n";
    s += "press bt_close\nwait 70\n" + QuitFromSettings(true);
    ASSERT_TRUE(PlaysCleanly(run, root, "services-road.txt", s));

    ASSERT_TRUE(reader.Look(run, [&](const PlayerState& state) {
        int prizes = 0;
        for (const ItemInstance& item : state.GetBag()) prizes += IsPrize(item.GetId()) ? 1 : 0;
        EXPECT_EQ(prizes, prizesBefore + 1) << "one prize drawn";
        EXPECT_FALSE(state.isVisitDungeon());
        EXPECT_EQ(state.GetMoney(), kStartMoney - kFirstExtension);
        EXPECT_EQ(state.record.UseMoney(), kFirstExtension);
        EXPECT_EQ(state.GetMax_wareHouse(), 24);
        EXPECT_EQ(state.vol_bgm, 1);
    }));
    fs::remove_all(root);
}

TEST(HomeServicesRoad, OnAndroidTheReviewPromptGreetsThePartyAndLaterPutsItOff) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = FreshTempFolder("torminaz-review");
    const fs::path run = root / "run";
    ASSERT_TRUE(NewGameAtHome(run)) << "see " << (run / "run.log");
    ASSERT_TRUE(reader.Change(run, [](PlayerState& state) {
        state.etcdata.reviewCount = 5;
        state.etcdata.reviewed = false;
    }));
    KeepForReplay(run, "review-road");
    // The shipped settings, with the platform answering Android.
    std::string settings = ReadText(fs::path(TORMINAZ_CONFIG_DIR) / "settings.json");
    const std::string desktop = "\"platform\": \"desktop\"";
    ASSERT_NE(settings.find(desktop), std::string::npos);
    settings.replace(settings.find(desktop), desktop.size(), "\"platform\": \"android\"");
    Write(root / "android-settings.json", settings);
    KeepForReplay(root / "android-settings.json", "android-settings.json");

    std::string s = EnterScene();
    s += "waitfor bt_cancel 600\nexpect ストアで評価\nshot review-road-prompt.png\npress bt_cancel\n";
    s += std::string(kWalking) + QuitFromSettings();
    ASSERT_TRUE(PlaysCleanly(run, root, "review-road.txt", s, root / "android-settings.json"));

    ASSERT_TRUE(reader.Look(run, [](const PlayerState& state) {
        EXPECT_EQ(state.etcdata.reviewCount, 0);
        EXPECT_FALSE(state.etcdata.reviewed);
    }));
    fs::remove_all(root);
}
