/*
 * Keeps the tree of named nodes consistent while nodes are switched, reordered, moved and looked
 * up. Ownership runs downward through unique_ptr lists, while the parent and scene pointers are
 * plain back links, so each move has to update both sides. The effective active flag is cached per
 * node and pushed down the subtree whenever a node's own flag or its parent changes. The scene
 * manager is told only after that, so its hook sees the finished state.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {
SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Children first, then components, so nothing outlives what it hangs on.
    children_.clear();
    components_.clear();
}

// Under an inactive parent, SetActive(true) changes only the own flag: activeInHierarchy_ stays
// false until the parent is active too.
void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    scene_->Manager().OnHierarchyChanged(*this);
}

void SceneObject::RefreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& child : children_) child->RefreshActive(activeInHierarchy_);
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(*scene_, std::move(name));
    child->parent_ = this;
    // The child copies both states because no refresh runs here; a child made under a dying object
    // is thus skipped by component searches as well.
    child->activeInHierarchy_ = activeInHierarchy_;
    child->destroying_ = destroying_;
    children_.push_back(std::move(child));
    return *children_.back();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

// Among A B C D, moving D to 1 rotates the range 1 to 3 and gives A D B C; moving A to 2 gives B C
// A D.
void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    const std::size_t from = SiblingIndex();
    // SiblingIndex returns the list's size when the object isn't in it.
    if (from >= siblings.size()) return;
    const std::size_t to = std::min(index, siblings.size() - 1);
    // Rotating keeps every other sibling in its order.
    if (to < from) std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    else if (to > from) std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(Siblings().size()); }

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("scene: cannot put " + Path() + " below its own descendant");
            return;
        }
    }
    const glm::vec3 worldPosition = transform_.Position();
    const glm::quat worldRotation = transform_.Rotation();

    // The list must be fetched before parent_ or scene_ changes, since Siblings picks it from
    // those two.
    auto& siblings = Siblings();
    const auto it = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = parent;
    if (parent) {
        if (parent->scene_ != scene_) MoveToScene(*parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        scene_->Adopt(std::move(self));
    }
    if (keepWorld) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
    }
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    scene_->Manager().OnHierarchyChanged(*this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& c : children_) {
        if (c->name_ != first) continue;
        if (slash == std::string_view::npos) return c.get();
        // Names may repeat among siblings, so a failed branch falls through to the next child of
        // that name.
        if (SceneObject* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before the manager's hook, because a component reaches its siblings through object_.
    c.object_ = this;
    components_.push_back(std::move(component));
    scene_->Manager().OnComponentAdded(c);
}

void SceneObject::Destroy() { scene_->Manager().MarkDestroy(*this); }

void SceneObject::KeepAcrossLoads() {
    SceneObject& root = Root();
    Scene& kept = scene_->Manager().KeptScene();
    // Makes repeated calls harmless.
    if (root.scene_ == &kept) return;
    auto owned = root.scene_->Detach(root);
    if (!owned) return;
    root.MoveToScene(kept);
    kept.Adopt(std::move(owned));
}

void SceneObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->MoveToScene(scene);
}

}  // namespace engine
