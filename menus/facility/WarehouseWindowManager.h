// The warehouse front: opens the item window to put items in or take them out.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class WarehouseWindowManager : public engine::Component {
public:
    enum class WarehouseWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
    };

    WindowCore core;

    WarehouseWindowState GetState() const { return static_cast<WarehouseWindowState>(core.state); }
    void SetAppear();
    void SetHide();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
