/*
 * Registers the templates for blocks, signs, map chips, damage texts and item rows with one
 * registry; the call without an argument hands the current registry to the other overload.
 */
#include "scenes/GameTemplates.h"

#include "dungeon/BlockTemplates.h"
#include "dungeon/DamageTextTemplate.h"
#include "dungeon/MapChipTemplate.h"
#include "dungeon/SignTemplate.h"
#include "engine/res/Templates.h"
#include "menus/ItemRowTemplate.h"

void GameTemplates::RegisterAll(engine::Templates& templates) {
    BlockTemplates::Register(templates);
    SignTemplate::Register(templates);
    MapChipTemplate::Register(templates);
    DamageTextTemplate::Register(templates);
    ItemRowTemplate::Register(templates);
}

void GameTemplates::RegisterAll() { RegisterAll(engine::Templates::Current()); }
