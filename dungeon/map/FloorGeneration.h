// The rules that lay out a floor in the player state's grid: the home base from its fixed
// plan, a dungeon floor as rooms on a ring of corridors with extra branches, its wall pieces,
// its furnishing (stairs or teleporter and boss, boxes, items, facilities), the start of a
// new floor, and the check of a floor read back from the save. Nothing here touches the
// scene; the floor view builds blocks, signs and chips from the grid afterwards.
//
// Every draw goes through the random source passed in, in a fixed order, so one seed makes
// one floor, the draws of the items placed (ItemGetOnRare, ItemInstance.Init) included.
#pragma once
#include <array>
#include <vector>

#include "core/data/FloorDef.h"
#include "core/player/CellKind.h"
#include "core/player/PlayerState.h"
#include "dungeon/map/CellPos.h"

namespace engine { class Random; }

class FloorGeneration {
public:
    // Shuffle rounds of each list.
    static constexpr int kRoomRounds = 50;
    static constexpr int kBranchRounds = 20;
    static constexpr int kListRounds = 10;
    // The branch count of a floor that fills itself with branches: every candidate is tried.
    static constexpr int kFillBranches = 9999;
    // Open NONE cells that boxes and items leave free on a new floor: one per facility draw
    // and one for the start cell.
    static constexpr int kFreeCellsKept = 5;

    static constexpr CellPos kHomeStart{8, 2};
    static constexpr int kHomeFacing = 1;
    struct Facility {
        CellPos at;
        CellKind kind;
    };
    static constexpr std::array<Facility, 7> kHomeFacilities{{{{2, 4}, CellKind::BANK},
                                                             {{2, 0}, CellKind::WAREHOUSE},
                                                             {{4, 0}, CellKind::MEMBERCHANGE},
                                                             {{4, 4}, CellKind::FORGE},
                                                             {{6, 0}, CellKind::SHOP},
                                                             {{6, 4}, CellKind::VEKKEL},
                                                             {{0, 2}, CellKind::GOTODUNGEON}}};

    // What a dungeon generation made; the map manager keeps the last one.
    struct Layout {
        int side = 0;        // rows and columns of the square grid
        int roomnum = 0;     // rooms, after the cut to the even cells
        int exroom = 0;      // branches tried (the fill count, cut to the candidates)
        bool fillMap = false;
        std::vector<CellPos> rooms;  // in corridor order
    };

    // The side of a dungeon grid for a table's map size: raised by one when odd. The same
    // side serves generation, the save reader and the rebuild on resume.
    static int GridSide(int mapSize);

    // The wall piece of every open cell from its neighbours; cells with no or four blocked
    // sides, and closed cells, keep theirs.
    static void SetRoomShape(PlayerState::Grid& grid);

    // The 9 x 5 home base: every cell open, the seven facilities in place, wall pieces set.
    static void BuildHomeMap(PlayerState& state);
    // The party at the home start, at the south edge facing the dungeon entrance.
    static void PlaceAtHomeStart(PlayerState& state);

    // A new dungeon floor from the floor's row: grid, rooms, corridors, branches, wall pieces
    // and furnishing (SetFieldObject). A row that breaks a rule of the floor table is logged
    // and generated as the nearest sound row instead.
    static Layout GenerateDungeonMap(PlayerState& state, const FloorDef& floor, bool bossFloor,
                                     engine::Random& random);

    // Stairs (a teleporter and a boss on a boss floor), boxes, items and facilities on a
    // generated grid; uses up the item boost and the facility boost.
    static void SetFieldObject(PlayerState& state, const FloorDef& floor, bool bossFloor, engine::Random& random);

    // Up to count items on open NONE cells, drawn by the floor's highest rarity; keepFree of
    // those cells stay free. Returns the cells made ITEM, for the view to sign them.
    static std::vector<CellPos> ItemSetOnMap(PlayerState& state, int count, int maxRarity, engine::Random& random,
                                             int keepFree = 0);

    // One treasure box: its lock, its reward rarity and the chance to pick its lock.
    static void SetBox(MapCell& cell, int maxRarity, engine::Random& random);
    // The rarity of an item lying on a floor whose highest item rarity is maxRarity (0..4).
    static int DrawItemRarity(int maxRarity, engine::Random& random);

    // The party on a random open NONE cell of a new floor, with a random facing.
    static CellPos PlaceAtNewFloorStart(PlayerState& state, engine::Random& random);

    // Prepares a floor read back from the save for the view: wall pieces rebuilt, and an item
    // cell whose item names no definition cleared (logged). False, logged, when the grid is
    // not the floor's side or the party's cell is closed; the caller then generates afresh.
    static bool RebuildSavedFloor(PlayerState& state, const FloorDef& floor);

private:
    // Items on the first count of the given open NONE cells (row-major; shuffled here).
    static std::vector<CellPos> PlaceItems(PlayerState& state, std::vector<CellPos> cells, int count, int maxRarity,
                                           engine::Random& random, int keepFree);
};
