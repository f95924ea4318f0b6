// The unique-skill window: the three skills of a party member to use, or of a roster character to
// read.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class USkillWindowManager : public engine::Component {
public:
    enum class USkillWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        SELECT_ALLYONE,
    };

    WindowCore core;
    bool onBattle = false;
    int selCnum = 0;
    int selSkillNum = 0;
    bool comeMemberChange = false;

    USkillWindowState GetState() const { return static_cast<USkillWindowState>(core.state); }
    // -1: the skills of the member in `SelCharaNum`; otherwise the roster character of that
    // index, opened from the member change.
    void SetAppear(int rosterIndex);
    void SetHide();
    // The hub picked the ally (`menus->SelTargetNum`) for a skill on one ally.
    void SetTargetNum();
    // Bound to controls of the scene: MAIN, where it stands.
    void SetCloseWindow();
    void SetShutDownWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
