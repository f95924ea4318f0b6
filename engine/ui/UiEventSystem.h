// Delivers pointer presses to the interface inside the frame, as the first per-frame step,
// so that whatever a handler does (a scene change, destroying its own window) happens as
// it would in any other per-frame step. The back ends make one on demand, kept across
// scene loads; taps can be queued for the next frame (the test driver's presses).
#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class SceneManager;

class UiEventSystem : public Component {
public:
    static constexpr int kExecutionOrder = -1000000;

    // The event system of the manager, made when there is none yet.
    static UiEventSystem& Ensure(SceneManager& scenes);
    // A tap (press and release) at a canvas point, delivered in the next frame's step.
    void QueueTap(glm::vec2 point) { taps_.push_back(point); }

protected:
    int ExecutionOrder() const override { return kExecutionOrder; }
    void OnUpdate() override;

private:
    std::vector<glm::vec2> taps_;
};

}  // namespace engine
