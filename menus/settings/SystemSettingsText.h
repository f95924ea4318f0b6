// The rules of the settings window, apart from the screen: the eight settings the player can
// change, how one press steps each of them, and the text that shows each one (its heading
// followed by the label of its value).
#pragma once
#include <string>

class PlayerState;

class SystemSettingsText {
public:
    enum class Setting {
        Move,           // mpd_systems.system_MoveControll, 0..3
        BattleSpeed,    // mpd_systems.system_BattleSpeed, 0..3
        BattleCommand,  // mpd_systems.system_BattleCommandPos, 0..6
        Voice,          // mpd_systems.system_voice, toggled
        SeVol,          // vol_se, 0..3
        BgmVol,         // vol_bgm, 0..3
        DmgText,        // mpd_systems.dmgTextFix, toggled
        TouchAreaVis,   // mpd_systems.touchAreaVisible, toggled
    };

    // A stepped setting goes to its next value, and from its last value (or any larger one)
    // back to 0; a toggled one flips.
    static void Step(PlayerState& player, Setting setting);
    // The heading and the label of the setting's value; the heading alone for a stored value
    // that has no label.
    static std::string Text(const PlayerState& player, Setting setting);
};
