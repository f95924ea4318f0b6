// The member change window of the home base: picks a party slot to fill, swap or empty from the
// roster.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class MemberChangeWindowManager : public engine::Component {
public:
    enum class MemberChangeState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        SELECT,
    };

    WindowCore core;
    int page = 0;
    int selNum = -1;

    MemberChangeState GetState() const { return static_cast<MemberChangeState>(core.state); }
    // The main sheet with no slot selected; the roster page stays where it was.
    void SetAppear();
    void SetHide();
    // Steps aside for the unique-skill window: WAIT, parked, switched on.
    void SetEscape();
    // Back from the unique-skill window to the roster, the selected slot highlighted.
    void SetComeBack();
    // A party panel touched (an empty slot too): selects that slot, only in MAIN.
    void SetTouchNum(int k);
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The party panel of the selected slot highlighted, the others not.
    void ShowSelection();
};
