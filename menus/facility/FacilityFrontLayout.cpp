// The shop and warehouse fronts' objects under the hub and their bindings: the title at the
// top, the two choices side by side in the middle, the closing button at the foot.
#include "menus/facility/FacilityFrontLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/facility/ShopWindowManager.h"
#include "menus/facility/WarehouseWindowManager.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"

namespace {

constexpr float kChoiceY = -12.0f;
constexpr float kChoiceX = 160.0f;
constexpr glm::vec2 kChoiceSize{260.0f, 72.0f};

}  // namespace

engine::Text& FacilityFrontLayout::Frame(MenusManager& hub, const char* name, const char* titleName) {
    engine::SceneObject& frame = WindowSkin::Frame(hub.Object(), name, WindowCore::kParked, kSize).Object();
    return WindowSkin::Label(frame, titleName, "", kTitleAt, kTitleSize, WindowSkin::kTitleSize,
                             engine::TextAnchor::MiddleCenter);
}

ShopWindowManager& FacilityFrontLayout::BuildShop(MenusManager& hub, const char* name) {
    engine::Text& title = Frame(hub, name, kShopTitle);
    engine::SceneObject& frame = *title.Object().Parent();
    // The shop writes its title as it opens; until then it reads as the home base's.
    title.text = ShopWindowManager::kTitleHome;
    Bt_default& buy = WindowSkin::Button(frame, kBuy, "買う", {-kChoiceX, kChoiceY}, kChoiceSize);
    Bt_default& sell = WindowSkin::Button(frame, kSell, "売る", {kChoiceX, kChoiceY}, kChoiceSize);
    Bt_default& close = WindowSkin::Button(frame, kShopClose, "閉じる", {0.0f, kBottomRowY});

    auto& shop = frame.AddComponent<ShopWindowManager>();
    shop.text_shop_main = &title;
    WindowSkin::Bind(buy, hub, [](MenusManager& m) { m.Open_ItemWindowForBuy(); });
    WindowSkin::Bind(sell, hub, [](MenusManager& m) { m.Open_ItemWindowForSell(); });
    WindowSkin::Bind(close, hub, [](MenusManager& m) { m.Close_ShopWindow(""); });
    return shop;
}

WarehouseWindowManager& FacilityFrontLayout::BuildWarehouse(MenusManager& hub, const char* name) {
    engine::Text& title = Frame(hub, name, kWarehouseTitle);
    engine::SceneObject& frame = *title.Object().Parent();
    title.text = WarehouseWindowManager::kTitle;
    Bt_default& deposit = WindowSkin::Button(frame, kDeposit, "預ける", {-kChoiceX, kChoiceY}, kChoiceSize);
    Bt_default& withdraw = WindowSkin::Button(frame, kWithdraw, "引き出す", {kChoiceX, kChoiceY}, kChoiceSize);
    Bt_default& cancel = WindowSkin::Button(frame, kWarehouseClose, "閉じる", {0.0f, kBottomRowY});

    auto& warehouse = frame.AddComponent<WarehouseWindowManager>();
    warehouse.bt_main_deposit = &deposit;
    warehouse.bt_main_withdraw = &withdraw;
    warehouse.bt_main_cancel = &cancel;
    WindowSkin::Bind(deposit, warehouse, [](WarehouseWindowManager& w) { w.Open_BagToWare(); });
    WindowSkin::Bind(withdraw, warehouse, [](WarehouseWindowManager& w) { w.Open_WarehouseToBag(); });
    WindowSkin::Bind(cancel, hub, [](MenusManager& m) { m.Close_Warehouse(""); });
    return warehouse;
}
