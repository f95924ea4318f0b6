/*
 * Steps the player's settings and words them for the buttons, with one label table per stepped
 * setting serving both jobs. Step takes the table's size as the number of values and Text looks
 * the stored value up in the same table, so adding a label also lengthens the cycle. Sound,
 * redrawing and saving are left to the settings window.
 */
#include "menus/settings/SystemSettingsText.h"

#include <array>
#include <span>
#include <string_view>

#include "core/player/PlayerState.h"

namespace {

// The position of a label is the stored value, so reordering a table changes what existing saves
// show.
constexpr std::array<std::string_view, 4> kMoveLabels{
    "画面端タッチで向き変更\n画面中央タッチで前進",
    "左右のボタンで向き変更\n画面中央タッチで前進",
    "ボタンで向き変更、前進\n画面左に配置",
    "ボタンで向き変更、前進\n画面右に配置",
};
// The last label has three lines, four with its heading; SystemWindowLayout sizes the button for
// that, 4 * 30 + 20 = 140 high.
constexpr std::array<std::string_view, 4> kSpeedLabels{
    "ゆっくり",
    "通常",
    "速い",
    "最速\n（戦闘中メッセージが\n読みにくいので注意）",
};
constexpr std::array<std::string_view, 7> kCommandLabels{
    "操作キャラ上部", "常時中央", "常時中央+巨大化", "常時左", "常時左+巨大化", "常時右", "常時右+巨大化",
};
constexpr std::array<std::string_view, 4> kVolumeLabels{"無音", "1", "2", "3"};

// The next value of a setting with `count` values: back to 0 from the last and from any
// larger value; a value below the range counts up towards it.
int Next(int value, std::size_t count) {
    // With four values, 2 gives 3 and 3 gives 0. The cast keeps the comparison signed: -3 gives
    // -2, where an unsigned one would give 0.
    return value + 1 < static_cast<int>(count) ? value + 1 : 0;
}

std::string Labelled(std::string_view heading, int value, std::span<const std::string_view> labels) {
    std::string text(heading);
    // A battle speed stored as 4 shows its heading alone; the next press takes it to 0 and a label
    // appears again.
    if (value >= 0 && value < static_cast<int>(labels.size())) text += labels[static_cast<std::size_t>(value)];
    return text;
}

std::string Toggled(std::string_view heading, bool on) {
    std::string text(heading);
    text += on ? "オン" : "オフ";
    return text;
}

}  // namespace

void SystemSettingsText::Step(PlayerState& player, Setting setting) {
    MPD_SYSTEMS& systems = player.mpd_systems;
    switch (setting) {
        case Setting::Move: systems.SetMoveControll(Next(systems.GetMoveControll(), kMoveLabels.size())); break;
        case Setting::BattleSpeed: systems.SetBattleSpeed(Next(systems.GetBattleSpeed(), kSpeedLabels.size())); break;
        case Setting::BattleCommand:
            systems.SetBattleCommandPos(Next(systems.GetBattleCommandPos(), kCommandLabels.size()));
            break;
        case Setting::Voice: systems.ToggleVoice(); break;
        case Setting::SeVol: player.vol_se = Next(player.vol_se, kVolumeLabels.size()); break;
        case Setting::BgmVol: player.vol_bgm = Next(player.vol_bgm, kVolumeLabels.size()); break;
        // The same name reads without an argument and writes with one, so this stores the opposite
        // of the current flag.
        case Setting::DmgText: systems.DmgTextFix(!systems.DmgTextFix()); break;
        case Setting::TouchAreaVis: systems.TouchAreaVisible(!systems.TouchAreaVisible()); break;
    }
}

std::string SystemSettingsText::Text(const PlayerState& player, Setting setting) {
    const MPD_SYSTEMS& systems = player.mpd_systems;
    switch (setting) {
        case Setting::Move: return Labelled("【移動操作変更】\n", systems.GetMoveControll(), kMoveLabels);
        case Setting::BattleSpeed: return Labelled("【戦闘速度】\n", systems.GetBattleSpeed(), kSpeedLabels);
        case Setting::BattleCommand:
            return Labelled("【戦闘コマンド】\n", systems.GetBattleCommandPos(), kCommandLabels);
        case Setting::Voice: return Toggled("【キャラセリフ】\n", systems.GetVoice());
        case Setting::SeVol: return Labelled("【SE音量】\n", player.vol_se, kVolumeLabels);
        case Setting::BgmVol: return Labelled("【BGM音量】\n", player.vol_bgm, kVolumeLabels);
        case Setting::DmgText: return Toggled("【ダメージ表示矯正】\n", systems.DmgTextFix());
        case Setting::TouchAreaVis: return Toggled("【タッチエリア可視化】\n", systems.TouchAreaVisible());
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return {};
}
