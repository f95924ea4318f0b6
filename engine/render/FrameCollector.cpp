// Building a frame's draw list from the scenes.
#include "engine/render/FrameCollector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
FrameCollector::Overlay g_overlay = nullptr;
}  // namespace

FrameCollector::Overlay FrameCollector::SetOverlay(Overlay overlay) { return std::exchange(g_overlay, overlay); }

void FrameCollector::Collect(const SceneManager& scenes, int screenWidth, int screenHeight, DrawList& out) {
    out.Clear();
    std::vector<Camera*> cameras;
    for (Camera* c : scenes.FindObjectsOfType<Camera>())
        if (c->IsEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    if (!cameras.empty()) {
        std::vector<MeshDraw> meshes;
        for (MeshRenderer* r : scenes.FindObjectsOfType<MeshRenderer>()) {
            if (!r->IsEnabled() || !r->mesh) continue;
            meshes.push_back({r->mesh.get(), r->material.get(), r->Object().GetTransform().LocalToWorld()});
        }
        std::vector<SpriteRenderer*> sprites;
        for (SpriteRenderer* s : scenes.FindObjectsOfType<SpriteRenderer>())
            if (s->IsEnabled() && s->sprite) sprites.push_back(s);

        for (std::size_t i = 0; i < cameras.size(); ++i) {
            const Camera* c = cameras[i];
            CameraView v;
            v.view = c->ViewMatrix();
            v.projection = c->ProjectionMatrix(screenWidth, screenHeight);
            v.viewport = c->viewport;
            v.clearColor = c->background;
            v.fog = c->fog;
            v.fogColor = c->fogColor;
            v.fogDensity = c->fogDensity;
            // Every camera sees the same meshes; the last one takes the gathered list itself.
            if (i + 1 < cameras.size()) v.meshes = meshes;
            else v.meshes = std::move(meshes);
            const glm::vec3 eye = c->Object().GetTransform().Position();
            for (SpriteRenderer* s : sprites) {
                const Sprite& sp = *s->sprite;
                const float ppu = sp.pixelsPerUnit > 0.0f ? sp.pixelsPerUnit : 100.0f;
                const glm::vec3 size{static_cast<float>(sp.rect.width) / ppu, static_cast<float>(sp.rect.height) / ppu, 1.0f};
                const Transform& t = s->Object().GetTransform();
                glm::mat4 m = t.LocalToWorld();
                if (s->faceCamera) {
                    // Keep position and scale, turn the quad about the vertical to the camera.
                    const glm::vec3 pos = t.Position();
                    const glm::vec3 toCam = eye - pos;
                    const float yaw = std::atan2(-toCam.x, -toCam.z);  // the face (-z side) to the camera
                    const glm::vec3 scale{glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
                    m = glm::translate(glm::mat4(1.0f), pos) * glm::rotate(glm::mat4(1.0f), yaw, {0, 1, 0}) *
                        glm::scale(glm::mat4(1.0f), scale);
                }
                v.sprites.push_back({&sp, s->color, m * glm::scale(glm::mat4(1.0f), size)});
            }
            out.cameras.push_back(std::move(v));
        }
    }

    if (g_overlay) g_overlay(scenes, out);
}

}  // namespace engine
