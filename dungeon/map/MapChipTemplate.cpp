/*
 * Registers, under one path, the function that builds a minimap chip; MapManager instantiates it
 * for each grid cell and recolours the image in UpdateMap.
 */
#include "dungeon/map/MapChipTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/res/Sprites.h"
#include "engine/res/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void MapChipTemplate::Register(engine::Templates& templates) {
    templates.Register(kPath, [](engine::SceneObject& root) {
        // kSize equals MapManager::kChipPitch, so neighbouring chips touch without a gap.
        root.AddComponent<engine::RectTransform>(glm::vec2(kSize, kSize));
        auto& image = root.AddComponent<engine::Image>();
        image.sprite = engine::Sprites::Load(kSprite);
        image.color = kOwnColor;
        image.raycastTarget = false;  // the minimap never takes presses
    });
}
