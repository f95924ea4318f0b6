// The floor sign template: a sprite in the 3D view that turns to face the camera, about
// one unit across for a 128-pixel sign picture. The floor view sets its sprite by what lies
// on the cell and places it one unit above the cell's floor.
#pragma once

namespace engine {
class Templates;
}

class SignTemplate {
public:
    static constexpr const char* kPath = "prefab/obj_sign";
    // Scale of the sign's object: a 128-pixel picture at 100 pixels a unit becomes 1 unit.
    static constexpr float kScale = 100.0f / 128.0f;

    static void Register(engine::Templates& templates);
};
