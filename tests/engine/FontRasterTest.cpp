// The pixel size texts are rasterised at: whole multiples of a pixel font's design size,
// or the nearest size for a font without one.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/FontRaster.h"

using engine::FontRaster;

TEST(FontRaster, PixelFontsTakeTheNearestWholeMultipleOfTheirDesignSize) {
    const float at1280 = 1280.0f / engine::Canvas::kWidth, at1920 = 1920.0f / engine::Canvas::kWidth;
    struct Case {
        float canvasSize, pixelsPerUnit;
        int designSize, pixels;
    } const cases[] = {
        {24, at1280, 16, 32},  // exact: 2 x 16
        {24, at1920, 16, 48},  // exact: 3 x 16
        {18, at1280, 16, 32},  // 24 px is 1.5 x: up to 2 x
        {30, at1280, 16, 48},  // 40 px is 2.5 x
        {14, at1280, 16, 16},  // 18.7 px
        {36, at1920, 16, 80},  // 72 px is 4.5 x
        {20, at1920, 16, 48},  // 40 px is 2.5 x
        {23, at1280, 16, 32},  // 30.7 px
        {4, at1280, 16, 16},   // never below the design size
        {0, at1280, 16, 16},
        {18, at1280, 0, 24},  // no grid: the nearest pixel size
        {14, at1280, 0, 19},
        {0.2f, at1280, 0, 1},  // at least one pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontRaster::PixelSize(c.canvasSize, c.pixelsPerUnit, c.designSize), c.pixels)
            << c.canvasSize << " units at " << c.pixelsPerUnit << " px per unit, grid " << c.designSize;
}
