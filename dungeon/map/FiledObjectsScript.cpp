#include "dungeon/map/FiledObjectsScript.h"

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

float FiledObjectsScript::BobHeight(std::int64_t frame) {
    return 1.2f - 0.1f * std::sin(static_cast<float>(frame) * 0.05f);
}

void FiledObjectsScript::OnStart() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

engine::Camera* FiledObjectsScript::MainCamera() {
    // Looked up once and again only when the camera went away, not every frame per sign.
    if (!camera_) camera_ = Scenes().FindObjectOfType<engine::Camera>();
    return camera_.Get();
}

void FiledObjectsScript::OnUpdate() {
    if (!spriteRenderer) return;
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    engine::Transform& t = GetTransform();
    const glm::vec3 eye = camera->GetTransform().Position();
    const float d = glm::length(t.Position() - eye);
    if (!Shows(d, atHome)) {
        spriteRenderer->SetEnabled(false);
        return;
    }
    spriteRenderer->SetEnabled(true);
    glm::vec3 at = t.Position();
    at.y = BobHeight(FrameCount());
    t.SetPosition(at);
    // Look at the camera at the sign's own height, then turn round: the sprite's face is its
    // back side, so that side now faces the camera.
    t.LookAt({eye.x, at.y, eye.z});
    glm::vec3 local = t.LocalEulerAngles();
    local.x -= 180.0f;
    t.SetLocalEulerAngles(local);
}
