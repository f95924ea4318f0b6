// The mechanic's facility: the warehouse extension, the lottery, the records and the sharing link.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class VekkelConnectWindowManager : public engine::Component {
public:
    enum class VekkelConnectWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        MOVE,
    };

    WindowCore core;

    VekkelConnectWindowState GetState() const { return static_cast<VekkelConnectWindowState>(core.state); }
    void SetAppear();
    void SetHide();
    // Bound to controls of the scene.
    void SetEscape();
    void SetCall();
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
