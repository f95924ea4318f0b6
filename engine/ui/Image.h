// An interface image: a sprite tinted by the colour, or a plain rectangle of the colour
// when it has no sprite. A sprite with a border is nine-sliced: its corners keep their
// size, its edges and middle stretch with the rectangle.
#pragma once
#include <memory>

#include "engine/res/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;

    // Sizes the element's rectangle to the sprite's pixels (nothing without a sprite).
    void SetNativeSize();
};

}  // namespace engine
