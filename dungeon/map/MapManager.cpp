/*
 * Turns the player state's grid of cells into the walkable floor, its signs and the minimap.
 * Prapare picks the floor, has FloorGeneration fill the grid, and then BuildView runs BuildWalls
 * and CreateMiniMap. The cells are the shared state: they hold the handles of their block and
 * sign, and UpdateMap reads them to colour the chips. OnCreate has to run first, as it loads the
 * template paths and item sprites, and floorIndex has to be current, since it selects the floor
 * row and the materials.
 */
#include "dungeon/map/MapManager.h"

#include <cstddef>
#include <string>

#include "core/data/FloorDef.h"
#include "core/data/GameDataLookup.h"
#include "core/data/ItemDef.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerState.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/map/FiledObjectsScript.h"
#include "dungeon/map/FloorGeneration.h"
#include "dungeon/map/MiniMapChip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Sprites.h"
#include "engine/res/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* kWho = "MapManager: ";

std::string At(const MapCell& cell) {
    return "row " + std::to_string(cell.y) + ", column " + std::to_string(cell.x);
}

}  // namespace

// ---------------------------------------------------------------- creation

void MapManager::OnCreate() {
    player = MasterPlayerData::StateOr(player);
    if (!data) data = MasterGameData::It();
    itemSprites = engine::Sprites::LoadAll(kItemSignSheet);
    blockTemplates.clear();
    // The position in blockTemplates is the wall shape number that BuildWalls indexes with, so a
    // path without a template is logged but still added; skipping it would shift the later shapes.
    for (const char* path : BlockTemplates::kPaths) {
        if (!engine::Templates::Current().Has(path)) engine::Log::Error(std::string(kWho) + "no template \"" + path + "\"");
        blockTemplates.emplace_back(path);
    }
}

void MapManager::OnDestroy() { End(); }

void MapManager::End() {
    blockTemplates.clear();
    itemSprites.clear();
}

// ---------------------------------------------------------------- preparation

const FloorDef* MapManager::CurrentFloor() const { return data ? data->FloorAt(floorIndex) : nullptr; }

int MapManager::mapsize_y() const { return player ? static_cast<int>(player->GetMapdata().size()) : 0; }

int MapManager::mapsize_x() const {
    if (!player || player->GetMapdata().empty()) return 0;
    return static_cast<int>(player->GetMapdata().front().size());
}

void MapManager::Prapare() {
    if (!player || !data) {
        engine::Log::Error(std::string(kWho) + "no player state or master data: no floor is prepared");
        return;
    }
    // CurrentFloor, BuildWalls and SetObjectOne work from this copy, so it is refreshed before any
    // of them runs.
    floorIndex = player->GetNowFloor();
    if (!player->IsHome() && !CurrentFloor()) {
        // The save reader sends a floor past this version home; a floor table shorter than
        // the version's floors cannot be walked either.
        engine::Log::Error(std::string(kWho) + "floor " + std::to_string(floorIndex) +
                           " has no row in the floor table: the party returns home");
        player->GetDataPD().SetNowFloor(DATA_PINDUNGEON::kHomeFloor);
        floorIndex = DATA_PINDUNGEON::kHomeFloor;
    }

    // The party is placed before the minimap is built, so the chips show it where it stands.
    if (player->IsHome()) {
        FloorGeneration::PlaceAtHomeStart(*player);
        BuildHomeMap();
    } else if (data->DungeonCreateFlag || player->IsFreshFloorPending()) {
        NewFloor();
    } else if (FloorGeneration::RebuildSavedFloor(*player, *CurrentFloor())) {
        BuildView();
    } else {
        NewFloor();
    }
    data->DungeonCreateFlag = false;
}

// GenerateDungeonMap also makes a grid and a view, but neither places the party nor stores the
// floor. Here both happen once the grid exists, since the start cell is chosen on it, and before
// the view is built.
void MapManager::NewFloor() {
    GenerateGrid();
    FloorGeneration::PlaceAtNewFloorStart(*player, engine::Random::Rules());
    player->StoreNewFloor();
    BuildView();
}

