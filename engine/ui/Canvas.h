// The root of an interface tree: the reference canvas, scaled by the back end to the
// picture area of the window. Canvases draw over the 3D view in ascending sort order (equal
// orders in the order they are found), and inside a canvas in tree order: later siblings
// and children on top.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    // The size of the reference canvas in canvas units, which every interface is laid out
    // in and every back end scales to its picture; the one place that names it.
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 540.0f;

    int sortOrder = 0;
};

}  // namespace engine
