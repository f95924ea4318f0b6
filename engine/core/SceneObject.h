// A scene object: a named node of a scene's tree with an active flag, a transform and
// components. Objects are made by Scene::CreateObject or SceneObject::CreateChild and owned
// by their parent (roots by their scene); Destroy removes one at the end of the frame.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject : public Trackable {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Its own flag, and whether it and all its parents are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    Scene& OwnerScene() const { return *scene_; }
    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    // Moves this object under `parent` (nullptr: a root of its scene). With keepWorld the
    // world position, rotation and scale stay as they were.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const { return *children_[index]; }
    SceneObject& CreateChild(std::string name);
    // Place among the siblings (the parent's children, or the scene's roots). Interface
    // elements draw in tree order, so a later sibling is drawn, and pressed, on top.
    std::size_t SiblingIndex() const;
    // Moves to that place; an index past the end means the last place.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of names relative to this object ("Menu/BtnOk"), or nullptr.
    SceneObject* Find(std::string_view path) const;
    // The names from the root down to this object, joined by "/".
    std::string Path() const;

    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Components of type T on this object and its descendants, depth first, parents before
    // children; with includeInactive false, only those on objects active in the hierarchy.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_[index]; }

    // Destroys this object, its children and their components at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    // Keeps this object's whole tree (its root and everything below) across scene loads.
    void KeepAcrossLoads();

private:
    friend class Scene;
    friend class SceneManager;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void MoveToScene(Scene& scene);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;

    Scene* scene_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (o->destroying_ || (!includeInactive && !o->activeInHierarchy_)) continue;
        for (T* t : o->GetComponents<T>()) found.push_back(t);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T, class... Args>
T& Component::AddComponent(Args&&... args) const {
    return object_->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace engine
