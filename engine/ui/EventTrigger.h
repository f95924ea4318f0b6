// Pointer entries that can be added to an object at run time: pointer-down entries are
// called when a press begins on the object (or on an element below it that no nearer
// handler takes); pointer-up entries when that same press ends, wherever the pointer is
// then (a control held down to keep walking).
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class EventTrigger : public Component {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    void AddPointerDown(Handler handler) { pointerDown_.push_back(std::move(handler)); }
    void PointerDown(const PointerEvent& event);

    void AddPointerUp(Handler handler) { pointerUp_.push_back(std::move(handler)); }
    void PointerUp(const PointerEvent& event);

private:
    void Call(const std::vector<Handler>& entries, const PointerEvent& event);
    std::vector<Handler> pointerDown_;
    std::vector<Handler> pointerUp_;
};

}  // namespace engine
