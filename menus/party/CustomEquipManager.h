// The custom-equipment window: the memory slots of the equipment the hub keeps, to pick one to set
// a memory into.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class CustomEquipManager : public engine::Component {
public:
    enum class CustomEquipWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
    };

    WindowCore core;

    CustomEquipWindowState GetState() const { return static_cast<CustomEquipWindowState>(core.state); }
    // Shows the hub's `CustomEquipKeep`, with no memory slot picked yet.
    void SetAppear();
    void SetHide();
    // Bound to controls of the scene: WAIT, where it stands.
    void SetCloseWindow();
    void SetTransferWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
