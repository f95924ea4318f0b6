// The geometry of walking on the floor grid: facings and their view yaws, the cell ahead,
// where a cell stands in the world, and one frame of a quarter turn or of a step.
#pragma once
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/player/MapCell.h"
#include "dungeon/map/CellPos.h"

namespace engine {
class Transform;
}

class WalkGeometry {
public:
    static constexpr float kTurnDegreesPerSecond = 500.0f;
    static constexpr float kMoveUnitsPerSecond = 8.0f;
    // Frames a turn or step may keep the input blocked before it is ended at once.
    static constexpr int kWatchdogFrames = 30;

    // Facings: 0 west, 1 north, 2 east, 3 south.
    static int TurnRight(int facing) { return (facing + 1) % 4; }
    static int TurnLeft(int facing) { return (facing + 3) % 4; }
    // The view yaw of a facing: -90, 0, 90, 180.
    static float FacingYaw(int facing) { return 90.0f * static_cast<float>(facing) - 90.0f; }
    // Where the rig stands in a cell: eye height above the floor block.
    static glm::vec3 CellPosition(int row, int column);
    // The cell ahead of (row, column) in that facing, when it is on the grid and open.
    static std::optional<CellPos> Ahead(const std::vector<std::vector<MapCell>>& grid, int row, int column,
                                        int facing);

    // One frame of a turn towards the facing's yaw; true when it has reached it (the last
    // step snaps onto the yaw, so a turn always ends on the exact facing).
    static bool TurnFrame(engine::Transform& rig, int facing, float frameSeconds);
    // One frame of a step towards the target; true when the rig stands on it.
    static bool MoveFrame(engine::Transform& rig, const glm::vec3& target, float frameSeconds);
};
