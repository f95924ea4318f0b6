// The item effects' host in the dungeon scene: talk, floating numbers, the damage animation
// and refresh of the party panels of the menu hub, the scene's number pool, the floor's map,
// the scene controller (encounter, warps, way home) and the run's sound manager. Whatever is
// unset (a window tested alone) is skipped.
#pragma once
#include <string>

#include "menus/item/ItemEffectHost.h"

class HPTexManager;
class MapManager;
class MenusManager;
class SCmng_dungeon;
class StatusVisualManager;

class ItemEffectSceneHost final : public ItemEffectHost {
public:
    ItemEffectSceneHost(MenusManager* menus, HPTexManager* numbers, MapManager* map);

    void Talk(int slot, TalkKind kind) override;
    void FloatingNumber(const std::string& text, int slot, engine::Color color) override;
    void DamageAnimation(int slot) override;
    void RefreshPanel(int slot) override;
    void Sound(const std::string& name) override;
    void OpenMiniMap(bool open) override;
    void PutItemsOnMap(int count, bool show) override;
    void UpdateMap() override;
    void StartEncounter(bool boss) override;
    void WarpToStair() override;
    void WarpToRandom() override;
    void BackToHome(bool talk) override;

private:
    StatusVisualManager* Panel(int slot) const;
    SCmng_dungeon* Scene() const;

    MenusManager* menus_;
    HPTexManager* numbers_;
    MapManager* map_;
};
