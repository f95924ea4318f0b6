/*
 * Passes most of a component's requests on to the scene manager that runs it, reached through the
 * object's scene, so routines, queued calls and the clock live there while the component keeps its
 * flags and its table of defined calls. The path starts at object_, so these methods need a
 * component already attached to an object.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }

SceneManager& Component::Scenes() const { return object_->OwnerScene().Manager(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Runs after the flag has changed, since RefreshLive compares the new state with live_ to
    // choose between OnEnable, OnDisable and nothing.
    Scenes().RefreshLive(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_->ActiveInHierarchy() && !destroying_ && !object_->IsDestroying();
}

void Component::Destroy() { Scenes().MarkDestroy(*this); }

Ref<Routine> Component::StartRoutine(std::unique_ptr<Routine> routine) {
    if (!routine) return nullptr;
    return Scenes().AddRoutine(*this, std::move(routine));
}

Ref<Routine> Component::StartRoutine(std::function<bool()> step) {
    return StartRoutine(std::make_unique<FunctionRoutine>(std::move(step)));
}

void Component::StopRoutine(const Ref<Routine>& routine) {
    // An ended routine reads as null here and must not be passed on, because the manager takes
    // null to mean every routine of this component.
    if (Routine* r = routine.Get()) Scenes().StopRoutine(*this, r);
}

void Component::StopAllRoutines() { Scenes().StopRoutine(*this, nullptr); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
    Scenes().AddCall(*this, name, delaySeconds, std::move(call));
}

void Component::Invoke(const std::string& name, float delaySeconds) {
    auto it = calls_.find(name);
    if (it == calls_.end()) {
        Log::Error("no call named " + name + " on " + object_->Path());
        return;
    }
    // The stored call is copied, so the definition can be invoked again.
    Scenes().AddCall(*this, name, delaySeconds, it->second);
}

void Component::DefineCall(const std::string& name, std::function<void()> call) { calls_[name] = std::move(call); }

void Component::CancelInvoke(const std::string& name) { Scenes().CancelCalls(*this, &name); }

void Component::CancelInvoke() { Scenes().CancelCalls(*this, nullptr); }

bool Component::IsInvoking(const std::string& name) const { return Scenes().HasCall(*this, name); }

float Component::DeltaTime() const { return Scenes().GetClock().DeltaTime(); }

double Component::Time() const { return Scenes().GetClock().Time(); }

std::int64_t Component::FrameCount() const { return Scenes().GetClock().FrameCount(); }

}  // namespace engine
