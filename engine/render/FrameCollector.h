// Gathers what a frame shows from the loaded scenes into a draw list: every enabled camera
// with the meshes and sprites of active objects, then the interface in drawing order.
#pragma once
#include "engine/render/DrawList.h"

namespace engine {

class SceneManager;

class FrameCollector {
public:
    static void Collect(const SceneManager& scenes, int screenWidth, int screenHeight, DrawList& out);
};

}  // namespace engine
