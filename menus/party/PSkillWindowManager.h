// The passive-skill window: the skills in effect of the member the status window shows, six a page.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class PSkillWindowManager : public engine::Component {
public:
    enum class PSkillWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
    };

    WindowCore core;
    int selCnum = 0;
    int selnum = 0;
    int page = 0;

    PSkillWindowState GetState() const { return static_cast<PSkillWindowState>(core.state); }
    // Shows the skills of the member in `SelCharaNum` from the first page, none selected.
    void SetAppear();
    void SetHide();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
