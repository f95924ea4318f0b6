// The settings window: steps through the player's settings and saves the game when it closes.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class SystemWindowManger : public engine::Component {
public:
    enum class SystemWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
    };

    WindowCore core;

    SystemWindowState GetState() const { return static_cast<SystemWindowState>(core.state); }
    // Shows the window and the advertising banner.
    void SetAppear();
    // Hides the window and the banner and writes the save file with the settings.
    void SetHide();
    void SetEscape();
    void SetCall();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
