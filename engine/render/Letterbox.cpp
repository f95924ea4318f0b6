// Fitting the 16:9 picture into the window.
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

PixelArea Letterbox::Fit(int windowWidth, int windowHeight) {
    const int ww = std::max(windowWidth, 1), wh = std::max(windowHeight, 1);
    int w = ww, h = static_cast<int>(static_cast<long long>(ww) * 9 / 16);
    if (h > wh) {
        h = wh;
        w = static_cast<int>(static_cast<long long>(wh) * 16 / 9);
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    return {(ww - w) / 2, (wh - h) / 2, w, h};
}

glm::vec2 Letterbox::ToCanvas(const PixelArea& a, float x, float y) {
    return {(x - static_cast<float>(a.x)) * 960.0f / static_cast<float>(a.width),
            (y - static_cast<float>(a.y)) * 540.0f / static_cast<float>(a.height)};
}

}  // namespace engine
