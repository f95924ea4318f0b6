/*
 * Works out the centred viewport from the ratio of the screen's shape to the picture's, and hands
 * it to the camera on the same object.
 */
#include "core/services/CameraAspect.h"

#include "engine/core/Backend.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

engine::ViewportRect CameraAspect::ViewportFor(float screenWidth, float screenHeight, float w, float h) {
    // A size of zero or less would break the divisions below, so it gets a default rectangle.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f || w <= 0.0f || h <= 0.0f) return {};
    // For a 16:9 picture, a 4:3 screen gives r = 0.75 and {0, 0.125, 1, 0.75}; a 32:9 screen gives
    // r = 2 and {0.25, 0, 0.5, 1}.
    const float r = (screenWidth / screenHeight) / (w / h);
    if (r < 1.0f) return {0.0f, (1.0f - r) / 2.0f, 1.0f, r};
    return {(1.0f - 1.0f / r) / 2.0f, 0.0f, 1.0f / r, 1.0f};
}

engine::ViewportRect CameraAspect::ComputeViewportRect(float w, float h) const {
    const engine::Backend* backend = engine::Backend::Active();
    // Without a back end the screen is taken to be the reference 16:9 picture.
    const float width = backend ? static_cast<float>(backend->ScreenWidth()) : 16.0f;
    const float height = backend ? static_cast<float>(backend->ScreenHeight()) : 9.0f;
    return ViewportFor(width, height, w, h);
}

void CameraAspect::OnCreate() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("CameraAspect: " + Object().Path() + " has no camera");
        return;
    }
    camera->viewport = ComputeViewportRect(x_aspect, y_aspect);
}
