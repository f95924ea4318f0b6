// Run-time pointer-down entries.
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::PointerDown(const PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    const auto handlers = pointerDown_;
    const Ref<Component> self(this);
    for (const auto& h : handlers) {
        if (!self) break;
        if (h) h(event);
    }
}

}  // namespace engine
