// What the effects of food, discs and codes do to the screen and the scene, so that their
// rules run without either: the party panels (talk, floating numbers, the damage animation,
// a refresh), sound effects, the minimap and the floor's items, and the scene's encounter,
// warps and way home.
#pragma once
#include <string>

#include "core/data/TalkKind.h"
#include "engine/render/Color.h"

class ItemEffectHost {
public:
    virtual ~ItemEffectHost() = default;

    // ---- the panel of a party slot ----
    virtual void Talk(int slot, TalkKind kind) = 0;
    virtual void FloatingNumber(const std::string& text, int slot, engine::Color color) = 0;
    virtual void DamageAnimation(int slot) = 0;
    virtual void RefreshPanel(int slot) = 0;

    virtual void Sound(const std::string& name) = 0;

    // ---- the floor ----
    // Open: every open cell shown; closed: hidden, the visits forgotten.
    virtual void OpenMiniMap(bool open) = 0;
    virtual void PutItemsOnMap(int count, bool show) = 0;
    virtual void UpdateMap() = 0;

    // ---- the scene ----
    virtual void StartEncounter(bool boss) = 0;
    virtual void WarpToStair() = 0;
    virtual void WarpToRandom() = 0;
    virtual void BackToHome(bool talk) = 0;
};
