/*
 * Builds the five block templates from three shared quads and hands their builders to the template
 * registry. The part lists are made once, on the first call to Parts. SetMaterials writes into
 * those lists and the builders read them each time they run, so a change of material reaches
 * blocks built afterwards, not ones already standing.
 */
#include "dungeon/map/BlockTemplates.h"

#include "dungeon/map/DungeonMaterials.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/res/Templates.h"

namespace {

// A one-sided rectangle seen from the side `normal` points to: centre c, half extents u
// (to the viewer's right) and v (up), the whole texture with v = 0 at the top.
std::shared_ptr<engine::Mesh> Panel(const std::string& name, glm::vec3 c, glm::vec3 normal, glm::vec3 u, glm::vec3 v) {
    // Both triangles run counter-clockwise seen from the normal's side only while u cross v points
    // along the normal; for the wall, x cross y gives z. Flipping u or v alone would turn the
    // winding round.
    auto m = std::make_shared<engine::Mesh>();
    m->name = name;
    m->vertices = {{c - u - v, normal, {0, 1}}, {c + u - v, normal, {1, 1}}, {c + u + v, normal, {1, 0}},
                   {c - u + v, normal, {0, 0}}};
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

constexpr float kHalf = BlockTemplates::kCellSize * 0.5f;

// A wall standing on the cell's edge, its face turned into the cell.
BlockTemplates::Part Wall(BlockTemplates::Side side, const std::shared_ptr<engine::Mesh>& mesh) {
    using Side = BlockTemplates::Side;
    // The unturned panel faces +z, so the wall at z = -1 needs no yaw, the one at z = +1 needs
    // 180, and 90 turns the one at x = -1 towards +x.
    switch (side) {
        case Side::West: return {"wall_left", {-kHalf, 0, 0}, 90.0f, mesh, nullptr};
        case Side::North: return {"wall_up", {0, 0, kHalf}, 180.0f, mesh, nullptr};
        case Side::East: return {"wall_right", {kHalf, 0, 0}, -90.0f, mesh, nullptr};
        case Side::South: break;
    }
    return {"wall_down", {0, 0, -kHalf}, 0.0f, mesh, nullptr};
}

std::array<std::vector<BlockTemplates::Part>, BlockTemplates::kShapes> MakeParts() {
    constexpr float h = BlockTemplates::kWallHeight;
    // Facing +z (south) before it is turned; the texture's top at the top of the wall.
    auto wall = Panel("wall", {0, h * 0.5f, 0}, {0, 0, 1}, {kHalf, 0, 0}, {0, h * 0.5f, 0});
    auto floor = Panel("floor", {0, 0, 0}, {0, 1, 0}, {kHalf, 0, 0}, {0, 0, -kHalf});
    auto ceiling = Panel("ceiling", {0, h, 0}, {0, -1, 0}, {kHalf, 0, 0}, {0, 0, kHalf});

    std::array<std::vector<BlockTemplates::Part>, BlockTemplates::kShapes> parts;
    // The ceiling's height is already in its mesh, so both parts sit at the origin.
    parts[0] = {{"floor", {0, 0, 0}, 0.0f, floor, nullptr}, {"ceiling", {0, 0, 0}, 0.0f, ceiling, nullptr}};
    for (int shape = 1; shape < BlockTemplates::kShapes; ++shape)
        for (BlockTemplates::Side side : BlockTemplates::WallSides(shape)) parts[shape].push_back(Wall(side, wall));
    return parts;
}

bool NamesFloor(const std::string& name) { return name.find("floor") != std::string::npos; }

}  // namespace

std::vector<BlockTemplates::Side> BlockTemplates::WallSides(int shape) {
    switch (shape) {
        case 1: return {Side::West};
        case 2: return {Side::North, Side::South};
        case 3: return {Side::West, Side::North};
        case 4: return {Side::West, Side::North, Side::East};
        default: return {};
    }
}

std::vector<BlockTemplates::Part>& BlockTemplates::Parts(int shape) {
    static std::array<std::vector<Part>, kShapes> parts = MakeParts();
    static std::vector<Part> none;
    if (shape < 0 || shape >= kShapes) {
        // Callers get a mutable reference, so whatever an earlier one put in here is dropped
        // first.
        none.clear();
        return none;
    }
    return parts[static_cast<std::size_t>(shape)];
}

void BlockTemplates::SetMaterials(const std::shared_ptr<engine::Material>& floor,
                                  const std::shared_ptr<engine::Material>& wall) {
    // The ceiling's name lacks "floor", so it takes the wall material. A null argument brings back
    // the stone fallback for later builds.
    for (int shape = 0; shape < kShapes; ++shape)
        for (Part& part : Parts(shape)) part.material = NamesFloor(part.name) ? floor : wall;
}

glm::quat BlockTemplates::QuarterTurns(int turns) {
    return engine::Transform::FromEuler({90.0f * static_cast<float>(turns), 0.0f, 0.0f});
}

void BlockTemplates::Register(engine::Templates& templates) {
    for (int shape = 0; shape < kShapes; ++shape) {
        // The shape is captured by value, so the builder does not depend on a loop variable that
        // is gone once this method returns.
        templates.Register(kPaths[static_cast<std::size_t>(shape)], [shape](engine::SceneObject& root) {
            for (const Part& part : Parts(shape)) {
                std::shared_ptr<engine::Material> material = part.material;
                // The fallback is not written back to the part: one made without its texture would
                // stick there, whereas now each build asks again.
                if (!material) material = DungeonMaterials::Get(NamesFloor(part.name) ? "mt_floor_stone" : "mt_wall_stone");
                engine::SceneObject& child = root.CreateChild(part.name);
                child.GetTransform().SetLocalPosition(part.position);
                child.GetTransform().SetLocalEulerAngles({part.yaw, 0.0f, 0.0f});
                child.AddComponent<engine::MeshRenderer>(part.mesh, material);
            }
        });
    }
}
