#include "dungeon/map/FloorGeneration.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/data/MasterDataChecks.h"
#include "dungeon/map/Shuffle.h"
#include "dungeon/map/WallPiece.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using Grid = PlayerState::Grid;

MapCell& At(Grid& grid, CellPos p) { return grid[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)]; }

bool Inside(const Grid& grid, int row, int col) {
    return row >= 0 && row < static_cast<int>(grid.size()) && col >= 0 &&
           col < static_cast<int>(grid[static_cast<std::size_t>(row)].size());
}

bool IsOpenAt(const Grid& grid, int row, int col) {
    return Inside(grid, row, col) && grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].isOpen;
}

// The cells that pass the test, in row-major order.
template <typename Test>
std::vector<CellPos> CellsWhere(const Grid& grid, Test test) {
    std::vector<CellPos> cells;
    for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
        const auto& row = grid[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            if (test(row[static_cast<std::size_t>(c)])) cells.push_back({r, c});
        }
    }
    return cells;
}

// The cells of a row-major list that pass the test, still in row-major order. Walking the
// open cells alone instead of the whole grid keeps each pass to the cells that matter.
template <typename Test>
std::vector<CellPos> CellsAmong(const Grid& grid, const std::vector<CellPos>& among, Test test) {
    std::vector<CellPos> cells;
    for (const CellPos p : among) {
        if (test(grid[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)])) cells.push_back(p);
    }
    return cells;
}

bool IsOpenNone(const MapCell& cell) { return cell.isOpen && cell.kind == CellKind::NONE; }

int CountOpenNone(const Grid& grid) {
    int count = 0;
    for (const auto& row : grid) count += static_cast<int>(std::count_if(row.begin(), row.end(), IsOpenNone));
    return count;
}

int Sign(int v) { return (v > 0) - (v < 0); }

// Opens the cells of a straight line from the cell after `from` up to and including `to`
// (nothing when they are the same cell).
void OpenTowards(Grid& grid, CellPos from, CellPos to) {
    const CellPos d{Sign(to.row - from.row), Sign(to.col - from.col)};
    for (CellPos p = from; p != to;) {
        p.row += d.row;
        p.col += d.col;
        At(grid, p).isOpen = true;
    }
}

// The four straight lines from a cell, in the order the branch pass lists them.
constexpr CellPos kDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // up, down, left, right

// Whether some cell on the line from p in direction d is open and either not a branch or a
// linked branch.
bool LineReachesNetwork(const Grid& grid, CellPos p, CellPos d) {
    for (int r = p.row + d.row, c = p.col + d.col; Inside(grid, r, c); r += d.row, c += d.col) {
        const MapCell& cell = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        if (cell.isOpen && (!cell.GetIsBranch() || cell.GetIsLinked())) return true;
    }
    return false;
}

// Tries one extra branch from the even cell p: it stays open only if a straight line from it
// meets the corridor network, and then digs towards one such line up to the first open cell.
void TryBranch(Grid& grid, CellPos p, engine::Random& random) {
    MapCell& start = At(grid, p);
    start.isOpen = true;
    start.SetIsBranch(true);
    std::vector<int> ways;
    for (int k = 0; k < 4; ++k) {
        if (LineReachesNetwork(grid, p, kDirections[k])) ways.push_back(k);
    }
    if (ways.empty()) {
        start.Reset();
        return;
    }
    start.SetIsLinked(true);
    Shuffle(ways, FloorGeneration::kListRounds, random);
    const CellPos d = kDirections[ways.front()];
    for (int r = p.row + d.row, c = p.col + d.col; Inside(grid, r, c); r += d.row, c += d.col) {
        MapCell& cell = At(grid, {r, c});
        if (cell.isOpen) break;
        cell.isOpen = true;
        cell.SetIsBranch(true);
        cell.SetIsLinked(true);
    }
}

