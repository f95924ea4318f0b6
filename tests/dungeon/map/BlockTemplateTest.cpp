// The block templates: which sides each wall piece walls, how quarter turns move them, the
// "floor" naming that decides the material, and the seven named materials.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "dungeon/map/BlockTemplates.h"
#include "dungeon/map/DungeonMaterials.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/res/Templates.h"
#include "support/HeadlessDriver.h"

using engine::SceneObject;

namespace {

// The cell at row 3, column 2.
const glm::vec3 kCell{4.0f, 0.0f, -6.0f};

struct BlockWorld {
    HeadlessDriver driver;
    engine::Scene* scene = nullptr;
    BlockWorld() {
        BlockTemplates::Register(engine::Templates::Current());
        driver.OpenBuilt("Blocks", [this](engine::Scene& s) { scene = &s; });
    }
    SceneObject* Make(int shape, SceneObject* parent = nullptr, glm::quat rotation = glm::quat(1, 0, 0, 0)) {
        // A piece under a parent is placed at the parent's own position, so turning it swings its
        // walls round the centre of the same cell.
        const glm::vec3 at = parent ? parent->GetTransform().Position() : kCell;
        return engine::Templates::Current().Instantiate(BlockTemplates::kPaths[shape], *scene, parent, at, rotation);
    }
};

// The sides of the cell at kCell that the walls below `block` stand on, each checked to
// span the cell's edge and to face into the cell.
std::set<std::string> WalledSides(const SceneObject& block) {
    // A set, so two walls on one side would count once; the number of walls is checked in the
    // material test.
    std::set<std::string> sides;
    for (auto* r : block.GetComponentsInChildren<engine::MeshRenderer>()) {
        const std::string& name = r->Object().Name();
        if (name.find("wall") == std::string::npos) continue;
        const auto& t = r->Object().GetTransform();
        const glm::vec3 offset = t.Position() - kCell;
        const glm::vec3 normal = t.Rotation() * r->mesh->vertices[0].normal;
        EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), 1.0f, 1e-4f) << name;
        // Both vectors are about one long, so their dot product is -1 when the wall faces the
        // cell's centre: a west wall at offset (-1, 0, 0) has normal (1, 0, 0).
        EXPECT_LT(glm::dot(normal, offset), -0.99f) << name << " does not face into the cell";
        float minY = 1e9f, maxY = -1e9f, width = 0.0f;
        for (const auto& v : r->mesh->vertices) {
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
            // Taken in the mesh's own space, where the wall is centred on x = 0: reaching x = 1
            // means a width of 2.
            width = std::max(width, std::abs(v.position.x) * 2.0f);
        }
        EXPECT_FLOAT_EQ(minY, 0.0f);
        EXPECT_FLOAT_EQ(maxY, BlockTemplates::kWallHeight);
        EXPECT_FLOAT_EQ(width, BlockTemplates::kCellSize);
        // East is +x and north is +z, so rows run towards -z: kCell's (4, 0, -6) is column 2 and
        // row 3 at 2 units a cell. The walls stand 1 unit out, so 0.5 parts the sides without
        // tripping on rounding.
        if (offset.x < -0.5f) sides.insert("west");
        else if (offset.x > 0.5f) sides.insert("east");
        else if (offset.z > 0.5f) sides.insert("north");
        else sides.insert("south");
    }
    return sides;
}

}  // namespace

TEST(BlockTemplate, EachShapeWallsItsSidesAtRotationZero) {
    BlockWorld w;
    // Indexed by shape, in the order of kPaths; shape 0 is the floor block, which has no walls.
    const std::vector<std::set<std::string>> expected{
        {}, {"west"}, {"north", "south"}, {"west", "north"}, {"west", "north", "east"}};
    for (int shape = 0; shape < 5; ++shape) {
        SceneObject* block = w.Make(shape);
        ASSERT_NE(block, nullptr) << BlockTemplates::kPaths[shape];
        EXPECT_EQ(WalledSides(*block), expected[shape]) << BlockTemplates::kPaths[shape];
    }
}

TEST(BlockTemplate, QuarterTurnsUnderAFloorBlockMoveAWestWallNorth) {
    // The wall pieces of the generation's table, built as the floor view builds them.
    struct Case {
        int shape, turns;
        std::set<std::string> sides;
    };
    // Each turn moves west to north, north to east, east to south and south to west. Shape 3
    // (west, north) after one turn walls north and east; shape 4 (west, north, east) after three
    // walls south, west and north. Shape 2 needs one turn only, as a second brings back the same
    // pair.
    const std::vector<Case> cases{
        {1, 1, {"north"}}, {1, 2, {"east"}}, {1, 3, {"south"}},
        {2, 1, {"west", "east"}},
        {3, 1, {"north", "east"}}, {3, 2, {"east", "south"}}, {3, 3, {"west", "south"}},
        {4, 1, {"north", "east", "south"}}, {4, 2, {"west", "east", "south"}}, {4, 3, {"west", "north", "south"}},
    };
    BlockWorld w;
    for (const Case& c : cases) {
        // A new floor block per case. They share a cell, but WalledSides looks only below the
        // block it is given, and the floor adds no walls of its own, so the cases do not mix.
        SceneObject* floor = w.Make(0);
        SceneObject* piece = w.Make(c.shape, floor, BlockTemplates::QuarterTurns(c.turns));
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->Parent(), floor);
        EXPECT_EQ(WalledSides(*floor), c.sides) << "shape " << c.shape << ", " << c.turns << " turns";
    }
}

