// What a pointer handler is told: where the press is, in canvas units.
#pragma once
#include <glm/vec2.hpp>

namespace engine {

struct PointerEvent {
    glm::vec2 position{0.0f};
};

}  // namespace engine
