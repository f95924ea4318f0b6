/*
 * Passes one registry to the dungeon scene and then to the item row, each of which adds its own
 * templates.
 */
#include "scenes/templates/GameTemplates.h"

#include "dungeon/walking/DungeonScene.h"
#include "engine/res/Templates.h"
#include "menus/item/ItemRowTemplate.h"

void GameTemplates::RegisterAll(engine::Templates& templates) {
    DungeonScene::RegisterTemplates(templates);
    ItemRowTemplate::Register(templates);
}

void GameTemplates::RegisterAll() { RegisterAll(engine::Templates::Current()); }