// The highest item rarity pulled into what the rarity table covers, logged when it was not.
int SoundRarity(int maxRarity, const char* where) {
    const int sound = std::clamp(maxRarity, 0, MasterDataChecks::kMaxFloorItemRarity);
    if (sound != maxRarity) {
        engine::Log::Error(std::string(where) + ": highest item rarity " + std::to_string(maxRarity) +
                           " is outside 0 to 4; drawn as " + std::to_string(sound));
    }
    return sound;
}

// The nearest row that keeps every bound of floor generation.
FloorDef SoundRow(const FloorDef& floor) {
    FloorDef sound = floor;
    sound.mapSize = std::max(sound.mapSize, FloorDef::kMinMapSize);
    sound.roomNum = std::max(sound.roomNum, FloorDef::kMinRooms);
    sound.maxRarity = std::clamp(sound.maxRarity, 0, MasterDataChecks::kMaxFloorItemRarity);
    return sound;
}

}  // namespace

int FloorGeneration::GridSide(int mapSize) { return FloorDef::SideOf(std::max(mapSize, 0)); }

void FloorGeneration::SetRoomShape(PlayerState::Grid& grid) {
    for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
        auto& row = grid[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            MapCell& cell = row[static_cast<std::size_t>(c)];
            if (!cell.isOpen) continue;
            const auto piece = WallPieceOf(!IsOpenAt(grid, r, c - 1), !IsOpenAt(grid, r - 1, c),
                                           !IsOpenAt(grid, r, c + 1), !IsOpenAt(grid, r + 1, c));
            if (!piece) continue;
            cell.SetWallShape(piece->shape);
            cell.SetWallRotation(piece->rotation);
        }
    }
}

void FloorGeneration::BuildHomeMap(PlayerState& state) {
    Grid grid(PlayerState::kHomeRows, std::vector<MapCell>(PlayerState::kHomeColumns));
    for (auto& row : grid) {
        for (MapCell& cell : row) cell.isOpen = true;
    }
    for (const Facility& f : kHomeFacilities) At(grid, f.at).kind = f.kind;
    state.SetMapData(std::move(grid));
    SetRoomShape(state.GetMapdata());
}

void FloorGeneration::PlaceAtHomeStart(PlayerState& state) {
    DATA_PINDUNGEON& at = state.GetDataPD();
    at.SetPy(kHomeStart.row);
    at.SetPx(kHomeStart.col);
    at.SetDirection(kHomeFacing);
}

