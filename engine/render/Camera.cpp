// Perspective cameras.
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = Object().GetTransform();
    const glm::vec3 eye = t.Position();
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

float Camera::EffectiveAspect(int screenWidth, int screenHeight) const {
    if (aspect > 0.0f) return aspect;
    const float w = viewport.width * static_cast<float>(screenWidth);
    const float h = viewport.height * static_cast<float>(screenHeight);
    return h > 0.0f ? w / h : 16.0f / 9.0f;
}

glm::mat4 Camera::ProjectionMatrix(int screenWidth, int screenHeight) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), EffectiveAspect(screenWidth, screenHeight),
                                 nearClip, farClip);
}

}  // namespace engine
