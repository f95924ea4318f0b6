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

// A front's frame with its title, its two choices side by side and its closing button.
struct Front {
    engine::Text* title;
    engine::SceneObject* frame;
    Bt_default* left;
    Bt_default* right;
    Bt_default* close;
};

struct Choice {
    const char* name;
    const char* caption;
};

Front BuildFront(MenusManager& hub, const char* name, const char* titleName, const char* titleText, Choice left,
                 Choice right, const char* closeName) {
    engine::Text& title = FacilityFrontLayout::Frame(hub, name, titleName);
    title.text = titleText;
    engine::SceneObject& frame = *title.Object().Parent();
    return {&title, &frame, &WindowSkin::Button(frame, left.name, left.caption, {-kChoiceX, kChoiceY}, kChoiceSize),
            &WindowSkin::Button(frame, right.name, right.caption, {kChoiceX, kChoiceY}, kChoiceSize),
            &WindowSkin::Button(frame, closeName, "閉じる", {0.0f, FacilityFrontLayout::kBottomRowY})};
}

}  // namespace

engine::Text& FacilityFrontLayout::Frame(MenusManager& hub, const char* name, const char* titleName) {
    engine::SceneObject& frame = WindowSkin::Frame(hub.Object(), name, WindowCore::kParked, kSize).Object();
    return WindowSkin::Label(frame, titleName, "", kTitleAt, kTitleSize, WindowSkin::kTitleSize,
                             engine::TextAnchor::MiddleCenter);
}

ShopWindowManager& FacilityFrontLayout::BuildShop(MenusManager& hub, const char* name) {
    // The shop writes its title as it opens; until then it reads as the home base's.
    const Front f = BuildFront(hub, name, kShopTitle, ShopWindowManager::kTitleHome, {kBuy, "買う"}, {kSell, "売る"},
                               kShopClose);
    auto& shop = f.frame->AddComponent<ShopWindowManager>();
    shop.text_shop_main = f.title;
    WindowSkin::Bind(*f.left, hub, [](MenusManager& m) { m.Open_ItemWindowForBuy(); });
    WindowSkin::Bind(*f.right, hub, [](MenusManager& m) { m.Open_ItemWindowForSell(); });
    WindowSkin::Bind(*f.close, hub, [](MenusManager& m) { m.Close_ShopWindow(""); });
    return shop;
}

WarehouseWindowManager& FacilityFrontLayout::BuildWarehouse(MenusManager& hub, const char* name) {
    const Front f = BuildFront(hub, name, kWarehouseTitle, WarehouseWindowManager::kTitle, {kDeposit, "預ける"},
                               {kWithdraw, "引き出す"}, kWarehouseClose);
    auto& warehouse = f.frame->AddComponent<WarehouseWindowManager>();
    warehouse.bt_main_deposit = f.left;
    warehouse.bt_main_withdraw = f.right;
    warehouse.bt_main_cancel = f.close;
    WindowSkin::Bind(*f.left, warehouse, [](WarehouseWindowManager& w) { w.Open_BagToWare(); });
    WindowSkin::Bind(*f.right, warehouse, [](WarehouseWindowManager& w) { w.Open_WarehouseToBag(); });
    WindowSkin::Bind(*f.close, hub, [](MenusManager& m) { m.Close_Warehouse(""); });
    return warehouse;
}