FloorGeneration::Layout FloorGeneration::GenerateDungeonMap(PlayerState& state, const FloorDef& row, bool bossFloor,
                                                            engine::Random& random) {
    FloorDef repaired;
    const FloorDef* use = &row;
    if (const std::string problem = MasterDataChecks::FloorGenerationProblem(row); !problem.empty()) {
        repaired = SoundRow(row);
        use = &repaired;
        engine::Log::Error("FloorGeneration: floor " + std::to_string(state.GetNowFloor()) + " " + problem +
                           "; generated with map size " + std::to_string(repaired.mapSize) + ", " +
                           std::to_string(repaired.roomNum) + " rooms, highest item rarity " +
                           std::to_string(repaired.maxRarity));
    }
    const FloorDef& floor = *use;

    Layout layout;
    const int n = GridSide(floor.GetMapSize());
    layout.side = n;
    // A grid of fresh cells, each knowing its column and row. The player state's grid is
    // reset in place: its storage is kept where it is large enough, since allocating and
    // freeing a large grid costs more than resetting its cells.
    Grid& g = state.GetMapdata();
    g.resize(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        auto& cells = g[static_cast<std::size_t>(r)];
        cells.resize(static_cast<std::size_t>(n));
        for (int c = 0; c < n; ++c) {
            MapCell& cell = cells[static_cast<std::size_t>(c)];
            cell.Reset();
            cell.x = c;
            cell.y = r;
        }
    }

    // Rooms on the even cells, in a shuffled order.
    const int half = n / 2;
    const int evenCells = half * half;
    layout.roomnum = std::clamp(floor.GetRoomNum(), 0, evenCells);
    std::vector<CellPos> evens(static_cast<std::size_t>(evenCells));
    for (int i = 0; i < evenCells; ++i) evens[static_cast<std::size_t>(i)] = {i / half, i % half};
    Shuffle(evens, kRoomRounds, random);
    layout.rooms.reserve(static_cast<std::size_t>(layout.roomnum));
    for (int j = 0; j < layout.roomnum; ++j) {
        const CellPos e = evens[static_cast<std::size_t>(j)];
        const CellPos room{2 * e.row, 2 * e.col};
        At(g, room).isOpen = true;
        layout.rooms.push_back(room);
    }

    // Corridors join each room to the next and the last back to the first. A lone room has
    // no ring to join and draws nothing.
    if (layout.roomnum >= 2) {
        for (int j = 0; j < layout.roomnum; ++j) {
            const CellPos from = layout.rooms[static_cast<std::size_t>(j)];
            const CellPos to = layout.rooms[static_cast<std::size_t>((j + 1) % layout.roomnum)];
            // Along the row first (1) or the column first (0), turning at the corner.
            const CellPos corner = random.Range(0, 2) == 1 ? CellPos{from.row, to.col} : CellPos{to.row, from.col};
            OpenTowards(g, from, corner);
            OpenTowards(g, corner, to);
        }
    }

    // Extra branches from the even cells the corridors left closed.
    layout.fillMap = floor.GetFillMap();
    layout.exroom = layout.fillMap ? kFillBranches : floor.GetExRoom();
    std::vector<CellPos> candidates;
    for (int r = 0; r < n; r += 2) {
        for (int c = 0; c < n; c += 2) {
            if (!At(g, {r, c}).isOpen) candidates.push_back({r, c});
        }
    }
    const int m = static_cast<int>(candidates.size());
    std::vector<int> order(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) order[static_cast<std::size_t>(i)] = i;
    Shuffle(order, kBranchRounds, random);
    for (int i = 0; i < layout.exroom; ++i) {
        if (i >= m) {
            layout.exroom = m;
            break;
        }
        TryBranch(g, candidates[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])], random);
    }

    SetRoomShape(g);
    SetFieldObject(state, floor, bossFloor, random);
    return layout;
}

