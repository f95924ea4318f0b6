/*
 * Turns grid positions and facings into world positions and per-frame motion of the camera rig.
 * Nothing is remembered between calls: the rig's own transform holds the progress, so the caller
 * repeats TurnFrame or MoveFrame with the same goal until it returns true.
 */
#include "dungeon/walking/WalkGeometry.h"

#include "dungeon/map/BlockTemplates.h"
#include "dungeon/map/FloorView.h"
#include "engine/core/Transform.h"

// Columns grow along x and rows along negative z, so north, one row less, is towards positive z.
glm::vec3 WalkGeometry::CellPosition(int row, int column) {
    return {BlockTemplates::kCellSize * static_cast<float>(column), FloorView::kEyeHeight,
            -BlockTemplates::kCellSize * static_cast<float>(row)};
}

std::optional<CellPos> WalkGeometry::Ahead(const std::vector<std::vector<MapCell>>& grid, int row, int column,
                                           int facing) {
    const int rows = static_cast<int>(grid.size());
    // The row is checked before its length is read; an empty grid ends here too.
    if (row < 0 || row >= rows) return std::nullopt;
    const int columns = static_cast<int>(grid[static_cast<std::size_t>(row)].size());
    CellPos next{row, column};
    switch (facing) {
        case 0: next.col -= 1; break;
        case 1: next.row -= 1; break;
        case 2: next.col += 1; break;
        case 3: next.row += 1; break;
        default: return std::nullopt;
    }
    if (next.row < 0 || next.row >= rows || next.col < 0 || next.col >= columns) return std::nullopt;
    const auto& line = grid[static_cast<std::size_t>(next.row)];
    // Rows may differ in length, so the target row's own size is checked before indexing.
    if (next.col >= static_cast<int>(line.size()) || !line[static_cast<std::size_t>(next.col)].isOpen)
        return std::nullopt;
    return next;
}

bool WalkGeometry::TurnFrame(engine::Transform& rig, int facing, float frameSeconds) {
    const glm::quat target = engine::Transform::FromEuler({FacingYaw(facing), 0.0f, 0.0f});
    const float step = kTurnDegreesPerSecond * frameSeconds;
    // At 1/60 second a step is about 8.33 degrees: ten frames leave 6.67 of a quarter turn, and
    // the eleventh snaps.
    if (engine::Transform::AngleBetween(rig.LocalRotation(), target) <= step) {
        rig.SetLocalRotation(target);
        return true;
    }
    rig.SetLocalRotation(engine::Transform::RotateTowards(rig.LocalRotation(), target, step));
    return false;
}

bool WalkGeometry::MoveFrame(engine::Transform& rig, const glm::vec3& target, float frameSeconds) {
    // A thousandth of a unit absorbs the rounding of fifteen float steps of 2/15.
    constexpr float kSlack = 1e-3f;
    const float step = kMoveUnitsPerSecond * frameSeconds;
    if (glm::length(target - rig.LocalPosition()) <= step + kSlack) {
        rig.SetLocalPosition(target);
        return true;
    }
    rig.SetLocalPosition(engine::Transform::MoveTowards(rig.LocalPosition(), target, step));
    return false;
}
