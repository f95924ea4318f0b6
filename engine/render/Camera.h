// A perspective camera at its object's position and rotation (looking along the object's
// forward axis), drawing into a rectangle of the screen, with a far clip plane and
// exponential fog: a point at distance d keeps exp(-density * d) of its own colour.
#pragma once
#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    // Width over height of the picture; 0 = from the viewport rectangle and the screen.
    float aspect = 0.0f;
    ViewportRect viewport;
    Color background = Color::Black();
    int depth = 0;  // cameras draw in ascending depth
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(int screenWidth, int screenHeight) const;
    float EffectiveAspect(int screenWidth, int screenHeight) const;
};

}  // namespace engine
