/*
 * Drives the warehouse front through its WindowCore and passes the deposit and withdraw choices to
 * the hub, which calls SetHide here as the item window opens and SetAppear when it closes.
 */
#include "menus/facility/WarehouseWindowManager.h"

#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"

void WarehouseWindowManager::OnCreate() {
    core.Create(*this);
}

void WarehouseWindowManager::OnUpdate() { core.Tick(); }

void WarehouseWindowManager::SetAppear() {
    core.Appear();
    ShowMainPage();
}

void WarehouseWindowManager::ShowMainPage() {
    // Written after core.Appear() has run, so MAIN is the state SetAppear ends in.
    core.state = WindowCore::MAIN;
    for (Bt_default* button : {bt_main_deposit, bt_main_withdraw, bt_main_cancel})
        if (button) button->SetVisible(true);
}

void WarehouseWindowManager::Open_BagToWare() {
    if (core.menus) core.menus->Open_ItemWindow_BagToWare();
}

void WarehouseWindowManager::Open_WarehouseToBag() {
    if (core.menus) core.menus->Open_ItemWindow_WareHouse();
}

void WarehouseWindowManager::SetHide() { core.Hide(); }

void WarehouseWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
