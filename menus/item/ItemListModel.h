// The item window's rules apart from the screen: which items a mode lists and in what order,
// the pages, the detail text of an item, the captions and visibility of the three action
// buttons, the memo line a mode opens with, and the shop's goods. Plain functions over the
// player state and the tables, testable alone.
#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/player/CellKind.h"
#include "core/player/ItemInstance.h"
#include "menus/hub/MenuWindowKind.h"

namespace engine {
class Random;
}
class MasterDataTables;
class PlayerState;

class ItemListModel {
public:
    static constexpr int kRowsPerPage = 8;
    static constexpr int kShopGoods = 16;
    using ShopGoods = std::array<ItemInstance, kShopGoods>;

    // The array a mode lists from: the bag, the warehouse or the shop's goods, with the number
    // of positions scanned (the usable bag, the warehouse's capacity, all the goods).
    static std::span<ItemInstance> Source(ItemWindowMode mode, PlayerState& player, ShopGoods& goods);
    // The positions of the non-empty items of the scanned part, ascending, then ordered by
    // their definitions' sort key with the window's exchange procedure (for i, for j > i,
    // swap when key(j) < key(i)); it is not stable, and copies of one kind come out as it
    // leaves them.
    static std::vector<int> List(std::span<const ItemInstance> source, const MasterDataTables& data);
    // The last page's index: (n - 1) / 8 with n the warehouse's capacity in WAREHOUSE mode and
    // the list's length otherwise; 0 for an empty list.
    static int LastPage(ItemWindowMode mode, int listLength, int warehouseCapacity);
    // The page after the redraw's step back: one page back when it is past the first and the
    // bag holds fewer than 8 x page + 1 items (not in WAREHOUSE or SHOP_BUY).
    static int StepBack(ItemWindowMode mode, int page, int itemsInBag);

    // The detail text of an item (rich text with colour tags).
    static std::string DetailText(ItemInstance& item, const PlayerState& player, const MasterDataTables& data);

    struct ButtonLook {
        bool shown = false;
        std::string caption;
    };
    // What the three action buttons show for a selected item, and the memo line when a mode
    // sets one with the selection ("" leaves the memo box hidden; `memoChanges` false leaves it
    // as it stands).
    struct Buttons {
        std::array<ButtonLook, 3> acts;
        bool memoChanges = false;
        std::string memo;
    };
    struct Situation {
        ItemWindowMode mode = ItemWindowMode::BAG;
        bool onBattle = false;
        bool atHome = false;
        CellKind cellKind = CellKind::NONE;
        bool cellHoldsItem = false;
        int money = 0;
        bool bagFull = false;
        bool warehouseFull = false;
        // The forge's base when a material is picked; none otherwise.
        const ItemInstance* forgeBase = nullptr;
    };
    static Buttons ButtonsFor(const ItemInstance& item, const Situation& situation, const MasterDataTables& data);

    // The memo a mode opens with; `shown` false leaves the box hidden, and SET_MEMORY shows it
    // with the text it had (`keep`).
    struct Memo {
        bool shown = false;
        bool keep = false;
        std::string text;
    };
    static Memo OpeningMemo(ItemWindowMode mode, const PlayerState& player, const ItemInstance* forgeBase);
    // "所持金：" + money + "円".
    static std::string MoneyMemo(int money);

    // The shop's goods for the place: at home "cookie", "cake" and "openmap"; away from home
    // three to eight random items by the floor's highest rarity, from the source given.
    static void MakeShopGoods(ShopGoods& goods, PlayerState& player, const MasterDataTables& data,
                              engine::Random& random);
};
