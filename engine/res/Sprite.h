// A sprite: a rectangle of a picture (pixels, from the picture's top-left corner). Its
// native size is the rectangle's size in pixels; in the 3D view it is pixelsPerUnit pixels
// to one unit.
#pragma once
#include <memory>
#include <string>

#include "engine/res/Texture.h"

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    PixelRect rect;
    float pixelsPerUnit = 100.0f;
    // Pixels of each edge kept unscaled when an interface image stretches the sprite
    // (nine-slicing); all 0 = the sprite stretches as a whole.
    int borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
    bool HasBorder() const { return borderLeft > 0 || borderTop > 0 || borderRight > 0 || borderBottom > 0; }

    // A sprite that stands for a picture that could not be loaded: it draws as nothing.
    bool IsMissing() const { return !texture; }

    static std::shared_ptr<Sprite> WholeOf(std::shared_ptr<Texture> texture, std::string name);
    // Texture coordinates of the rectangle: u0, v0 (top-left), u1, v1 (bottom-right).
    void Uv(float& u0, float& v0, float& u1, float& v1) const;
};

}  // namespace engine
