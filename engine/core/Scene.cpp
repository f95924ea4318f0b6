/*
 * Owns the root objects of a scene and resolves paths from them. Objects below a root belong to
 * their parents, so creating with a parent and searching deeper are both handed to SceneObject.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(SceneManager& manager, std::string name) : manager_(manager), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    roots_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    return *roots_.back();
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& r : roots_) roots.push_back(r.get());
    return roots;
}

// For "Canvas/Menu", "Canvas" is matched against the roots and "Menu" is looked up below the
// match. Roots may share a name: if the rest is not found under one, the next is tried.
SceneObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->Name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<SceneObject> Scene::Detach(SceneObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    // Ownership is taken out first; erasing the slot while it still held the object would delete
    // it.
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<SceneObject> root) { roots_.push_back(std::move(root)); }

}  // namespace engine
