// The settings window pressed as a player would: its texts drawn when it opens, each button
// stepping its setting with a redraw and a click, the volumes applied before that click, and
// the save written by either closer and not before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hub/HubWorld.h"
#include "core/player/PlayerSaveKeys.h"
#include "core/save/SaveDataBase.h"
#include "menus/settings/SystemWindowManger.h"

namespace {

// "Canvas/Menus/SystemWindow/<part>/...".
template <typename... Parts>
std::string SettingsPath(const Parts&... parts) {
    return HubWorld::WindowPath(MenuWindows::kSystem, parts...);
}

const std::vector<std::string> kPi{"pi"};

}  // namespace

TEST(SystemWindow, OpensWithTheSettingsAsTheyStandAndEachButtonStepsItsOwn) {
    HubWorld w;
    PlayerState& state = *w.state;
    state.mpd_systems.SetMoveControll(5);  // out of range: the heading alone
    state.mpd_systems.SetBattleSpeed(3);
    state.vol_bgm = 1;
    w.hub->Open_System();
    EXPECT_TRUE(HubWorld::Shows(w.hub->sywm->core));
    EXPECT_EQ(w.driver.TextOf(SettingsPath("bt_move", "text_move")), "【移動操作変更】\n");
    EXPECT_EQ(w.driver.TextOf(SettingsPath("bt_battlespeed", "text_battlespeed")),
              "【戦闘速度】\n最速\n（戦闘中メッセージが\n読みにくいので注意）");
    EXPECT_EQ(w.driver.TextOf(SettingsPath("bt_bgmvol", "text_bgmvol")), "【BGM音量】\n1");
    w.Heard();

    struct Case {
        const char* button;
        const char* text;
        const char* shown;
    };
    const Case presses[] = {
        {"bt_move", "text_move", "【移動操作変更】\n画面端タッチで向き変更\n画面中央タッチで前進"},
        {"bt_battlespeed", "text_battlespeed", "【戦闘速度】\nゆっくり"},
        {"bt_battleCommand", "text_battleCommand", "【戦闘コマンド】\n常時中央"},
        {"bt_voice", "text_voice", "【キャラセリフ】\nオフ"},
        {"bt_sevol", "text_sevol", "【SE音量】\n3"},
        {"bt_bgmvol", "text_bgmvol", "【BGM音量】\n2"},
        {"bt_dmgtext", "text_dmgtext", "【ダメージ表示矯正】\nオン"},
        {"bt_touchAreaVis", "text_touchAreaVis", "【タッチエリア可視化】\nオン"},
    };
    for (const Case& c : presses) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(w.driver.Press(SettingsPath(c.button)));
        EXPECT_EQ(w.driver.TextOf(SettingsPath(c.button, c.text)), c.shown);
        EXPECT_EQ(w.Heard(), kPi);
    }
    // Each press stepped its own setting once.
    EXPECT_EQ(state.mpd_systems.GetMoveControll(), 0);
    EXPECT_EQ(state.mpd_systems.GetBattleSpeed(), 0);
    EXPECT_EQ(state.mpd_systems.GetBattleCommandPos(), 1);
    EXPECT_FALSE(state.mpd_systems.GetVoice());
    EXPECT_EQ(state.vol_se, 3);
    EXPECT_EQ(state.vol_bgm, 2);
    EXPECT_TRUE(state.mpd_systems.DmgTextFix());
    EXPECT_TRUE(state.mpd_systems.TouchAreaVisible());
    EXPECT_TRUE(HubWorld::Shows(w.hub->sywm->core));
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

TEST(SystemWindow, AVolumeChangeAppliesBeforeItsClickSoTheClickToSilenceIsSilent) {
    HubWorld w;
    w.state->vol_se = 3;
    w.state->vol_bgm = 1;
    w.hub->Open_System();
    // Without its clip, the click is logged as missing at the moment it is asked for: the log
    // line shows what the sources stood at then.
    SoundManager& sound = *w.sound;
    sound.seClips.erase("pi");
    std::vector<float> atTheClick;
    {
        engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) {
            if (line.find("pi") != std::string_view::npos) atTheClick.push_back(sound.seSources.front()->Volume());
        });
        ASSERT_TRUE(w.driver.Press(SettingsPath("bt_sevol")));
    }
    EXPECT_EQ(w.state->vol_se, 0);
    EXPECT_EQ(w.driver.TextOf(SettingsPath("bt_sevol", "text_sevol")), "【SE音量】\n無音");
    EXPECT_EQ(atTheClick, std::vector<float>{0.0f});
    for (engine::AudioSource* source : sound.seSources) EXPECT_EQ(source->Volume(), 0.0f);
    EXPECT_EQ(sound.bgmSource->Volume(), PlayerState::VolumeOfStep(1));

    // The music step applies both volumes as they stand.
    atTheClick.clear();
    {
        engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) {
            if (line.find("pi") != std::string_view::npos) atTheClick.push_back(sound.bgmSource->Volume());
        });
        ASSERT_TRUE(w.driver.Press(SettingsPath("bt_bgmvol")));
    }
    EXPECT_EQ(atTheClick, std::vector<float>{PlayerState::VolumeOfStep(2)});
    EXPECT_EQ(sound.seSources.front()->Volume(), 0.0f);
}

TEST(SystemWindow, EitherCloserWritesTheSettingsIntoTheFileAndAChangeLeftOpenIsNotThere) {
    for (const char* closer : {MenuWindows::kCloseButton, MenuWindows::kGameEndButton}) {
        SCOPED_TRACE(closer);
        HubWorld w;
        w.hub->Open_System();
        for (const char* button : {"bt_sevol", "bt_bgmvol", "bt_move", "bt_dmgtext"})
            ASSERT_TRUE(w.driver.Press(SettingsPath(button)));
        ASSERT_FALSE(std::filesystem::exists(w.SaveFile()));
        ASSERT_TRUE(w.driver.Press(SettingsPath(closer)));
        EXPECT_EQ(w.hub->state, MenuWindowKind::NONE);
        {
            const SaveDataBase file(w.driver.DataDir(), "Qev");
            EXPECT_EQ(file.GetInt(PlayerSaveKeys::vol_se, -1), 3);
            EXPECT_EQ(file.GetInt(PlayerSaveKeys::vol_bgm, -1), 3);
            const MPD_SYSTEMS systems = file.GetClass(PlayerSaveKeys::systems, MPD_SYSTEMS{});
            EXPECT_EQ(systems.GetMoveControll(), 1);
            EXPECT_TRUE(systems.DmgTextFix());
        }

        // Opened again and changed, but the game leaves with the window still open.
        w.wim->ForceClose();
        w.hub->Open_System();
        ASSERT_TRUE(w.driver.Press(SettingsPath("bt_sevol")));
        ASSERT_TRUE(w.driver.Press(SettingsPath("bt_move")));
        EXPECT_EQ(w.state->vol_se, 0);
        const SaveDataBase file(w.driver.DataDir(), "Qev");
        EXPECT_EQ(file.GetInt(PlayerSaveKeys::vol_se, -1), 3);
        EXPECT_EQ(file.GetClass(PlayerSaveKeys::systems, MPD_SYSTEMS{}).GetMoveControll(), 1);
    }
}
