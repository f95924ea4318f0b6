/*
 * Keeps a map from resource path to builder function and makes object trees from it. The
 * instantiate calls differ only in a small callback that places the root, in world or in local
 * space. They all end in Build, which looks the path up, creates and places the root, then lets
 * the builder fill it. One registry serves every caller of Current, so a path has to be registered
 * before it is instantiated.
 */
#include "engine/res/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

Templates& Templates::Current() {
    static Templates templates;
    return templates;
}

// Registering a path again replaces its earlier builder.
void Templates::Register(const std::string& path, Builder builder) { builders_[path] = std::move(builder); }

bool Templates::Has(const std::string& path) const { return builders_.count(path) != 0; }

SceneObject* Templates::Build(const std::string& path, Scene& scene, SceneObject* parent,
                              const std::function<void(SceneObject&)>& place) {
    auto it = builders_.find(path);
    if (it == builders_.end()) {
        Log::Error("templates: no template \"" + path + "\"");
        return nullptr;
    }
    // "prefab/Crate" names the root "Crate"; a path without a slash is used whole.
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Lives until the return, so it spans creating, placing and filling the tree.
    SceneManager::Batch batch(scene.Manager());
    SceneObject& root = scene.CreateObject(name, parent);
    // Comes before the builder, which therefore finds the root already in place.
    place(root);
    it->second(root);
    return &root;
}

SceneObject* Templates::Instantiate(const std::string& path, Scene& scene, SceneObject* parent,
                                    const glm::vec3& position, const glm::quat& rotation) {
    return Build(path, scene, parent, [&](SceneObject& root) {
        root.GetTransform().SetPosition(position);
        root.GetTransform().SetRotation(rotation);
    });
}

SceneObject* Templates::Instantiate(const std::string& path, SceneObject& parent, const glm::vec3& position,
                                    const glm::quat& rotation) {
    return Instantiate(path, parent.OwnerScene(), &parent, position, rotation);
}

SceneObject* Templates::InstantiateLocal(const std::string& path, SceneObject& parent, const glm::vec3& localPosition,
                                         const glm::quat& localRotation) {
    return Build(path, parent.OwnerScene(), &parent, [&](SceneObject& root) {
        root.GetTransform().SetLocalPosition(localPosition);
        root.GetTransform().SetLocalRotation(localRotation);
    });
}

}  // namespace engine
