#include "menus/item/ItemWindowManager.h"

void ItemWindowManager::OnCreate() {
    core.Create(*this);
}

void ItemWindowManager::OnUpdate() { core.Tick(); }

void ItemWindowManager::SetAppear() { core.Appear(); }

void ItemWindowManager::SetHide() { core.Hide(); }

void ItemWindowManager::SetCloseBack() { core.state = WindowCore::WAIT; }

// Nothing to act on yet: the eat and equip rules on the picked member come with the item actions.
void ItemWindowManager::SetTargetAct() {}

void ItemWindowManager::End() {}