TEST(BlockTemplate, FloorNamedPartsTakeTheFloorMaterialAndTheRestTheWallMaterial) {
    BlockWorld w;
    // Before any choice, blocks are of stone.
    SceneObject* plain = w.Make(0);
    // Held to the end: this block shows whether later choices reach copies already built.
    const SceneObject* floorPart = plain->Find("floor");
    ASSERT_NE(floorPart, nullptr);
    EXPECT_EQ(floorPart->GetComponent<engine::MeshRenderer>()->material, DungeonMaterials::Get("mt_floor_stone"));
    EXPECT_EQ(plain->Find("ceiling")->GetComponent<engine::MeshRenderer>()->material,
              DungeonMaterials::Get("mt_wall_stone"));
    // The floor lies flat over the whole cell, facing up; the ceiling tops the walls, facing down.
    const auto* floorMesh = floorPart->GetComponent<engine::MeshRenderer>()->mesh.get();
    for (const auto& v : floorMesh->vertices) {
        EXPECT_FLOAT_EQ(v.position.y, 0.0f);
        EXPECT_FLOAT_EQ(std::abs(v.position.x), 1.0f);
        EXPECT_FLOAT_EQ(std::abs(v.position.z), 1.0f);
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    }
    for (const auto& v : plain->Find("ceiling")->GetComponent<engine::MeshRenderer>()->mesh->vertices) {
        EXPECT_FLOAT_EQ(v.position.y, BlockTemplates::kWallHeight);
        EXPECT_EQ(v.normal, glm::vec3(0, -1, 0));
    }

    auto floorMat = DungeonMaterials::Get("mt_floor_third");
    auto wallMat = DungeonMaterials::Get("mt_wall_third");
    BlockTemplates::SetMaterials(floorMat, wallMat);
    int floors = 0, others = 0;
    for (int shape = 0; shape < 5; ++shape) {
        SceneObject* block = w.Make(shape);
        for (auto* r : block->GetComponentsInChildren<engine::MeshRenderer>()) {
            const bool isFloor = r->Object().Name().find("floor") != std::string::npos;
            (isFloor ? floors : others)++;
            EXPECT_EQ(r->material, isFloor ? floorMat : wallMat) << r->Object().Path();
        }
    }
    EXPECT_EQ(floors, 1);       // only the floor block has a floor: wall pieces stand on it
    // The 8 walls are 1 + 2 + 2 + 3 for shapes 1 to 4.
    EXPECT_EQ(others, 1 + 8);   // its ceiling and the walls of the four pieces
    // Home: one material everywhere; copies built before keep what they were made with.
    auto home = DungeonMaterials::Get("mt_wall_home");
    BlockTemplates::SetMaterials(home, home);
    EXPECT_EQ(w.Make(0)->Find("floor")->GetComponent<engine::MeshRenderer>()->material, home);
    EXPECT_EQ(floorPart->GetComponent<engine::MeshRenderer>()->material, DungeonMaterials::Get("mt_floor_stone"));
    // The choice is held by BlockTemplates, not by the BlockWorld, so it is cleared lest it reach
    // blocks built by later tests.
    BlockTemplates::SetMaterials(nullptr, nullptr);
}

TEST(BlockTemplate, TheSevenMaterialsAreTexturedAndSharedAndUnknownNamesAreLogged) {
    HeadlessDriver driver;
    // Collects texture addresses, so the final size of 7 means no two names share one.
    std::set<const engine::Texture*> textures;
    for (std::string_view name : DungeonMaterials::kNames) {
        auto m = DungeonMaterials::Get(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->name, name);
        ASSERT_NE(m->texture, nullptr) << name << " has no texture";
        EXPECT_GT(m->texture->width, 0);
        textures.insert(m->texture.get());
        // Asking twice gives the same object, which is what lets the test above compare materials
        // by pointer.
        EXPECT_EQ(DungeonMaterials::Get(name), m);
    }
    EXPECT_EQ(textures.size(), 7u);

    std::vector<std::string> errors;
    auto old = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_EQ(DungeonMaterials::Get("mt_wall_fourth"), nullptr);
    // Put back before the ASSERT below, which leaves the function on failure: the sink writes to
    // the local errors by reference and must not outlive it.
    engine::Log::SetSink(old);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("mt_wall_fourth"), std::string::npos);
}
