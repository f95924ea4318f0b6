/*
 * Looks up a dungeon material by name: the name is checked against the fixed list first, and
 * materials made with a texture are kept in one map that all callers share.
 */
#include "dungeon/map/DungeonMaterials.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/res/Sprites.h"

std::shared_ptr<engine::Material> DungeonMaterials::Get(std::string_view name) {
    if (std::find(kNames.begin(), kNames.end(), name) == kNames.end()) {
        engine::Log::Error("dungeon materials: no material \"" + std::string(name) + "\"");
        return nullptr;
    }
    // The transparent std::less<> lets find compare the string_view directly, without building a
    // string for each look-up.
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const std::shared_ptr<engine::Sprite> picture = engine::Sprites::Load(std::string(kTextureFolder) + std::string(name));
    auto material = std::make_shared<engine::Material>(std::string(name), picture ? picture->texture : nullptr);
    // Without its texture (assets not found yet) it is not kept, so a later look-up retries.
    if (material->texture) made.emplace(std::string(name), material);
    return material;
}