void FloorGeneration::SetFieldObject(PlayerState& state, const FloorDef& floor, bool bossFloor,
                                     engine::Random& random) {
    Grid& g = state.GetMapdata();
    const int maxRarity = SoundRarity(floor.GetMaxRarity(), "FloorGeneration.SetFieldObject");
    const std::vector<CellPos> open = CellsWhere(g, [](const MapCell& c) { return c.isOpen; });
    const auto withShape = [](int shape) { return [shape](const MapCell& c) { return c.GetWallShape() == shape; }; };

    // Stairs: a dead end, or a corner when there is no dead end or on one draw in 15.
    std::vector<CellPos> stairs = CellsAmong(g, open, withShape(4));
    if (stairs.empty() || random.Range(0, 15) == 0) {
        const auto corners = CellsAmong(g, open, withShape(3));
        stairs.insert(stairs.end(), corners.begin(), corners.end());
    }
    if (stairs.empty()) {
        stairs = open;
        engine::Log::Error("FloorGeneration.SetFieldObject: no dead end or corner for the stairs; any open cell serves");
    }
    if (stairs.empty()) {
        engine::Log::Error("FloorGeneration.SetFieldObject: the floor has no open cell; nothing is placed");
        return;
    }
    Shuffle(stairs, kListRounds, random);
    At(g, stairs.front()).kind = bossFloor ? CellKind::TELEPORTER : CellKind::STEP;

    if (bossFloor) {
        const auto free = CellsAmong(g, open, IsOpenNone);
        if (free.empty()) {
            engine::Log::Error("FloorGeneration.SetFieldObject: no cell left for the boss");
        } else {
            At(g, free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))]).kind = CellKind::BOSS;
        }
    }

    // Boxes on dead ends and corners, leaving the cells the facilities and the start need.
    BOOSTFLAGS& boosts = state.boostflags;
    std::vector<CellPos> boxCells = CellsAmong(g, open, [](const MapCell& c) {
        return IsOpenNone(c) && (c.GetWallShape() == 4 || c.GetWallShape() == 3);
    });
    Shuffle(boxCells, kListRounds, random);
    const int boxes = random.Range(1, 5) + (boosts.ItemBoostFlag() ? 2 : 0);
    int freeCells = static_cast<int>(CellsAmong(g, open, IsOpenNone).size());
    for (int k = 0; k < boxes && k < static_cast<int>(boxCells.size()) && freeCells > kFreeCellsKept; ++k) {
        SetBox(At(g, boxCells[static_cast<std::size_t>(k)]), maxRarity, random);
        --freeCells;
    }

    const int items = random.Range(4, 7) + (boosts.ItemBoostFlag() ? 3 : 0);
    PlaceItems(state, CellsAmong(g, open, IsOpenNone), items, maxRarity, random, kFreeCellsKept);
    boosts.ItemBoostFlag(false);

    // Facilities, each on one draw in 18, and the one the facility boost forces.
    std::vector<CellPos> facilityCells = CellsAmong(g, open, IsOpenNone);
    Shuffle(facilityCells, kListRounds, random);
    static constexpr CellKind kFacilities[] = {CellKind::FORGE, CellKind::SHOP, CellKind::EXIT, CellKind::BANK};
    const auto place = [&](int k) {
        if (k < static_cast<int>(facilityCells.size())) {
            At(g, facilityCells[static_cast<std::size_t>(k)]).kind = kFacilities[k];
        } else {
            engine::Log::Error("FloorGeneration.SetFieldObject: no cell left for facility " + std::to_string(k));
        }
    };
    for (int k = 0; k < 4; ++k) {
        if (random.Range(0, 18) == 0) place(k);
    }
    if (boosts.AbsFacilityFlag()) {
        const int d = random.Range(0, 10);
        place(d < 4 ? 0 : d < 7 ? 1 : d < 9 ? 2 : 3);
        boosts.AbsFacilityFlag(false);
    }
}

std::vector<CellPos> FloorGeneration::ItemSetOnMap(PlayerState& state, int count, int maxRarity,
                                                   engine::Random& random, int keepFree) {
    return PlaceItems(state, CellsWhere(state.GetMapdata(), IsOpenNone), count,
                      SoundRarity(maxRarity, "FloorGeneration.ItemSetOnMap"), random, keepFree);
}

std::vector<CellPos> FloorGeneration::PlaceItems(PlayerState& state, std::vector<CellPos> cells, int count,
                                                 int maxRarity, engine::Random& random, int keepFree) {
    Grid& g = state.GetMapdata();
    Shuffle(cells, kListRounds, random);
    const int room = static_cast<int>(cells.size()) - std::max(keepFree, 0);
    std::vector<CellPos> placed;
    for (int k = 0; k < count && k < room; ++k) {
        const CellPos p = cells[static_cast<std::size_t>(k)];
        const int rarity = DrawItemRarity(maxRarity, random);
        const std::string id = state.ItemGetOnRare(rarity, random).GetId();
        // No item of that rarity (logged by the draw): the cell stays empty.
        if (id.empty()) continue;
        MapCell& cell = At(g, p);
        cell.kind = CellKind::ITEM;
        cell.item.Init(id, 0, random);
        placed.push_back(p);
    }
    return placed;
}

