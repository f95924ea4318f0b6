// The 16:9 picture area inside a window of any shape: the largest centred 16:9 rectangle,
// with bars at the sides or above and below, and the mapping of window points to canvas
// units (960 x 540, origin at the bottom-left).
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
    // fall outside 0..960 x 0..540.
    static glm::vec2 ToCanvas(const PixelArea& area, float x, float y);
};

}  // namespace engine
