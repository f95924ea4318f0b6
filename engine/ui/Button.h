// An interface button: a press that begins and ends on it calls its click listeners, but
// only while it is interactable. It needs an image or text on its object or below it to be
// hit.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;

    void AddListener(std::function<void()> onClick) { listeners_.push_back(std::move(onClick)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Calls the listeners when interactable; true when it did.
    bool Click();

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
