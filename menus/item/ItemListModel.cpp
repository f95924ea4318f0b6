// The item window's rules apart from the screen (see the header).
#include "menus/item/ItemListModel.h"

#include <climits>
#include <cstddef>
#include <utility>

#include "core/data/FloorDef.h"
#include "core/data/ItemDef.h"
#include "core/data/MasterDataTables.h"
#include "core/data/MemoryDef.h"
#include "core/player/PlayerState.h"
#include "core/player/UnidentifiedName.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "menus/kit/PageCycle.h"

namespace {

// Rich-text tags, the colour given as red, green, blue and alpha; kEndColor must follow, or the
// colour runs on.
constexpr const char* kRed = "<color=#ff0000ff>";
constexpr const char* kYellow = "<color=#ffff00ff>";
constexpr const char* kEndColor = "</color>";

// The category of the item's definition; DATA for an item whose id names none, as the
// item itself answers.
ItemCategory CategoryOf(const ItemInstance& item, const MasterDataTables& data) {
    const ItemDef* def = data.GetIBD(item.GetId());
    return def ? def->GetCategory() : ItemCategory::DATA;
}

// Show and Hide overwrite what was set before, so in BagButtons the last call for a button
// decides.
void Show(ItemListModel::ButtonLook& button, const char* caption) {
    button.shown = true;
    button.caption = caption;
}

void Hide(ItemListModel::ButtonLook& button) { button.shown = false; }

// Steps 1-4 of the bag mode: the place first, then the category, then the home base.
void BagButtons(ItemListModel::Buttons& out, const ItemInstance& item, const ItemListModel::Situation& s,
                const MasterDataTables& data) {
    auto& [use, drop, custom] = out.acts;
    Show(use, "食べる");
    Show(drop, s.cellHoldsItem ? "交換" : "捨てる");
    Hide(custom);

    // Both hides are provisional: for food in battle the switch below shows this button again as
    // 投げる, whatever the cell.
    if (s.onBattle) Hide(drop);
    if (s.cellKind != CellKind::NONE && s.cellKind != CellKind::ITEM) Hide(drop);

    const ItemDef* def = data.GetIBD(item.GetId());
    const ItemCategory category = CategoryOf(item, data);
    const int targetAll = def ? def->IsTargetAll() : 0;
    switch (category) {
        case ItemCategory::DATA:
            Show(use, "食べる");
            // Only food is thrown from the bag in battle; the battle's throw pick is food's.
            if (s.onBattle) Show(drop, "投げる");
            break;
        case ItemCategory::DISC:
            Show(use, s.onBattle ? "投げる" : "使う");
            break;
        case ItemCategory::CARD:
            if (s.onBattle) Show(use, "使う");
            else Hide(use);
            break;
        // A code is usable when its definition's IsTargetAll is exactly 1 and no battle runs; an
        // id without a definition counts as DATA and never gets here.
        case ItemCategory::CODE:
            if (!s.onBattle && targetAll == 1) Show(use, "使う");
            else Hide(use);
            break;
        case ItemCategory::MEMORY:
            Hide(use);
            break;
        case ItemCategory::WEAPON:
        case ItemCategory::ARMOR:
        case ItemCategory::AMULET:
            Show(use, "装備");
            if (item.IsIdentified() && !s.onBattle) Show(custom, "カスタム");
            break;
    }

    // Must come after the switch, which shows the button again. Food at home thus gets 食べる first
    // and loses it here, while equipment keeps 装備.
    if (s.atHome && !ItemDef::IsEquipment(category)) Hide(use);
}

}  // namespace

// The span points into the player's or the shop's own array, so changes made through it reach the
// real items. The positions from List are indices into this span.
std::span<ItemInstance> ItemListModel::Source(ItemWindowMode mode, PlayerState& player, ShopGoods& goods) {
    switch (mode) {
        case ItemWindowMode::WAREHOUSE:
            return std::span<ItemInstance>(player.GetWareHouse()).first(static_cast<std::size_t>(player.GetMax_wareHouse()));
        case ItemWindowMode::SHOP_BUY:
            return goods;
        // Selling, forging, storing and setting a memory all list the bag, as does the plain bag
        // mode. first() requires the usable size to be no larger than the array.
        default:
            return std::span<ItemInstance>(player.GetBag()).first(static_cast<std::size_t>(player.GetMax_bag()));
    }
}

std::vector<int> ItemListModel::List(std::span<const ItemInstance> source, const MasterDataTables& data) {
    std::vector<int> positions;
    std::vector<int> keys;
    // Empty slots are left out, but positions keep their index in the source, so a row can still
    // be traced to its slot. keys runs parallel to positions.
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i].IsEmpty()) continue;
        positions.push_back(static_cast<int>(i));
        // An id no definition answers sorts after every known kind.
        const ItemDef* def = data.GetIBD(source[i].GetId());
        keys.push_back(def ? def->GetOrder() : INT_MAX);
    }
    // The exchange procedure, not a library sort: copies of one kind must come out in the
    // order it leaves them.
    const std::size_t n = positions.size();
    // Keys and positions are swapped together. With keys 2, 2, 1 at positions 0, 1, 2, the third
    // item is exchanged with the first, which gives positions 2, 1, 0: the two equal copies end up
    // reversed, where a stable sort would give 2, 0, 1.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(positions[i], positions[j]);
            }
        }
    }
    return positions;
}

