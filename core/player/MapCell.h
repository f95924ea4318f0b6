// One cell of the floor grid: whether it can be walked on, what stands on it, the item lying
// there, the wall piece the 3D view draws, whether the minimap shows it, and a treasure box's
// lock and rarity. The public fields other than the item are stored as the cell's record;
// the item is stored apart, the private fields are rebuilt.
#pragma once
#include "core/player/CellKind.h"
#include "core/player/ItemInstance.h"
#include "core/save/JsonRecord.h"
#include "engine/core/Ref.h"

namespace engine { class SceneObject; }

class MapCell {
public:
    static constexpr int kMaxBoxRarity = 5;
    static constexpr int kFullUnlockRate = 100;

    MapCell() = default;

    // Every field back to a fresh cell's value, with a new empty item.
    void Reset() { *this = MapCell(); }

    bool GetIsBranch() const { return isBranch; }
    void SetIsBranch(bool value) { isBranch = value; }
    bool GetIsLinked() const { return isLinked; }
    void SetIsLinked(bool value) { isLinked = value; }
    int GetWallShape() const { return wallShape; }
    void SetWallShape(int value) { wallShape = value; }
    int GetWallRotation() const { return wallRotation; }
    void SetWallRotation(int value) { wallRotation = value; }
    engine::Ref<engine::SceneObject> GetFloorObject() const { return floorObject; }
    void SetFloorObject(engine::Ref<engine::SceneObject> value) { floorObject = value; }
    engine::Ref<engine::SceneObject> GetSignObject() const { return signObject; }
    void SetSignObject(engine::Ref<engine::SceneObject> value) { signObject = value; }

    bool isOpen = false;
    bool isRevealed = false;
    bool isVisited = false;
    CellKind kind = CellKind::NONE;
    ItemInstance item;
    int x = 0;
    int y = 0;
    bool isLocked = false;
    int boxRarity = 0;
    int unlockRate = kFullUnlockRate;

    JSON_RECORD(MapCell, isOpen, isRevealed, isVisited, kind, x, y, isLocked, boxRarity, unlockRate)

private:
    bool isBranch = false;
    bool isLinked = false;
    int wallShape = 0;
    int wallRotation = 0;
    engine::Ref<engine::SceneObject> floorObject;
    engine::Ref<engine::SceneObject> signObject;
};
