// The settings' rules without the window: one press of each setting from a few stored values
// (the first, the last, one out of range, both sides of a toggle), the text of the value
// before and after it, and the battle layout's full round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/ItemDef.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "menus/settings/SystemSettingsText.h"

namespace {

using Setting = SystemSettingsText::Setting;

// Presses settings on a bare player state, with no window or hub. Put stores a value, Step makes
// one press, Got reads the value back and Text gives the heading with the value's wording. Put and
// Got treat each setting as an int, so numbers, volumes and toggles fit in one table. A fresh
// state for each row keeps one press from affecting the next.
struct SettingsState {
    SaveDataBase store{"/nonexistent/torminaz-settings-tests/", "Qev"};
    std::vector<ItemDef> noItems;
    // Built last, as it takes the store and the address of the item list. The two null pointers
    // will do because these tests work on settings alone.
    PlayerState state{store, {&noItems, nullptr, nullptr}};
};

// The setting's stored value as an int (a toggle as 0 or 1).
void Put(PlayerState& p, Setting setting, int value) {
    // Values are passed on without a range check, since some rows need a stored value outside the
    // range, such as 5 or -3.
    MPD_SYSTEMS& s = p.mpd_systems;
    switch (setting) {
        case Setting::Move: s.SetMoveControll(value); break;
        case Setting::BattleSpeed: s.SetBattleSpeed(value); break;
        case Setting::BattleCommand: s.SetBattleCommandPos(value); break;
        case Setting::Voice:
            // Voice is changed by flipping it, so it is flipped only when it differs from the
            // wanted value; flipping each time would turn a stored 1 into 0.
            if (s.GetVoice() != (value != 0)) s.ToggleVoice();
            break;
        // The two volumes are kept in the player state itself, not in mpd_systems like the rest.
        case Setting::SeVol: p.vol_se = value; break;
        case Setting::BgmVol: p.vol_bgm = value; break;
        case Setting::DmgText: s.DmgTextFix(value != 0); break;
        case Setting::TouchAreaVis: s.TouchAreaVisible(value != 0); break;
    }
}

// The reverse of Put: toggles come back as 0 or 1, so they compare with the table's ints.
int Got(const PlayerState& p, Setting setting) {
    const MPD_SYSTEMS& s = p.mpd_systems;
    switch (setting) {
        case Setting::Move: return s.GetMoveControll();
        case Setting::BattleSpeed: return s.GetBattleSpeed();
        case Setting::BattleCommand: return s.GetBattleCommandPos();
        case Setting::Voice: return s.GetVoice();
        case Setting::SeVol: return p.vol_se;
        case Setting::BgmVol: return p.vol_bgm;
        case Setting::DmgText: return s.DmgTextFix();
        case Setting::TouchAreaVis: return s.TouchAreaVisible();
    }
    // Reached only by a value that is none of the settings listed above.
    return -1;
}

}  // namespace