void MapManager::BuildView() {
    BuildWalls();
    CreateMiniMap();
}

// The camera values overwrite the dungeon ones that FloorView::Build set, and nothing in this
// class sets those again. Fog and background share one colour, so distant walls fade into the
// backdrop. Without a camera the map is still built.
void MapManager::BuildHomeMap() {
    if (!player) return;
    FloorGeneration::BuildHomeMap(*player);
    if (engine::Camera* camera = mainCamera.Get()) {
        camera->fog = true;
        camera->fogDensity = kHomeFogDensity;
        camera->fogColor = camera->background = kHomeFogColor;
        camera->farClip = kHomeFarClip;
    }
    BuildView();
}

void MapManager::GenerateDungeonMap() {
    if (GenerateGrid()) BuildView();
}

bool MapManager::GenerateGrid() {
    const FloorDef* floor = CurrentFloor();
    if (!player || !floor) return false;
    layout = FloorGeneration::GenerateDungeonMap(*player, *floor, MasterDataTables::IsBossFloor(floorIndex),
                                                 engine::Random::Rules());
    return true;
}

void MapManager::SetRoomShape() {
    if (player) FloorGeneration::SetRoomShape(player->GetMapdata());
}

void MapManager::SetFieldObject() {
    const FloorDef* floor = CurrentFloor();
    if (!player || !floor) return;
    FloorGeneration::SetFieldObject(*player, *floor, MasterDataTables::IsBossFloor(floorIndex),
                                    engine::Random::Rules());
}

// A sign needs a floor block to hang on. With show set before BuildWalls has run, the items are
// placed without signs, and BuildWalls adds them later.
void MapManager::ItemSetOnMap(int count, bool show) {
    if (!player) return;
    // Without a floor row (at home) the items are of the lowest rarity.
    const FloorDef* floor = CurrentFloor();
    const int maxRarity = floor ? floor->GetMaxRarity() : 0;
    const std::vector<CellPos> placed =
        FloorGeneration::ItemSetOnMap(*player, count, maxRarity, engine::Random::Rules());
    if (!show) return;
    PlayerState::Grid& grid = player->GetMapdata();
    for (const CellPos& p : placed) SetObjectOne(grid[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)]);
}

// ---------------------------------------------------------------- 3D floor and signs

std::pair<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>> MapManager::BandMaterials(
    int floor) const {
    if (floor == DATA_PINDUNGEON::kHomeFloor) return {mt_wall_home, mt_wall_home};
    // Each pair is floor first, wall second. Floor 4 still gets the stone pair, floor 5 the second
    // pair, and floor 15 an empty pair, on which BuildWalls skips SetMaterials.
    if (floor >= 0 && floor <= 4) return {mt_floor_stone, mt_wall_stone};
    if (floor >= 5 && floor <= 9) return {mt_floor_second, mt_wall_second};
    if (floor >= 10 && floor <= 14) return {mt_floor_third, mt_wall_third};
    return {};
}

engine::SceneObject* MapManager::FreshChild(engine::Ref<engine::SceneObject>& slot, const char* name) {
    if (engine::SceneObject* old = slot.Get()) old->Destroy();
    engine::SceneObject& child = Object().CreateChild(name);
    slot = &child;
    return &child;
}

