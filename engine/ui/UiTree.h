// Walks the loaded interface in drawing order: canvases by sort order, and in each canvas
// its tree depth first, parents before children, placing every rectangle on the way.
// Drawing uses the list front to back; hit-testing reads it from the top down.
// AppendDraws is the frame's interface over the 3D view (the back ends install it as the
// frame collector's overlay).
#pragma once
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class SceneManager;

struct UiElement {
    Graphic* graphic = nullptr;
    CanvasRect rect;
};

class UiTree {
public:
    // Enabled elements on active objects only.
    static std::vector<UiElement> Collect(const SceneManager& scenes);
    // The draws of the elements that show something, in drawing order, appended to
    // `out.ui`: images and texts in canvas units, scaled as their rectangles are.
    static void AppendDraws(const SceneManager& scenes, DrawList& out);
    // The topmost element at a canvas point that takes presses, or nullptr.
    static Graphic* HitTest(const SceneManager& scenes, glm::vec2 point);
};

}  // namespace engine
