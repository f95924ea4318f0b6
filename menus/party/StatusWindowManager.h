// The status window: one party member's values and equipment, the member the hub's `SelCharaNum`
// names.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class StatusWindowManager : public engine::Component {
public:
    enum class StatusWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        CHECK_USKILL,
        CHECK_PSKILL,
    };

    WindowCore core;
    bool onBattle = false;
    int selcnum = 0;

    StatusWindowState GetState() const { return static_cast<StatusWindowState>(core.state); }
    // Shows the member in `SelCharaNum`, or the first slot holding one when that slot is empty.
    void SetAppear();
    void SetHide();
    // A party panel touched: shows that member, only in MAIN and outside battle.
    void SetSelCnum(int k);
    // Takes the shown slot from `SelCharaNum` and highlights its party panel only.
    void UpdateStatus();
    // Rebuilds the shown member's passive skills from its memories.
    void UpdateOnesPSkill();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