void MapManager::BuildWalls() {
    if (!player) return;
    if (const auto [floor, wall] = BandMaterials(floorIndex); floor && wall) BlockTemplates::SetMaterials(floor, wall);
    // The loop below indexes the list with 0 and with wall shapes, so it must be complete; after
    // End it is empty and the build stops here.
    if (blockTemplates.size() != BlockTemplates::kPaths.size()) {
        engine::Log::Error(std::string(kWho) + "the block templates are not loaded: no floor is built");
        return;
    }
    PlayerState::Grid& grid = player->GetMapdata();
    engine::SceneObject* root = FreshChild(blocks_, "Floor");
    engine::Templates& templates = engine::Templates::Current();
    engine::SceneManager::Batch batch(Scenes());
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            MapCell& cell = grid[r][c];
            // The old blocks and signs went with the old floor.
            cell.SetFloorObject(nullptr);
            cell.SetSignObject(nullptr);
            // The handles are cleared for closed cells too, so SetObjectOne finds no block there
            // and makes no sign.
            if (!cell.isOpen) continue;
            // Columns run along +x and rows along -z: row 3, column 2 lies two cell sizes along x
            // and three along -z.
            const glm::vec3 at{BlockTemplates::kCellSize * static_cast<float>(c), 0.0f,
                               -BlockTemplates::kCellSize * static_cast<float>(r)};
            engine::SceneObject* block = templates.Instantiate(blockTemplates[0], *root, at, none);
            if (!block) continue;
            cell.SetFloorObject(block);
            const int shape = cell.GetWallShape();
            // Shape 0 is the plain block already placed, so it needs no second piece. A shape
            // outside 1 to kShapes - 1 also leaves the cell with the block alone.
            if (shape > 0 && shape < BlockTemplates::kShapes)
                templates.Instantiate(blockTemplates[static_cast<std::size_t>(shape)], *block, at,
                                      BlockTemplates::QuarterTurns(cell.GetWallRotation()));
            // The block's handle must already be on the cell, because SetObjectOne hangs the sign
            // under it.
            SetObjectOne(cell);
        }
    }
}

// Items have no fixed sprite: they leave the switch and take the picture at their category's
// index, so an item of category 2 gets itemSprites[2].
std::shared_ptr<engine::Sprite> MapManager::SignSprite(const MapCell& cell) const {
    switch (cell.kind) {
        case CellKind::NONE: return nullptr;
        case CellKind::STEP: return sp_sign_step;
        case CellKind::BOX: return sp_sign_box;
        case CellKind::ITEM: break;
        case CellKind::BANK: return sp_sign_bank;
        case CellKind::GOTODUNGEON: return sp_sign_dungeon;
        case CellKind::WAREHOUSE: return sp_sign_warehouse;
        case CellKind::MEMBERCHANGE: return sp_sign_memberchange;
        case CellKind::FORGE: return sp_sign_forge;
        case CellKind::SHOP: return sp_sign_shop;
        case CellKind::VEKKEL: return sp_sign_vekkel;
        case CellKind::TELEPORTER: return sp_sign_teleporter;
        case CellKind::BOSS: return sp_sign_boss;
        case CellKind::EXIT: return sp_sign_exit;
        default: return nullptr;
    }
    const ItemDef* def = GameDataLookup::Current().GetIBD(cell.item.GetId());
    if (!def) {
        engine::Log::Warning(std::string(kWho) + "the item \"" + cell.item.GetId() + "\" at " + At(cell) +
                             " names no item: no sign");
        return nullptr;
    }
    const auto category = static_cast<std::size_t>(def->GetCategory());
    // A negative category becomes a huge unsigned number in the cast, so this one test catches
    // both ends of the range.
    if (category >= itemSprites.size()) {
        engine::Log::Warning(std::string(kWho) + "no item sign for the category of \"" + cell.item.GetId() + "\"");
        return nullptr;
    }
    return itemSprites[category];
}

void MapManager::SetObjectOne(MapCell& cell) {
    if (cell.kind == CellKind::NONE) return;
    // The old sign goes before the new sprite is looked up, so a cell whose lookup fails ends with
    // no sign rather than an outdated one.
    if (engine::SceneObject* old = cell.GetSignObject().Get()) old->Destroy();
    cell.SetSignObject(nullptr);
    engine::SceneObject* floor = cell.GetFloorObject().Get();
    if (!floor) return;  // a closed cell, or a floor not built yet
    std::shared_ptr<engine::Sprite> sprite = SignSprite(cell);
    if (!sprite) return;
    engine::SceneManager::Batch batch(Scenes());
    engine::SceneObject* sign = engine::Templates::Current().InstantiateLocal(obj_sign, *floor, {0.0f, 1.0f, 0.0f});
    if (!sign) return;
    if (auto* renderer = sign->GetComponent<engine::SpriteRenderer>()) renderer->sprite = std::move(sprite);
    sign->AddComponent<FiledObjectsScript>().atHome = floorIndex == DATA_PINDUNGEON::kHomeFloor;
    cell.SetSignObject(sign);
}

