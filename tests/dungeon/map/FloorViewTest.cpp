// The 3D floor: one floor block per open cell at its place, one wall piece inside it per
// walled cell, the depth band's materials, and the signs by what lies on a cell.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FloorViewWorld.h"
#include "dungeon/map/DungeonMaterials.h"
#include "dungeon/map/FiledObjectsScript.h"
#include "dungeon/map/FloorGeneration.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Sprites.h"

using engine::SceneObject;

TEST(FloorView, OneBlockPerOpenCellAndOneWallPiecePerWalledCell) {
    FloorViewWorld w;
    // Corridors and rooms: three cells open on all four sides, which need no wall piece, and
    // a closed cell among open ones, which gets no block.
    w.UseGrid(0, {"..#...",
                  ".....#",
                  "#.#...",
                  "......"});
    FloorGeneration::SetRoomShape(w.Grid());
    w.map->BuildWalls();
    SceneObject* floor = w.driver.Find("MapManager/Floor");
    ASSERT_NE(floor, nullptr);

    std::size_t open = 0, walled = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) {
            const MapCell& cell = w.Cell(r, c);
            SceneObject* block = cell.GetFloorObject().Get();
            if (!cell.isOpen) {
                EXPECT_EQ(block, nullptr) << r << "," << c;
                continue;
            }
            ++open;
            ASSERT_NE(block, nullptr) << r << "," << c;
            EXPECT_EQ(block->Name(), "Block_floor");
            EXPECT_EQ(block->Parent(), floor);
            EXPECT_EQ(block->GetTransform().Position(), glm::vec3(2.0f * c, 0.0f, -2.0f * r));
            EXPECT_EQ(block->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
            // The block's own parts (floor, ceiling), then the wall piece if there is one.
            std::vector<SceneObject*> pieces;
            for (std::size_t i = 0; i < block->ChildCount(); ++i)
                if (block->Child(i).Name().rfind("Block_wall", 0) == 0) pieces.push_back(&block->Child(i));
            if (cell.GetWallShape() == 0) {
                EXPECT_TRUE(pieces.empty()) << r << "," << c;
                continue;
            }
            ++walled;
            ASSERT_EQ(pieces.size(), 1u) << r << "," << c;
            EXPECT_EQ(std::string(BlockTemplates::kPaths[cell.GetWallShape()]), "prefab/" + pieces[0]->Name());
            EXPECT_EQ(pieces[0]->GetTransform().LocalPosition(), glm::vec3(0.0f));
            EXPECT_NEAR(engine::Transform::AngleBetween(pieces[0]->GetTransform().LocalRotation(),
                                                        BlockTemplates::QuarterTurns(cell.GetWallRotation())),
                        0.0f, 0.01f);
        }
    EXPECT_EQ(floor->ChildCount(), open);
    EXPECT_EQ(open, 20u);
    EXPECT_EQ(walled, open - 3);
    for (auto [r, c] : {std::pair{1, 1}, {1, 3}, {2, 4}}) EXPECT_EQ(w.Cell(r, c).GetWallShape(), 0) << r << "," << c;

    // Building again replaces the floor instead of adding a second one.
    w.map->BuildWalls();
    w.driver.RunFrames(1);
    EXPECT_EQ(w.driver.Find("MapManager")->ChildCount(), 1u);
    EXPECT_EQ(w.driver.Find("MapManager/Floor")->ChildCount(), open);
}

TEST(FloorView, TheTemplatesTakeTheMaterialsOfTheFloorsDepthBand) {
    FloorViewWorld w;
    struct Case {
        int floor;
        const char* floorMaterial;
        const char* wallMaterial;
    };
    // A floor past every band leaves the templates as the floor before left them.
    const std::vector<Case> cases{
        {-1, "mt_wall_home", "mt_wall_home"},     {0, "mt_floor_stone", "mt_wall_stone"},
        {4, "mt_floor_stone", "mt_wall_stone"},   {5, "mt_floor_second", "mt_wall_second"},
        {9, "mt_floor_second", "mt_wall_second"}, {10, "mt_floor_third", "mt_wall_third"},
        {14, "mt_floor_third", "mt_wall_third"},  {15, "mt_floor_third", "mt_wall_third"},
    };
    for (const Case& c : cases) {
        w.UseGrid(0, {".."});
        w.map->floorIndex = c.floor;
        FloorGeneration::SetRoomShape(w.Grid());
        w.map->BuildWalls();
        SceneObject* block = w.Cell(0, 0).GetFloorObject().Get();
        ASSERT_NE(block, nullptr);
        std::map<std::string, std::string> seen;
        for (auto* r : block->GetComponentsInChildren<engine::MeshRenderer>()) seen[r->Object().Name()] = r->material->name;
        EXPECT_EQ(seen["floor"], c.floorMaterial) << c.floor;
        EXPECT_EQ(seen["ceiling"], c.wallMaterial) << c.floor;
        // A dead end walls three sides, each with the wall material.
        EXPECT_EQ(seen.size(), 5u) << c.floor;
        EXPECT_EQ(seen["wall_up"], c.wallMaterial) << c.floor;
    }
}

