// In-frame delivery of pointer presses.
#include "engine/ui/UiEventSystem.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/UiEvents.h"

namespace engine {

// Finds or makes the component that delivers presses, which on each update sends the queued taps
// in order and then the frame's own pointer edges.
UiEventSystem& UiEventSystem::Ensure(SceneManager& scenes) {
    SceneObject* o = scenes.KeptScene().Find("EventSystem");
    if (o && !o->IsDestroying()) {
        if (auto* es = o->GetComponent<UiEventSystem>()) return *es;
    }
    SceneObject& made = scenes.KeptScene().CreateObject("EventSystem");
    return made.AddComponent<UiEventSystem>();
}

void UiEventSystem::OnUpdate() {
    // The queue is emptied before delivery, so a tap queued by a handler waits for the next
    // update.
    const auto taps = std::move(taps_);
    taps_.clear();
    for (const glm::vec2& p : taps) UiEvents::Tap(Scenes(), p);
    UiEvents::Process(Scenes());
}

}  // namespace engine
