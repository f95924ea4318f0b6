// The forge: merges a material equipment into a base equipment, both picked in the item window.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class ItemInstance;

class ForgeWindowManager : public engine::Component {
public:
    enum class ForgeWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        INFO,
    };

    WindowCore core;
    // The picks: the bag's own items, not copies; none when unset.
    ItemInstance* baseItem = nullptr;
    ItemInstance* materialItem = nullptr;

    ForgeWindowState GetState() const { return static_cast<ForgeWindowState>(core.state); }
    // Opens with no picks.
    void SetAppear();
    // Drops the picks and every party panel's highlight.
    void SetHide();
    // Steps aside for the item window, keeping the picks.
    void SetEscape();
    // Back from the item window with the picks.
    void SetCall();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
