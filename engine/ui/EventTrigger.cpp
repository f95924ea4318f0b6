// Run-time pointer entries.
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::PointerDown(const PointerEvent& event) { Call(pointerDown_, event); }

void EventTrigger::PointerUp(const PointerEvent& event) { Call(pointerUp_, event); }

void EventTrigger::Call(const std::vector<Handler>& entries, const PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    // A handler may add or clear entries; call the ones there at the press.
    const auto handlers = entries;
    const Ref<Component> self(this);
    for (const auto& h : handlers) {
        if (!self) break;
        if (h) h(event);
    }
}

}  // namespace engine
