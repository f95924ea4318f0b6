// The minimap: the chip colour of every kind of cell, the party's chip, the entrance chip
// getting its own colour back, hiding the map, and one chip per cell at its pitch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FloorViewWorld.h"
#include "dungeon/map/MiniMapChip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Color;

namespace {

// Defaults to a cell that is revealed but not visited, the state in which its kind decides the
// colour.
MapCell Open(CellKind kind, bool revealed = true, bool visited = false) {
    MapCell cell;
    cell.isOpen = true;
    cell.isRevealed = revealed;
    cell.isVisited = visited;
    cell.kind = kind;
    return cell;
}

// Stands for a chip that is not shown. Its colour plays no part, since the test compares colours
// only where a chip should show.
const ChipLook kOff{};
ChipLook On(Color c) { return {true, c}; }

}  // namespace

// The first cases fix the order of the rules: closed beats the party, the party beats both an
// unrevealed cell and any kind, and unrevealed beats the kind.
TEST(MiniMapChip, ColourByCellAndParty) {
    const Color yellow{1, 1, 0, 0.8f};
    struct Case {
        const char* what;
        MapCell cell;
        bool party;
        ChipLook look;
    };
    // Keeps the stairs kind and the revealed flag, so that being closed is the only reason left
    // for the chip to be off.
    MapCell closed = Open(CellKind::STEP);
    closed.isOpen = false;
    const std::vector<Case> cases{
        {"closed, even under the party", closed, true, kOff},
        {"not revealed", Open(CellKind::BOX, false), false, kOff},
        {"party on an unrevealed cell", Open(CellKind::NONE, false), true, On(yellow)},
        {"party on the stairs", Open(CellKind::STEP), true, On(yellow)},
        {"party on a box", Open(CellKind::BOX), true, On(yellow)},
        {"floor, visited", Open(CellKind::NONE, true, true), false, On({0, 0, 1, 0.5f})},
        {"floor, not visited", Open(CellKind::NONE), false, On({0, 0.7f, 0, 0.5f})},
        {"stairs", Open(CellKind::STEP, true, true), false, On({0.9f, 1, 0.9f, 0.8f})},
        {"box", Open(CellKind::BOX), false, On({1, 0.5f, 0, 0.8f})},
        {"item", Open(CellKind::ITEM), false, On({0, 1, 1, 0.8f})},
        {"bank", Open(CellKind::BANK), false, On({0.8f, 0.8f, 0, 0.8f})},
        {"warehouse", Open(CellKind::WAREHOUSE), false, On({1, 0, 1, 0.8f})},
        {"member change", Open(CellKind::MEMBERCHANGE), false, On({1, 0.8f, 0.8f, 0.8f})},
        {"forge", Open(CellKind::FORGE), false, On({0.7f, 0.7f, 0.7f, 0.8f})},
        {"shop", Open(CellKind::SHOP), false, On({0.5f, 0.8f, 1, 0.8f})},
        {"mechanic", Open(CellKind::VEKKEL), false, On({0.5f, 1, 0.5f, 0.8f})},
        {"teleporter", Open(CellKind::TELEPORTER), false, On({1, 0.5f, 0.8f, 0.8f})},
        {"boss", Open(CellKind::BOSS), false, On({1, 0, 0, 0.8f})},
        {"exit", Open(CellKind::EXIT), false, On({0.7f, 1, 0.7f, 0.9f})},
        {"dungeon entrance", Open(CellKind::GOTODUNGEON, true, true), false, On(MapChipTemplate::kOwnColor)},
    };
    for (const Case& c : cases) {
        const ChipLook look = MiniMapChip::Look(c.cell, c.party);
        EXPECT_EQ(look.shown, c.look.shown) << c.what;
        if (c.look.shown) {
            EXPECT_EQ(look.color, c.look.color) << c.what;
        }
    }
}

