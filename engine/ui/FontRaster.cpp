/*
 * Rounds a scaled text size to whole pixels, or to a multiple of the font's design size.
 */
#include "engine/ui/FontRaster.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FontRaster::PixelSize(float canvasSize, float pixelsPerUnit, int designSize) {
    const float pixels = canvasSize * pixelsPerUnit;
    if (designSize <= 0) return std::max(1, static_cast<int>(std::lround(pixels)));
    // At design size 8, 21 pixels give 2.625, so 3 and a size of 24.
    const long multiple = std::lround(pixels / static_cast<float>(designSize));
    return static_cast<int>(std::max(1L, multiple)) * designSize;
}

}  // namespace engine
