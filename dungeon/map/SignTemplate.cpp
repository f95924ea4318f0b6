/*
 * Registers a builder that scales the sign's root evenly on all axes and adds a camera-facing
 * sprite renderer, leaving its picture unset.
 */
#include "dungeon/map/SignTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Templates.h"

void SignTemplate::Register(engine::Templates& templates) {
    templates.Register(kPath, [](engine::SceneObject& root) {
        root.GetTransform().SetLocalScale(glm::vec3(kScale));
        root.AddComponent<engine::SpriteRenderer>().faceCamera = true;
    });
}
