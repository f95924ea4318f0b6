// The picture area inside a window of any shape: the largest centred rectangle of the
// reference canvas's shape (16:9), with bars at the sides or above and below, and the
// mapping of window points to canvas units (origin at the bottom-left).
#pragma once
#include <glm/vec2.hpp>

namespace engine {

struct PixelArea {
    int x = 0, y = 0, width = 1, height = 1;  // from the window's bottom-left corner
    bool operator==(const PixelArea&) const = default;
};

class Letterbox {
public:
    static PixelArea Fit(int windowWidth, int windowHeight);
    // A point in window pixels from the bottom-left to canvas units; points on the bars
    // fall outside the canvas.
    static glm::vec2 ToCanvas(const PixelArea& area, float x, float y);
};

}  // namespace engine
