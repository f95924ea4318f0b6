// The named wall and floor materials of the dungeon's depth bands (home, stone, second,
// third), each a tiling texture from image/material/. The floor view looks them up by name.
#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/render/Material.h"

class DungeonMaterials {
public:
    static constexpr std::array<std::string_view, 7> kNames{
        "mt_wall_home",  "mt_wall_stone",  "mt_floor_stone", "mt_wall_second",
        "mt_floor_second", "mt_wall_third", "mt_floor_third"};
    static constexpr std::string_view kTextureFolder = "image/material/";

    // The material of that name, made on first use and shared from then on; nullptr (logged)
    // for a name that is not one of kNames. A missing texture gives a plain material, not kept.
    static std::shared_ptr<engine::Material> Get(std::string_view name);
};
