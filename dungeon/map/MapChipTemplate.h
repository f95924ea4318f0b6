// The minimap chip template: one small square image (10 units, the chips' pitch) that the
// minimap recolours by what the cell holds. Its own colour, kept by the dungeon entrance,
// is a violet none of the other cell kinds use.
#pragma once
#include "engine/render/Color.h"

namespace engine {
class Templates;
}

class MapChipTemplate {
public:
    static constexpr const char* kPath = "prefab/mapchip";
    static constexpr const char* kSprite = "image/ui/mapchip";
    static constexpr float kSize = 10.0f;
    static constexpr engine::Color kOwnColor{0.6f, 0.4f, 1.0f, 0.9f};

    static void Register(engine::Templates& templates);
};
