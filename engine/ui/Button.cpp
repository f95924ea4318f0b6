// Interface buttons.
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // A listener may rebind the button; call the ones bound at the press.
    const auto listeners = listeners_;
    const Ref<Component> self(this);
    for (const auto& l : listeners) {
        if (!self) break;
        if (l) l();
    }
    return true;
}

}  // namespace engine
