#include "scenes/templates/GameTemplates.h"

#include "dungeon/map/BlockTemplates.h"
#include "dungeon/panels/DamageTextTemplate.h"
#include "dungeon/map/MapChipTemplate.h"
#include "dungeon/map/SignTemplate.h"
#include "engine/res/Templates.h"
#include "menus/item/ItemRowTemplate.h"

void GameTemplates::RegisterAll(engine::Templates& templates) {
    BlockTemplates::Register(templates);
    SignTemplate::Register(templates);
    MapChipTemplate::Register(templates);
    DamageTextTemplate::Register(templates);
    ItemRowTemplate::Register(templates);
}

void GameTemplates::RegisterAll() { RegisterAll(engine::Templates::Current()); }