// ---------------------------------------------------------------- minimap

void MapManager::CreateMiniMap() {
    for (auto& row : img_minimaps)
        for (auto& chip : row)
            if (engine::Image* image = chip.Get()) image->Object().Destroy();
    img_minimaps.clear();
    engine::SceneObject* sheet = MapSheet.Get();
    if (!sheet) {
        engine::Log::Error(std::string(kWho) + "no minimap sheet");
        return;
    }
    // A grid of 15 rows and 20 columns gives a sheet 200 wide and 150 high. The chip of row 2,
    // column 3 is put at (30, -20), as y falls with each row.
    const int rows = mapsize_y(), columns = mapsize_x();
    // The sheet spans the chips, which hang from its top-left corner.
    if (auto* rect = sheet->GetComponent<engine::RectTransform>())
        rect->SetSize({kChipPitch * static_cast<float>(columns), kChipPitch * static_cast<float>(rows)});
    engine::Templates& templates = engine::Templates::Current();
    engine::SceneManager::Batch batch(Scenes());
    img_minimaps.resize(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        auto& row = img_minimaps[static_cast<std::size_t>(r)];
        row.resize(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            engine::SceneObject* chip = templates.InstantiateLocal(
                mapchip, *sheet, {kChipPitch * static_cast<float>(c), -kChipPitch * static_cast<float>(r), 0.0f});
            // A chip that could not be made leaves an empty reference, so the others keep their
            // row and column indices; UpdateMap skips the gap.
            if (!chip) continue;
            if (auto* rect = chip->GetComponent<engine::RectTransform>()) {
                rect->SetAnchor({0.0f, 1.0f});
                rect->SetPivot({0.0f, 1.0f});
            }
            row[static_cast<std::size_t>(c)] = chip->GetComponent<engine::Image>();
        }
    }
    UpdateMap();
}

void MapManager::UpdateMap() {
    if (!player) return;
    const PlayerState::Grid& grid = player->GetMapdata();
    const int py = player->GetDataPD().GetPy(), px = player->GetDataPD().GetPx();
    for (std::size_t r = 0; r < img_minimaps.size(); ++r) {
        for (std::size_t c = 0; c < img_minimaps[r].size(); ++c) {
            engine::Image* image = img_minimaps[r][c].Get();
            if (!image) continue;
            // A chip with no cell behind it, as when the grid has shrunk since CreateMiniMap, gets
            // the default ChipLook, which is hidden.
            const bool known = r < grid.size() && c < grid[r].size();
            const ChipLook look =
                known ? MiniMapChip::Look(grid[r][c], static_cast<int>(r) == py && static_cast<int>(c) == px)
                      : ChipLook{};
            engine::SceneObject& chip = image->Object();
            // SetActive is called only on a change, and a hidden chip keeps its old colour until
            // it is shown again.
            if (chip.ActiveSelf() != look.shown) chip.SetActive(look.shown);
            if (look.shown) image->color = look.color;
        }
    }
}

// Revealing leaves isVisited alone, so empty cells come up blue where visited and green elsewhere.
// After hiding and revealing again they are green, except under the party.
void MapManager::MiniMapOpen(bool on) {
    if (!player) return;
    for (auto& row : player->GetMapdata())
        for (MapCell& cell : row) {
            if (!cell.isOpen) continue;
            cell.isRevealed = on;
            if (!on) cell.isVisited = false;
        }
    UpdateMap();
}

void MapManager::minimap_OnOff(bool on) {
    if (engine::SceneObject* sheet = MapSheet.Get()) sheet->SetActive(on);
}
