// A sprite in the 3D view at its object's place, sized by its pixels per unit, tinted by
// the colour. With faceCamera it is turned to each camera that draws it; otherwise its
// face looks along the object's backward axis (towards a camera in front of it).
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/res/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool faceCamera = false;
};

}  // namespace engine
