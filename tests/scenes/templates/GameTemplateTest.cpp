// Every template the game names exists once the game's templates are registered.
#include <gtest/gtest.h>

#include "engine/res/Templates.h"
#include "scenes/templates/GameTemplates.h"

TEST(GameTemplate, RegisterAllRegistersEveryTemplatePath) {
    engine::Templates templates;
    GameTemplates::RegisterAll(templates);
    for (const char* path : {"prefab/Block_floor", "prefab/Block_wall_1", "prefab/Block_wall_2", "prefab/Block_wall_L",
                             "prefab/Block_wall_3", "prefab/obj_sign", "prefab/mapchip", "prefab/go_DamageText",
                             "prefab/go_itemone"})
        EXPECT_TRUE(templates.Has(path)) << path;
}