// Closed cells get a chip object too, so a 3 x 4 grid makes 12. At a pitch of 10 the sheet spans 4
// x 10 = 40 across and 3 x 10 = 30 down.
TEST(MiniMap, OneChipPerCellAtItsPitchUnderTheSheetWhichSpansThem) {
    FloorViewWorld w;
    w.UseGrid(0, {"S..#",
                  "#.##",
                  "...."});
    w.map->CreateMiniMap();
    ASSERT_EQ(w.map->img_minimaps.size(), 3u);
    engine::SceneObject* sheet = w.driver.Find("Canvas/MapSheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->ChildCount(), 12u);
    const engine::CanvasRect area = engine::RectTransform::WorldRect(*sheet);
    EXPECT_FLOAT_EQ(area.Size().x, 40.0f);
    EXPECT_FLOAT_EQ(area.Size().y, 30.0f);
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(w.map->img_minimaps[r].size(), 4u);
        for (int c = 0; c < 4; ++c) {
            engine::Image* chip = w.map->img_minimaps[r][c].Get();
            ASSERT_NE(chip, nullptr);
            EXPECT_EQ(chip->Object().Parent(), sheet);
            // Rows run downwards while y grows upwards, so y is negative: the chip at row 2,
            // column 3 sits at (30, -20).
            EXPECT_EQ(chip->Object().GetTransform().LocalPosition(), glm::vec3(10.0f * c, -10.0f * r, 0.0f));
            const engine::CanvasRect rect = engine::RectTransform::WorldRect(chip->Object());
            EXPECT_FLOAT_EQ(rect.min.x, area.min.x + 10.0f * c);
            // Rows are measured from the sheet's top edge, which is max.y; the chip of row 1 has
            // its top 10 below it.
            EXPECT_FLOAT_EQ(rect.max.y, area.max.y - 10.0f * r);
            // Nothing is revealed yet: only the party's chip shows.
            EXPECT_EQ(chip->Object().ActiveSelf(), r == 0 && c == 0) << r << "," << c;
        }
    }
    // This call switches the sheet object as a whole, whereas MiniMapOpen in the next test works
    // through the flags of the cells.
    w.map->minimap_OnOff(false);
    EXPECT_FALSE(sheet->ActiveSelf());
    w.map->minimap_OnOff(true);
    EXPECT_TRUE(sheet->ActiveSelf());
}

TEST(MiniMap, HidingTheMapForgetsTheVisitsOfOpenCells) {
    FloorViewWorld w;
    w.UseGrid(0, {"S.#",
                  "..."});
    for (auto& row : w.Grid())
        for (MapCell& cell : row) cell.isVisited = cell.isRevealed = true;  // a closed cell too, as a save may hold
    w.map->CreateMiniMap();
    // Clears both flags on open cells and passes over closed ones, so the closed cell at row 0,
    // column 2 keeps the true values set above.
    w.map->MiniMapOpen(false);
    for (const auto& row : w.Grid())
        for (const MapCell& cell : row) {
            // Every flag was true before the call, so the expected value is simply whether the
            // cell is closed.
            EXPECT_EQ(cell.isRevealed, !cell.isOpen) << cell.y << "," << cell.x;
            EXPECT_EQ(cell.isVisited, !cell.isOpen) << cell.y << "," << cell.x;
        }
    // The party is not on this cell, so with its reveal gone the chip must be off.
    EXPECT_FALSE(w.map->img_minimaps[1][1]->Object().ActiveSelf());

    // Opening the map reveals the cells again but does not bring the visits back, so the floor
    // shows the green of an unvisited cell rather than the blue of a visited one.
    w.map->MiniMapOpen(true);
    EXPECT_TRUE(w.Cell(1, 1).isRevealed);
    EXPECT_FALSE(w.Cell(1, 1).isVisited);
    EXPECT_EQ(w.map->img_minimaps[1][1]->color, (Color{0, 0.7f, 0, 0.5f}));
    EXPECT_FALSE(w.map->img_minimaps[0][2]->Object().ActiveSelf());  // closed stays off
}

TEST(MiniMap, TheEntranceChipGetsItsOwnColourBackWhenThePartyStepsOff) {
    FloorViewWorld w;
    w.map->Prapare();  // home: every facility revealed at once
    w.map->MiniMapOpen(true);
    // The chip pointers are fetched once and read again after each UpdateMap, which relies on
    // UpdateMap recolouring the existing chips and not building new ones.
    engine::Image* entrance = w.map->img_minimaps[0][2].Get();
    engine::Image* forge = w.map->img_minimaps[4][4].Get();
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->color, MapChipTemplate::kOwnColor);
    EXPECT_EQ(forge->color, (Color{0.7f, 0.7f, 0.7f, 0.8f}));
    EXPECT_EQ(w.map->img_minimaps[8][2]->color, MiniMapChip::kParty);

    // Only the row changes. The column is still 2 from the home start, so row 0 puts the party on
    // the entrance.
    w.state.GetDataPD().SetPy(0);
    w.map->UpdateMap();
    EXPECT_EQ(entrance->color, MiniMapChip::kParty);
    // Row 1, column 2 is plain floor, so the party's colour has to move there and leave the
    // entrance.
    w.state.GetDataPD().SetPy(1);
    w.map->UpdateMap();
    // UpdateMap must paint the chip's own colour back; leaving an entrance chip untouched would
    // keep the party's yellow on it.
    EXPECT_EQ(entrance->color, MapChipTemplate::kOwnColor);
    EXPECT_EQ(w.map->img_minimaps[1][2]->color, MiniMapChip::kParty);
    // Where the party stood before shows as floor again.
    EXPECT_EQ(w.map->img_minimaps[8][2]->color, (Color{0, 0.7f, 0, 0.5f}));
}