void FloorGeneration::SetBox(MapCell& cell, int maxRarity, engine::Random& random) {
    cell.kind = CellKind::BOX;
    if (random.Range(0, 10) < 4) {
        cell.isLocked = false;
        cell.boxRarity = random.Range(0, 24) == 0 ? MapCell::kMaxBoxRarity : random.Range(0, 2);
        return;
    }
    cell.isLocked = true;
    const int d = random.Range(0, 100);
    if (d < 5) {
        cell.boxRarity = MapCell::kMaxBoxRarity;
        cell.unlockRate = 60 + random.Range(0, 25);
    } else if (d < 13) {
        const int e = std::min(maxRarity + 1, 4);
        cell.boxRarity = e;
        cell.unlockRate = random.Range(90 - 20 * e, 100 - 20 * e);
    } else {
        const int e = random.Range(0, std::max(2, maxRarity + 1));
        cell.boxRarity = e;
        cell.unlockRate = random.Range(90 - 14 * e, 100 - 14 * e);
    }
}

int FloorGeneration::DrawItemRarity(int maxRarity, engine::Random& random) {
    if (random.Range(0, 25) == 0) return 5;
    const int l = std::clamp(maxRarity, 0, MasterDataChecks::kMaxFloorItemRarity);
    if (l == 0) return 0;
    // The lowest draw of each rarity above 0, by the floor's highest rarity.
    static constexpr int kFrom[5][4] = {{}, {70}, {40, 80}, {40, 70, 90}, {30, 55, 75, 90}};
    const int d = random.Range(0, 100);
    int rarity = 0;
    while (rarity < l && d >= kFrom[l][rarity]) ++rarity;
    return rarity;
}

CellPos FloorGeneration::PlaceAtNewFloorStart(PlayerState& state, engine::Random& random) {
    const Grid& g = state.GetMapdata();
    CellPos start;
    if (CountOpenNone(g) > 0) {
        do {
            start.row = random.Range(0, static_cast<int>(g.size()));
            start.col = random.Range(0, static_cast<int>(g[static_cast<std::size_t>(start.row)].size()));
        } while (!Inside(g, start.row, start.col) ||
                 !IsOpenNone(g[static_cast<std::size_t>(start.row)][static_cast<std::size_t>(start.col)]));
    } else {
        const auto open = CellsWhere(g, [](const MapCell& c) { return c.isOpen; });
        if (!open.empty()) start = open.front();
        engine::Log::Error("FloorGeneration.PlaceAtNewFloorStart: no open empty cell; the party starts at row " +
                           std::to_string(start.row) + ", column " + std::to_string(start.col));
    }
    DATA_PINDUNGEON& at = state.GetDataPD();
    at.SetPy(start.row);
    at.SetPx(start.col);
    at.SetDirection(random.Range(0, 4));
    return start;
}

bool FloorGeneration::RebuildSavedFloor(PlayerState& state, const FloorDef& floor) {
    Grid& g = state.GetMapdata();
    const int side = GridSide(floor.GetMapSize());
    const bool square = static_cast<int>(g.size()) == side &&
                        std::all_of(g.begin(), g.end(), [&](const auto& row) { return static_cast<int>(row.size()) == side; });
    if (!square || side == 0) {
        engine::Log::Error("FloorGeneration.RebuildSavedFloor: the saved floor is not " + std::to_string(side) +
                           " cells square; a new floor is made");
        return false;
    }
    const DATA_PINDUNGEON& at = state.GetDataPD();
    if (!IsOpenAt(g, at.GetPy(), at.GetPx())) {
        engine::Log::Error("FloorGeneration.RebuildSavedFloor: the party's cell (row " + std::to_string(at.GetPy()) +
                           ", column " + std::to_string(at.GetPx()) + ") is not open; a new floor is made");
        return false;
    }
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            MapCell& cell = At(g, {r, c});
            if (cell.kind != CellKind::ITEM || cell.item.GetDef() != nullptr) continue;
            engine::Log::Error("FloorGeneration.RebuildSavedFloor: the item \"" + cell.item.GetId() + "\" at row " +
                               std::to_string(r) + ", column " + std::to_string(c) + " names no item; the cell is cleared");
            cell.kind = CellKind::NONE;
            cell.item.Clear();
        }
    }
    SetRoomShape(g);
    return true;
}
