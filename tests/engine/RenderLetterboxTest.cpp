// The 16:9 picture in windows of other shapes, and window points in canvas units.
#include <gtest/gtest.h>

#include "engine/ui/Letterbox.h"

using engine::Letterbox;
using engine::PixelArea;

TEST(RenderLetterbox, BarsAtTheSidesOrAboveAndBelow) {
    struct Case {
        int w, h;
        PixelArea area;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {1024, 768, {0, 96, 1024, 576}},     // 4:3: bars above and below
        {1440, 720, {80, 0, 1280, 720}},     // 2:1: bars at the sides
        {0, 0, {0, 0, 1, 1}},                // a minimised window never divides by zero
    };
    for (const auto& c : cases) EXPECT_EQ(Letterbox::Fit(c.w, c.h), c.area) << c.w << "x" << c.h;
}

TEST(RenderLetterbox, WindowPointsToCanvasUnits) {
    const PixelArea a = Letterbox::Fit(1440, 720);
    EXPECT_EQ(Letterbox::ToCanvas(a, 80, 0), glm::vec2(0, 0));
    EXPECT_EQ(Letterbox::ToCanvas(a, 720, 360), glm::vec2(480, 270));
    EXPECT_LT(Letterbox::ToCanvas(a, 40, 360).x, 0.0f);  // on the bar
}
