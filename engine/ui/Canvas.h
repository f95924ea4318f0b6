// The root of an interface tree: the 960 x 540 reference canvas, scaled by the back end to
// the 16:9 picture area. Canvases draw over the 3D view in ascending sort order (equal
// orders in the order they are found), and inside a canvas in tree order: later siblings
// and children on top.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;

    int sortOrder = 0;
};

}  // namespace engine
