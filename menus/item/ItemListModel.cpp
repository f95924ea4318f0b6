#include "menus/item/ItemListModel.h"

std::span<ItemInstance> ItemListModel::Source(ItemWindowMode, PlayerState&, ShopGoods& goods) { return goods; }
std::vector<int> ItemListModel::List(std::span<const ItemInstance>, const MasterDataTables&) { return {}; }
int ItemListModel::LastPage(ItemWindowMode, int, int) { return 0; }
int ItemListModel::StepBack(ItemWindowMode, int page, int) { return page; }
std::string ItemListModel::DetailText(ItemInstance&, const PlayerState&, const MasterDataTables&) { return {}; }
ItemListModel::Buttons ItemListModel::ButtonsFor(const ItemInstance&, const Situation&, const MasterDataTables&) {
    return {};
}
ItemListModel::Memo ItemListModel::OpeningMemo(ItemWindowMode, const PlayerState&, const ItemInstance*) { return {}; }
std::string ItemListModel::MoneyMemo(int money) {
    std::string text = "所持金：";
    text += std::to_string(money);
    text += "円";
    return text;
}
void ItemListModel::MakeShopGoods(ShopGoods&, PlayerState&, const MasterDataTables&, engine::Random&) {}