TEST(FloorView, EachFurnishedCellGetsTheSignOfWhatLiesThere) {
    FloorViewWorld w;
    w.UseGrid(0, {"SBI...."});
    const std::vector<std::pair<CellKind, std::shared_ptr<engine::Sprite>>> kinds{
        {CellKind::BANK, w.map->sp_sign_bank},       {CellKind::FORGE, w.map->sp_sign_forge},
        {CellKind::TELEPORTER, w.map->sp_sign_teleporter}, {CellKind::BOSS, w.map->sp_sign_boss}};
    for (std::size_t i = 0; i < kinds.size(); ++i) w.Cell(0, 3 + static_cast<int>(i)).kind = kinds[i].first;
    w.map->BuildWalls();

    const std::vector<std::shared_ptr<engine::Sprite>> expected{
        w.map->sp_sign_step, w.map->sp_sign_box,
        w.map->itemSprites[static_cast<std::size_t>(ItemCategory::DATA)], kinds[0].second, kinds[1].second,
        kinds[2].second, kinds[3].second};
    for (int c = 0; c < 7; ++c) {
        const MapCell& cell = w.Cell(0, c);
        SceneObject* sign = cell.GetSignObject().Get();
        ASSERT_NE(sign, nullptr) << c;
        EXPECT_EQ(sign->Parent(), cell.GetFloorObject().Get());
        EXPECT_EQ(sign->GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
        ASSERT_NE(expected[c], nullptr) << c;
        EXPECT_FALSE(expected[c]->IsMissing()) << c;
        EXPECT_EQ(sign->GetComponent<engine::SpriteRenderer>()->sprite, expected[c]) << c;
        EXPECT_NE(sign->GetComponent<FiledObjectsScript>(), nullptr);
    }
    ASSERT_EQ(w.map->itemSprites.size(), 8u);
    EXPECT_TRUE(w.complaints.empty());

    // An item of another category shows that category's sign; a rebuilt sign replaces the old.
    MapCell& item = w.Cell(0, 2);
    SceneObject* before = item.GetSignObject().Get();
    item.item.Init("kinobou", 0);
    w.map->SetObjectOne(item);
    EXPECT_NE(item.GetSignObject().Get(), before);
    EXPECT_EQ(item.GetSignObject()->GetComponent<engine::SpriteRenderer>()->sprite,
              w.map->itemSprites[static_cast<std::size_t>(ItemCategory::WEAPON)]);
    w.driver.RunFrames(1);
    EXPECT_EQ(item.GetFloorObject()->ChildCount(), 3u);  // floor, ceiling, sign

    // A cell left with nothing on it keeps its sign: whoever clears the cell takes it down.
    SceneObject* stairs = w.Cell(0, 0).GetSignObject().Get();
    w.Cell(0, 0).kind = CellKind::NONE;
    w.map->SetObjectOne(w.Cell(0, 0));
    EXPECT_EQ(w.Cell(0, 0).GetSignObject().Get(), stairs);
}

TEST(FloorView, AnItemNamingNoItemGetsNoSignAndALogLine) {
    FloorViewWorld w;
    w.UseGrid(0, {"I.I"}, "no_such_item");
    w.Cell(0, 2).item.Clear();  // an item cell whose item is gone altogether
    w.complaints.clear();  // making the damaged item was logged already
    w.map->BuildWalls();
    EXPECT_EQ(w.Cell(0, 0).GetSignObject().Get(), nullptr);
    EXPECT_EQ(w.Cell(0, 2).GetSignObject().Get(), nullptr);
    ASSERT_EQ(w.complaints.size(), 2u);
    EXPECT_NE(w.complaints[0].find("\"no_such_item\" at row 0, column 0 names no item"), std::string::npos)
        << w.complaints[0];
    // The floor itself is whole and the frames run on.
    EXPECT_NE(w.Cell(0, 0).GetFloorObject().Get(), nullptr);
    w.driver.RunFrames(2);
}

TEST(FloorView, EndDropsTheTemplatesAndItemSignsAndAFloorBuiltAfterwardsIsRefused) {
    FloorViewWorld w;
    w.UseGrid(0, {".."});
    ASSERT_EQ(w.map->blockTemplates.size(), 5u);
    EXPECT_EQ(w.map->blockTemplates[3], "prefab/Block_wall_L");
    w.map->End();
    EXPECT_TRUE(w.map->blockTemplates.empty());
    EXPECT_TRUE(w.map->itemSprites.empty());
    w.map->BuildWalls();
    EXPECT_EQ(w.Cell(0, 0).GetFloorObject().Get(), nullptr);
    ASSERT_EQ(w.complaints.size(), 1u);
    EXPECT_NE(w.complaints[0].find("block templates are not loaded"), std::string::npos);
}