int ItemListModel::LastPage(ItemWindowMode mode, int listLength, int warehouseCapacity) {
    // The warehouse pages over its capacity, so its empty pages can be reached too: capacity 20
    // gives last page 2, even with one item stored.
    const int n = mode == ItemWindowMode::WAREHOUSE ? warehouseCapacity : listLength;
    return PageCycle::LastPage(n, kRowsPerPage);
}

int ItemListModel::StepBack(ItemWindowMode mode, int page, int itemsInBag) {
    if (mode == ItemWindowMode::WAREHOUSE || mode == ItemWindowMode::SHOP_BUY) return page;
    // On page 1 the limit is 9: with 8 items left the page drops to 0, with 9 it stays. A single
    // call goes back one page at most, even if more pages have emptied.
    if (page > 0 && itemsInBag < kRowsPerPage * page + 1) return page - 1;
    return page;
}

std::string ItemListModel::DetailText(ItemInstance& item, const PlayerState& player, const MasterDataTables& data) {
    const ItemDef* def = data.GetIBD(item.GetId());
    // Nothing to describe for an id no definition answers: its bare name.
    if (!def) return item.GetDisplayName(true, false, false);
    const UnidentifiedName entry = player.GetNIDF_SB(item.GetId());
    // An unidentified kind that carries an alias gives away nothing, so this test stands before
    // the name and numbers are written. An empty alias lets the text through.
    if (!entry.alias.empty() && !entry.identified) return "解析されていないので何なのかわからない。";

    const ItemCategory category = def->GetCategory();
    const bool equipment = ItemDef::IsEquipment(category);
    const int durability = item.GetDurability();

    std::string text = item.GetDisplayName(true, false, false);
    text += " 【";
    text += ItemDef::CategoryName(category);
    text += "】";

    if (equipment) {
        std::string line = "耐久値 ";
        line += std::to_string(durability);
        line += "/3";
        // Below 1 the piece counts as broken: the line turns red here and the skill list is
        // withheld further down.
        if (durability < 1) {
            text += kRed;
            text += line;
            text += kEndColor;
        } else {
            text += line;
        }
        text += "\n";
    } else if (category == ItemCategory::MEMORY) {
        const MemoryDef* memory = data.GetSbd(item.GetId());
        if (memory && memory->GetFlag()) {
            text += kYellow;
            text += "複数セット可能";
            text += kEndColor;
        }
        text += "\n";
    } else {
        text += "\n";
    }

    if (category == ItemCategory::CARD) text += def->IsTargetAll() ? "対象：敵全体\n" : "対象：敵単体\n";
    text += def->GetDescription();

    if (!equipment) return text;
    // This is the flag of the single piece, apart from the kind's alias checked above. Without it
    // the text ends before power, special effect and slots.
    if (!item.IsIdentified()) {
        text += "\n装備したことがないので詳細不明";
        return text;
    }

    if (category != ItemCategory::AMULET) {
        const bool weapon = category == ItemCategory::WEAPON;
        text += weapon ? "\n攻撃力+" : "\n防御力+";
        text += std::to_string(item.GetPower());
        text += weapon ? "　命中率" : "　回避率";
        text += std::to_string(item.GetRate());
        text += "%　限界補正値";
        text += std::to_string(item.GetUpgradeLimit());
    }
    if (def->GetSpecialText() != "-") {
        text += "\n";
        text += kYellow;
        text += def->GetSpecialText();
        text += kEndColor;
    }
    const int slots = item.GetMemorySlotCount();
    text += "\nスロット数：";
    text += std::to_string(slots);
    text += "　使用中スロット数：";
    text += std::to_string(item.CountUsedMemorySlots());
    text += "\n【発動スキル】\n";
    // The slot counts are already written, so a broken piece still shows them, but its skills are
    // replaced by the red notice.
    if (durability < 1) {
        text += kRed;
        text += "壊れているので発動不可";
        text += kEndColor;
        return text;
    }
    for (int i = 0; i < slots; ++i) {
        const std::string& id = item.GetMemorySlots()[static_cast<std::size_t>(i)];
        if (id.empty()) continue;
        const MemoryDef* memory = data.GetSbd(id);
        text += memory ? memory->GetName() : id;
        text += "　";
    }
    return text;
}

