// Base of every behaviour attached to a scene object. The engine calls the hooks in this
// order: OnCreate once (when the object is first active in a loaded scene), OnEnable, OnStart
// once (after every creation step of the scene, before the first per-frame step), then
// OnUpdate every frame while the component is enabled and its object active in the
// hierarchy; OnDisable and OnDestroy at the end. Components of a lower ExecutionOrder run
// each step before those of a higher one; equal orders run in creation order.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class SceneManager;
class Transform;

class Component : public Trackable {
public:
    ~Component() override;

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    SceneManager& Scenes() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return created_; }
    bool IsStarted() const { return started_; }

    // Destroys this component (not its object) at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }

    template <class T> T* GetComponent() const;
    template <class T, class... Args> T& AddComponent(Args&&... args) const;

    // Step-wise routines owned by this component. The first step runs at once; the routine
    // is then resumed once per frame, from the next frame on. The Ref reads as none once the
    // routine has ended.
    Ref<Routine> StartRoutine(std::unique_ptr<Routine> routine);
    Ref<Routine> StartRoutine(std::function<bool()> step);
    void StopRoutine(const Ref<Routine>& routine);
    void StopAllRoutines();

    // Delayed calls by name: `call` runs once after `delaySeconds` of game time (in the
    // frame whose time reaches it), unless cancelled or the component is destroyed first.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
    // Same, for a call defined beforehand under that name with DefineCall.
    void Invoke(const std::string& name, float delaySeconds);
    void DefineCall(const std::string& name, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // The clock of the scene manager running this component.
    float DeltaTime() const;
    double Time() const;
    std::int64_t FrameCount() const;

    int Order() const { return order_; }

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The execution order of this component type (lower first); read once when added.
    virtual int ExecutionOrder() const { return 0; }

private:
    friend class SceneObject;
    friend class SceneManager;

    SceneObject* object_ = nullptr;
    int order_ = 0;
    std::uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool destroying_ = false;
    bool dead_ = false;  // its destroy steps have run; about to be deleted
    bool pendingStart_ = false;
    std::map<std::string, std::function<void()>> calls_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"
