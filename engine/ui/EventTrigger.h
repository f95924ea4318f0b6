// Pointer-down entries that can be added to an object at run time: each is called when a
// press begins on the object (or on an element below it that no nearer handler takes).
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
    void ClearPointerDown() { pointerDown_.clear(); }
    std::size_t PointerDownCount() const { return pointerDown_.size(); }
    void PointerDown(const PointerEvent& event);

private:
    std::vector<Handler> pointerDown_;
};

}  // namespace engine
