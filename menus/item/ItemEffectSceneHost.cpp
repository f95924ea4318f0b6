/*
 * Forwards item effects to the running dungeon: panel calls go through the menu hub to a party
 * slot's panel, encounter and warp calls through the hub to its scene controller, and map calls to
 * the map manager held here. Panel() and Scene() look their object up on each call, and a null
 * result turns the call into a no-op, so the effect rules need no checks of their own.
 */
#include "menus/item/ItemEffectSceneHost.h"

#include "core/services/SoundManager.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "menus/hub/MenusManager.h"

ItemEffectSceneHost::ItemEffectSceneHost(MenusManager* menus, HPTexManager* numbers, MapManager* map)
    : menus_(menus), numbers_(numbers), map_(map) {
    // An explicit map wins over the scene's. This lookup happens just once, so a hub that gets its
    // scene after construction leaves map_ null and the floor calls do nothing.
    if (!map_ && menus_ && menus_->GetScm()) map_ = menus_->GetScm()->GetMapMng();
}

StatusVisualManager* ItemEffectSceneHost::Panel(int slot) const {
    return menus_ ? menus_->PanelAt(slot) : nullptr;
}

SCmng_dungeon* ItemEffectSceneHost::Scene() const { return menus_ ? menus_->GetScm() : nullptr; }

void ItemEffectSceneHost::Talk(int slot, TalkKind kind) {
    if (StatusVisualManager* panel = Panel(slot)) panel->ActTalk(kind);
}

void ItemEffectSceneHost::FloatingNumber(const std::string& text, int slot, engine::Color color) {
    StatusVisualManager* panel = Panel(slot);
    // The panel supplies the position, so the number needs both.
    if (panel && numbers_) numbers_->SetHPText(text, panel->GetPos(), color, false);
}

void ItemEffectSceneHost::DamageAnimation(int slot) {
    if (StatusVisualManager* panel = Panel(slot)) panel->Animation_dmg();
}

void ItemEffectSceneHost::RefreshPanel(int slot) {
    if (StatusVisualManager* panel = Panel(slot)) panel->UpdateAll();
}

void ItemEffectSceneHost::Sound(const std::string& name) { SoundManager::Effect(name); }

void ItemEffectSceneHost::OpenMiniMap(bool open) {
    if (map_) map_->MiniMapOpen(open);
}

void ItemEffectSceneHost::PutItemsOnMap(int count, bool show) {
    if (map_) map_->ItemSetOnMap(count, show);
}

void ItemEffectSceneHost::UpdateMap() {
    if (map_) map_->UpdateMap();
}

void ItemEffectSceneHost::StartEncounter(bool boss) {
    if (SCmng_dungeon* scene = Scene()) scene->StartEncount(boss);
}

void ItemEffectSceneHost::WarpToStair() {
    if (SCmng_dungeon* scene = Scene()) scene->WarpToStair();
}

void ItemEffectSceneHost::WarpToRandom() {
    if (SCmng_dungeon* scene = Scene()) scene->WarpToRandom();
}

void ItemEffectSceneHost::BackToHome(bool talk) {
    if (SCmng_dungeon* scene = Scene()) scene->BackToHome(talk);
}
