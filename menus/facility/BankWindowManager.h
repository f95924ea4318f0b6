// The bank: moves money between the purse and the bank account.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class BankWindowManager : public engine::Component {
public:
    enum class BankWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        SELECT,
    };

    WindowCore core;
    bool depositMode = true;

    BankWindowState GetState() const { return static_cast<BankWindowState>(core.state); }
    // Opens on the main page, ready to deposit.
    void SetAppear();
    void SetHide();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