TEST(SystemSettingsText, EachPressStepsItsSettingAndTheTextShowsTheHeadingAndTheValue) {
    struct Case {
        const char* name;
        Setting setting;
        int stored;
        const char* before;
        int next;
        const char* after;
    };
    // A press adds 1 and goes back to 0 once past the last value: movement 3 gives 0, and so does
    // 5. Below the range it just adds 1, so -1 gives 0 but -3 gives -2, which is still outside. A
    // value outside the range shows the heading and its line break with nothing after.
    const Case cases[] = {
        {"movement, first", Setting::Move, 0, "【移動操作変更】\n画面端タッチで向き変更\n画面中央タッチで前進", 1,
         "【移動操作変更】\n左右のボタンで向き変更\n画面中央タッチで前進"},
        {"movement, last", Setting::Move, 3, "【移動操作変更】\nボタンで向き変更、前進\n画面右に配置", 0,
         "【移動操作変更】\n画面端タッチで向き変更\n画面中央タッチで前進"},
        {"movement, out of range", Setting::Move, 5, "【移動操作変更】\n", 0,
         "【移動操作変更】\n画面端タッチで向き変更\n画面中央タッチで前進"},
        {"movement, below the range", Setting::Move, -1, "【移動操作変更】\n", 0,
         "【移動操作変更】\n画面端タッチで向き変更\n画面中央タッチで前進"},
        {"movement, further below the range", Setting::Move, -3, "【移動操作変更】\n", -2, "【移動操作変更】\n"},
        {"music, below the range", Setting::BgmVol, -2, "【BGM音量】\n", -1, "【BGM音量】\n"},
        {"battle speed, to the last", Setting::BattleSpeed, 2, "【戦闘速度】\n速い", 3,
         "【戦闘速度】\n最速\n（戦闘中メッセージが\n読みにくいので注意）"},
        {"battle speed, last", Setting::BattleSpeed, 3, "【戦闘速度】\n最速\n（戦闘中メッセージが\n読みにくいので注意）",
         0, "【戦闘速度】\nゆっくり"},
        {"battle speed, out of range", Setting::BattleSpeed, 4, "【戦闘速度】\n", 0, "【戦闘速度】\nゆっくり"},
        {"battle layout, to the last", Setting::BattleCommand, 5, "【戦闘コマンド】\n常時右", 6,
         "【戦闘コマンド】\n常時右+巨大化"},
        {"battle layout, last", Setting::BattleCommand, 6, "【戦闘コマンド】\n常時右+巨大化", 0,
         "【戦闘コマンド】\n操作キャラ上部"},
        {"battle layout, out of range", Setting::BattleCommand, 9, "【戦闘コマンド】\n", 0,
         "【戦闘コマンド】\n操作キャラ上部"},
        {"effects, silent", Setting::SeVol, 0, "【SE音量】\n無音", 1, "【SE音量】\n1"},
        {"effects, loudest", Setting::SeVol, 3, "【SE音量】\n3", 0, "【SE音量】\n無音"},
        {"effects, out of range", Setting::SeVol, 7, "【SE音量】\n", 0, "【SE音量】\n無音"},
        {"music, middle", Setting::BgmVol, 1, "【BGM音量】\n1", 2, "【BGM音量】\n2"},
        {"music, loudest", Setting::BgmVol, 3, "【BGM音量】\n3", 0, "【BGM音量】\n無音"},
        {"talk, on", Setting::Voice, 1, "【キャラセリフ】\nオン", 0, "【キャラセリフ】\nオフ"},
        {"talk, off", Setting::Voice, 0, "【キャラセリフ】\nオフ", 1, "【キャラセリフ】\nオン"},
        {"damage numbers, off", Setting::DmgText, 0, "【ダメージ表示矯正】\nオフ", 1, "【ダメージ表示矯正】\nオン"},
        {"damage numbers, on", Setting::DmgText, 1, "【ダメージ表示矯正】\nオン", 0, "【ダメージ表示矯正】\nオフ"},
        {"touch guides, off", Setting::TouchAreaVis, 0, "【タッチエリア可視化】\nオフ", 1,
         "【タッチエリア可視化】\nオン"},
        {"touch guides, on", Setting::TouchAreaVis, 1, "【タッチエリア可視化】\nオン", 0,
         "【タッチエリア可視化】\nオフ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsState s;
        Put(s.state, c.setting, c.stored);
        // The text is checked before the press as well, which shows how the stored value reads
        // before Step corrects it.
        EXPECT_EQ(SystemSettingsText::Text(s.state, c.setting), c.before);
        SystemSettingsText::Step(s.state, c.setting);
        EXPECT_EQ(Got(s.state, c.setting), c.next);
        EXPECT_EQ(SystemSettingsText::Text(s.state, c.setting), c.after);
    }
}

TEST(SystemSettingsText, APressStepsOnlyItsOwnSetting) {
    SettingsState s;
    const Setting all[] = {Setting::Move,  Setting::BattleSpeed, Setting::BattleCommand, Setting::Voice,
                           Setting::SeVol, Setting::BgmVol,      Setting::DmgText,       Setting::TouchAreaVis};
    // The state is not reset between presses, so each later setting is pressed with the earlier
    // ones already changed.
    for (Setting pressed : all) {
        std::vector<int> others;
        // Both passes walk the list in the same order and leave out the pressed setting, so the
        // two lists of seven match position by position.
        for (Setting other : all)
            if (other != pressed) others.push_back(Got(s.state, other));
        SystemSettingsText::Step(s.state, pressed);
        std::vector<int> after;
        for (Setting other : all)
            if (other != pressed) after.push_back(Got(s.state, other));
        // The setting's number is printed on failure, as the loop has no names to show.
        EXPECT_EQ(after, others) << static_cast<int>(pressed);
    }
}

TEST(SystemSettingsText, SevenPressesTakeTheBattleLayoutRoundToAboveTheActingCharacter) {
    SettingsState s;
    // Set to 0 outright, so the round does not depend on the default layout.
    s.state.mpd_systems.SetBattleCommandPos(0);
    std::vector<int> seen;
    for (int press = 0; press < 7; ++press) {
        SystemSettingsText::Step(s.state, Setting::BattleCommand);
        // Noted after every press, so a layout skipped or repeated would show even if the seventh
        // press still ended on 0.
        seen.push_back(s.state.mpd_systems.GetBattleCommandPos());
    }
    // Seven layouts, 0 to 6: six presses reach the last one and the seventh returns to the first.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(SystemSettingsText::Text(s.state, Setting::BattleCommand), "【戦闘コマンド】\n操作キャラ上部");
}