ItemListModel::Buttons ItemListModel::ButtonsFor(const ItemInstance& item, const Situation& s,
                                                 const MasterDataTables& data) {
    Buttons out;
    auto& [use, drop, custom] = out.acts;
    // use needs no Hide: a ButtonLook starts out not shown, so a mode that skips Show leaves the
    // button hidden.
    Hide(drop);
    Hide(custom);
    const ItemCategory category = CategoryOf(item, data);
    switch (s.mode) {
        case ItemWindowMode::BAG:
            BagButtons(out, item, s, data);
            break;
        case ItemWindowMode::WAREHOUSE:
            Show(use, "取り出す");
            // With room in the bag the memo stays empty, which hides the box. A full bag changes
            // the memo alone; the button is still shown.
            out.memoChanges = true;
            if (s.bagFull) out.memo = "かばんがいっぱいです";
            break;
        case ItemWindowMode::BAGTOWARE:
            Show(use, "預ける");
            out.memoChanges = true;
            if (s.warehouseFull) out.memo = "倉庫がいっぱいです";
            break;
        case ItemWindowMode::SET_MEMORY:
            if (category == ItemCategory::MEMORY) Show(use, "セット");
            break;
        case ItemWindowMode::FORGE_BASE:
            if (category == ItemCategory::WEAPON || category == ItemCategory::ARMOR) Show(use, "選択");
            break;
        // The base is told apart by address, so item must be a reference into the listed array; a
        // copy of the base would pass as its own material.
        case ItemWindowMode::FORGE_MATERIAL:
            // A material of the base's own category; never the base itself, never a piece
            // the player has modified.
            if (s.forgeBase && &item != s.forgeBase && !item.IsModified() &&
                category == CategoryOf(*s.forgeBase, data))
                Show(use, "選択");
            break;
        case ItemWindowMode::SHOP_BUY: {
            const ItemDef* def = data.GetIBD(item.GetId());
            // Money equal to the price is enough; an id without a definition has no price and
            // cannot be bought.
            if (def && s.money >= def->GetPrice()) Show(use, "買う");
            out.memoChanges = true;
            out.memo = MoneyMemo(s.money);
            break;
        }
        case ItemWindowMode::SHOP_SELL:
            Show(use, "売る");
            break;
    }
    return out;
}

ItemListModel::Memo ItemListModel::OpeningMemo(ItemWindowMode mode, const PlayerState& player,
                                               const ItemInstance* forgeBase) {
    Memo memo;
    switch (mode) {
        case ItemWindowMode::SET_MEMORY:
            memo.shown = true;
            memo.keep = true;
            break;
        case ItemWindowMode::BAG:
        case ItemWindowMode::SHOP_BUY:
        case ItemWindowMode::SHOP_SELL:
            memo.shown = true;
            memo.text = MoneyMemo(player.GetMoney());
            break;
        case ItemWindowMode::BAGTOWARE:
            if (player.IsFullWarehouse()) {
                memo.shown = true;
                memo.text = "倉庫がいっぱいです";
            }
            break;
        case ItemWindowMode::WAREHOUSE:
            if (player.IsFullBag()) {
                memo.shown = true;
                memo.text = "かばんがいっぱいです";
            }
            break;
        case ItemWindowMode::FORGE_BASE:
            memo.shown = true;
            memo.text = "ベース装備品を選択";
            break;
        case ItemWindowMode::FORGE_MATERIAL:
            memo.shown = true;
            memo.text = forgeBase && forgeBase->GetCategory() == ItemCategory::WEAPON ? "合成素材の武器を選択"
                                                                                     : "合成素材の防具を選択";
            break;
    }
    return memo;
}

std::string ItemListModel::MoneyMemo(int money) {
    std::string text = "所持金：";
    text += std::to_string(money);
    text += "円";
    return text;
}

void ItemListModel::MakeShopGoods(ShopGoods& goods, PlayerState& player, const MasterDataTables& data,
                                  engine::Random& random) {
    // All 16 places are emptied first, since fewer are filled below and goods of an earlier call
    // would otherwise stay on sale.
    for (ItemInstance& good : goods) good.Clear();
    if (player.IsHome()) {
        // The home shop's three wares; they are never used up.
        goods[0].Init("cookie", 0, random);
        goods[1].Init("cake", 0, random);
        goods[2].Init("openmap", 0, random);
        return;
    }
    const int count = random.Range(3, 9);
    const int floor = player.GetNowFloor();
    int m = 0;
    // A floor missing from the table leaves m at 0: the shop is still filled, with ordinary wares
    // of rarity 0 beside the two rare draws.
    if (const FloorDef* def = data.FloorAt(floor)) {
        m = def->GetMaxRarity();
    } else {
        engine::Log::Error("ItemListModel.MakeShopGoods: no floor " + std::to_string(floor) + " in the table");
    }
    for (int i = 0; i < count; ++i) {
        int rarity = 0;
        // The draws are tried in turn: 1 in 25 gives rarity 5 (4%), then 1 in 12 of the rest gives
        // m + 90 (8%), and the remaining 88% are ordinary. The second draw is made just when the
        // first fails, so reordering them changes the goods a given random source yields.
        if (random.Range(0, 25) == 0) {
            rarity = 5;
        } else if (random.Range(0, 12) == 0) {
            rarity = m + 90;
        } else if (m > 0) {
            // The upper bound is excluded: with m at 3 the rarity is 0, 1 or 2.
            rarity = random.Range(0, m);
        }
        // With a top rarity of 0 the ordinary ware is of rarity 0, and no draw is made.
        goods[static_cast<std::size_t>(i)].CopyFrom(player.ItemGetOnRare(rarity, random));
    }
}
