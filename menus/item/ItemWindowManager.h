// The item window: the bag, the warehouse or the shop's goods, opened by the hub for the purpose
// in its `iwtype`.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class ItemWindowManager : public engine::Component {
public:
    enum class ItemWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
        USESELECT_ONES,
        USESELECT_ITEM,
        USESELECT_CHECK,
        USECHECK_ITEM,
    };

    WindowCore core;

    ItemWindowState GetState() const { return static_cast<ItemWindowState>(core.state); }
    // Opens the window for the hub's `iwtype`.
    void SetAppear();
    void SetHide();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseBack();
    // The hub picked a party member (`menus->SelTargetNum`) for the item in use.
    void SetTargetAct();
    // Called by the dungeon scene when it ends: drops what the window loaded for the scene.
    void End();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
