// What the item window's buttons and a picked party member do.
#include "menus/item/ItemWindowManager.h"

void ItemWindowManager::ItemAct_Use() {}
void ItemWindowManager::ItemAct_Drop() {}
void ItemWindowManager::ItemAct_Custom() {}
void ItemWindowManager::SetTargetAct() {}
void ItemWindowManager::AskUseConfirm() {}
void ItemWindowManager::UseConfirmedItem() {}
std::string ItemWindowManager::ApplyFoodEffect(ItemInstance&, int) { return {}; }
std::string ItemWindowManager::ApplyDiscEffect(ItemInstance&, ItemInstance*) { return {}; }
std::string ItemWindowManager::ApplyCodeEffect(ItemInstance&) { return {}; }
