// The behaviour of a floor sign: shown only while the main camera is near (14 units at home,
// 5 on a dungeon floor) but not on top of it (within 1 unit, the party's own cell), bobbing
// gently about 1.2 units above the floor and turned with its face to the camera.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

class FiledObjectsScript : public engine::Component {
public:
    static constexpr float kHomeRange = 14.0f;
    static constexpr float kFloorRange = 5.0f;
    static constexpr float kNearest = 1.0f;

    // Set by the floor view when it builds the sign.
    bool atHome = false;
    engine::SpriteRenderer* spriteRenderer = nullptr;

    static float Range(bool home) { return home ? kHomeRange : kFloorRange; }
    // Whether a sign at that distance from the camera shows.
    static bool Shows(float distance, bool home) { return distance >= kNearest && distance <= Range(home); }
    // The sign's height above the floor in a frame.
    static float BobHeight(std::int64_t frame);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Camera* MainCamera();

    engine::Ref<engine::Camera> camera_;
};
