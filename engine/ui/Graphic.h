// Base of the visible interface elements (images and texts): a colour, and whether the
// element takes pointer presses. A switched-off element (component disabled or object
// inactive) is neither drawn nor pressed; a transparent one still takes presses.
#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace engine
