// Fitting the canvas's picture into the window.
#include "engine/ui/Letterbox.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// The wide type makes the products in Fit 64-bit, so large windows cannot overflow them.
constexpr long long kWidth = static_cast<long long>(Canvas::kWidth);
constexpr long long kHeight = static_cast<long long>(Canvas::kHeight);
}  // namespace

PixelArea Letterbox::Fit(int windowWidth, int windowHeight) {
    const int ww = std::max(windowWidth, 1), wh = std::max(windowHeight, 1);
    // Tries the full width first. A 1000 x 500 window gives height 562, too tall, so height 500
    // and width 888, with bars of 56 at the sides.
    int w = ww, h = static_cast<int>(ww * kHeight / kWidth);
    if (h > wh) {
        h = wh;
        w = static_cast<int>(wh * kWidth / kHeight);
    }
    // Truncation can reach 0 in tiny windows, and ToCanvas divides by these sizes.
    w = std::max(w, 1);
    h = std::max(h, 1);
    return {(ww - w) / 2, (wh - h) / 2, w, h};
}

glm::vec2 Letterbox::ToCanvas(const PixelArea& a, float x, float y) {
    return {(x - static_cast<float>(a.x)) * Canvas::kWidth / static_cast<float>(a.width),
            (y - static_cast<float>(a.y)) * Canvas::kHeight / static_cast<float>(a.height)};
}

}  // namespace engine
