// Gathers what a frame shows from the loaded scenes into a draw list: every enabled camera
// with the meshes and sprites of active objects, then what the overlay adds on top: the
// interface (ui/UiTree::AppendDraws), which sits above this folder and is installed by the
// back ends.
#pragma once
#include "engine/render/DrawList.h"

namespace engine {

class SceneManager;

class FrameCollector {
public:
    // Adds the draws over the 3D view to `out.ui`.
    using Overlay = void (*)(const SceneManager& scenes, DrawList& out);

    static void Collect(const SceneManager& scenes, int screenWidth, int screenHeight, DrawList& out);
    // Sets the overlay (nullptr for none) and returns the one set before.
    static Overlay SetOverlay(Overlay overlay);
};

}  // namespace engine
