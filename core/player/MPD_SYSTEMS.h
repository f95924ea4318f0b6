// The player's settings: battle command layout, battle speed, movement control, talk lines,
// damage-number size and whether touch areas are drawn.
#pragma once
#include "core/save/JsonRecord.h"

class MPD_SYSTEMS {
public:
    int GetBattleCommandPos() const { return system_BattleCommandPos; }
    void SetBattleCommandPos(int value) { system_BattleCommandPos = value; }
    int GetBattleSpeed() const { return system_BattleSpeed; }
    void SetBattleSpeed(int value) { system_BattleSpeed = value; }
    int GetMoveControll() const { return system_MoveControll; }
    void SetMoveControll(int value) { system_MoveControll = value; }
    bool GetVoice() const { return system_voice; }
    void ToggleVoice() { system_voice = !system_voice; }
    bool DmgTextFix() const { return dmgTextFix; }
    void DmgTextFix(bool value) { dmgTextFix = value; }
    bool TouchAreaVisible() const { return touchAreaVisible; }
    void TouchAreaVisible(bool value) { touchAreaVisible = value; }

    // The battle pause in frames of the speed step: 0 → 60, 1 → 40, 2 → 30, any other → 20.
    int GetBattleWaitFrames() const;

    JSON_RECORD(MPD_SYSTEMS, system_BattleCommandPos, system_BattleSpeed, system_MoveControll, system_voice,
                dmgTextFix, touchAreaVisible)

private:
    int system_BattleCommandPos = 0;
    int system_BattleSpeed = 1;
    int system_MoveControll = 0;
    bool system_voice = true;
    bool dmgTextFix = false;
    bool touchAreaVisible = false;
};
