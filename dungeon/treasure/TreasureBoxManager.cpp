#include "dungeon/treasure/TreasureBoxManager.h"

#include "dungeon/walking/SCmng_dungeon.h"

void TreasureBoxManager::OnCreate() { core.CreateWithoutHub(*this); }

void TreasureBoxManager::OnUpdate() { core.Tick(); }

void TreasureBoxManager::SetAppear() { core.Appear(); }

void TreasureBoxManager::SetHide() { core.Hide(); }

void TreasureBoxManager::Close() {
    SetHide();
    if (scm) scm->Close_TreasureBox();
}
