// The warehouse front: opens the item window to put items in or take them out. The hub hides
// the front while the item window is open and brings it back when that window closes.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class Bt_default;

class WarehouseWindowManager : public engine::Component {
public:
    enum class WarehouseWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
    };

    static constexpr const char* kTitle = "倉庫\nアイテムを預けたり引き出したりできます";

    WindowCore core;
    Bt_default* bt_main_deposit = nullptr;
    Bt_default* bt_main_cancel = nullptr;
    Bt_default* bt_main_withdraw = nullptr;

    WarehouseWindowState GetState() const { return static_cast<WarehouseWindowState>(core.state); }
    void SetAppear();
    // MAIN with the three buttons shown.
    void ShowMainPage();
    // The item window over the bag, to deposit.
    void Open_BagToWare();
    // The item window over the warehouse, to take out.
    void Open_WarehouseToBag();
    void SetHide();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
