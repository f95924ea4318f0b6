// The five block templates a floor is built from: the floor block (floor and ceiling of one
// 2-unit cell) and the four wall pieces that stand inside it, indexed by wall shape. At
// rotation 0 the one-wall piece walls the west side, the two-wall piece north and south,
// the corner west and north, the dead end west, north and east; each quarter turn moves a
// west wall to the north. Every copy of a template shares its parts' meshes and materials.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class Templates;
}

class BlockTemplates {
public:
    static constexpr float kCellSize = 2.0f;
    static constexpr float kWallHeight = 2.0f;
    static constexpr int kShapes = 5;
    static constexpr std::array<const char*, kShapes> kPaths{
        "prefab/Block_floor", "prefab/Block_wall_1", "prefab/Block_wall_2", "prefab/Block_wall_L",
        "prefab/Block_wall_3"};

    enum class Side { West, North, East, South };

    // One renderer of a template: its object's name, place and mesh, and the material every
    // copy built from then on takes (none: the stone material of its kind).
    struct Part {
        std::string name;
        glm::vec3 position{0.0f};
        float yaw = 0.0f;
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<engine::Material> material;
    };

    // The walled sides of a shape at rotation 0 (none for the floor block or a bad shape).
    static std::vector<Side> WallSides(int shape);
    // The parts of a shape's template; empty for a shape outside 0..4.
    static std::vector<Part>& Parts(int shape);
    // Parts whose object name contains "floor" take `floor`, every other part `wall`.
    static void SetMaterials(const std::shared_ptr<engine::Material>& floor,
                             const std::shared_ptr<engine::Material>& wall);
    // A wall piece's rotation for a number of quarter turns about the vertical.
    static glm::quat QuarterTurns(int turns);

    static void Register(engine::Templates& templates);
};
