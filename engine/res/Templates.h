// Templates: functions that build an object tree, registered under a resource path
// ("prefab/Crate") and instantiated at a position and rotation under a parent.
#pragma once
#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Scene;
class SceneObject;

class Templates {
public:
    // Fills the root object (already named after the template) with children and components.
    using Builder = std::function<void(SceneObject& root)>;

    static Templates& Current();

    void Register(const std::string& path, Builder builder);
    bool Has(const std::string& path) const;

    // Builds a copy under `parent` (a root of `scene` when parent is nullptr) at a world
    // position and rotation. Its creation steps run once the whole tree is built. An
    // unknown path is logged and gives nullptr.
    SceneObject* Instantiate(const std::string& path, Scene& scene, SceneObject* parent,
                             const glm::vec3& position, const glm::quat& rotation);
    SceneObject* Instantiate(const std::string& path, SceneObject& parent, const glm::vec3& position,
                             const glm::quat& rotation);
    // Builds a copy under `parent` at a position and rotation in the parent's own space (an
    // interface row at its place in a list), set before its creation steps run.
    SceneObject* InstantiateLocal(const std::string& path, SceneObject& parent, const glm::vec3& localPosition,
                                  const glm::quat& localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

private:
    SceneObject* Build(const std::string& path, Scene& scene, SceneObject* parent,
                       const std::function<void(SceneObject&)>& place);
    std::map<std::string, Builder> builders_;
};

}  // namespace engine
