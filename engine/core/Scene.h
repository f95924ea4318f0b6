// A scene: a named set of root scene objects, built by the builder registered under its
// name. The scene manager owns the loaded scenes and runs their components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class SceneManager;

class Scene {
public:
    Scene(SceneManager& manager, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    SceneManager& Manager() const { return manager_; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    std::size_t RootCount() const { return roots_.size(); }
    SceneObject& RootAt(std::size_t index) const { return *roots_[index]; }
    std::vector<SceneObject*> Roots() const;
    // An object by a path of names from a root ("Canvas/Menu/BtnOk"), or nullptr.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class SceneManager;

    std::unique_ptr<SceneObject> Detach(SceneObject& root);
    void Adopt(std::unique_ptr<SceneObject> root);

    SceneManager& manager_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
