// Builds the shop front and the warehouse front under the menu hub and binds their buttons:
//
//   ShopWindow             the frame (ShopWindowManager), parked out of view until opened
//     text_shop_main       the title, written by the shop as it opens (home base or branch)
//     bt_buy, bt_sell      the item window to buy or to sell
//     bt_close             the hub's Close_ShopWindow with no message
//
//   WarehouseWindow        the frame (WarehouseWindowManager)
//     Title                "倉庫" and what it is for
//     bt_main_deposit, bt_main_withdraw   the item window over the bag or the warehouse
//     bt_main_cancel       the hub's Close_Warehouse with no message
//
// Frame, which the bank is built on too, gives each a title of two lines over its choices.
#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Text;
}
class MenusManager;
class ShopWindowManager;
class WarehouseWindowManager;

class FacilityFrontLayout {
public:
    // The facility windows' size. Wide enough for a title line of 19 characters at the
    // title size, also where that size is drawn at its next pixel multiple (1920 x 1080).
    static constexpr glm::vec2 kSize{820.0f, 380.0f};
    static constexpr glm::vec2 kTitleAt{0.0f, 134.0f};
    static constexpr glm::vec2 kTitleSize{790.0f, 100.0f};
    // The row of the closing button (and of the bank's page buttons).
    static constexpr float kBottomRowY = -142.0f;

    static constexpr const char* kShopTitle = "text_shop_main";
    static constexpr const char* kBuy = "bt_buy";
    static constexpr const char* kSell = "bt_sell";
    static constexpr const char* kShopClose = "bt_close";
    static constexpr const char* kWarehouseTitle = "Title";
    static constexpr const char* kDeposit = "bt_main_deposit";
    static constexpr const char* kWithdraw = "bt_main_withdraw";
    static constexpr const char* kWarehouseClose = "bt_main_cancel";

    // The frame `name` under the hub, parked out of view, with its title text; returns the
    // title, whose parent is the frame.
    static engine::Text& Frame(MenusManager& hub, const char* name, const char* titleName);

    static ShopWindowManager& BuildShop(MenusManager& hub, const char* name);
    static WarehouseWindowManager& BuildWarehouse(MenusManager& hub, const char* name);
};
