// The camera's fixed-aspect viewport: bars above and below on narrow screens, at the sides
// on wide ones.
#include <gtest/gtest.h>

#include "LoadingTestWorld.h"
#include "core/services/CameraAspect.h"
#include "engine/render/Camera.h"

// The picture keeps the ratio w:h and is centred: the side that is too long shrinks, and half of
// the rest goes to each bar. For 1024x768 at 16:9 the height is (4/3) / (16/9) = 0.75, so y = (1 -
// 0.75) / 2 = 0.125.
TEST(CameraAspect, ViewportForScreensOfEveryShape) {
    struct Case {
        float screenW, screenH, w, h;
        engine::ViewportRect expected;
    };
    const Case cases[] = {
        {1920, 1080, 16, 9, {0.0f, 0.0f, 1.0f, 1.0f}},
        {1024, 768, 16, 9, {0.0f, 0.125f, 1.0f, 0.75f}},
        {2000, 1000, 16, 9, {0.0556f, 0.0f, 0.8889f, 1.0f}},
        {1000, 1000, 1, 1, {0.0f, 0.0f, 1.0f, 1.0f}},
        {540, 960, 16, 9, {0.0f, 0.341797f, 1.0f, 0.316406f}},
        // Sizes that make no picture leave the whole screen.
        {0, 1080, 16, 9, {0.0f, 0.0f, 1.0f, 1.0f}},
        {1920, 1080, 16, 0, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        const engine::ViewportRect r = CameraAspect::ViewportFor(c.screenW, c.screenH, c.w, c.h);
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
        // The table is rounded: 1/18 written as 0.0556 is off by about 4.4e-5, which just fits
        // this tolerance.
        EXPECT_NEAR(r.x, c.expected.x, 5e-5f);
        EXPECT_NEAR(r.y, c.expected.y, 5e-5f);
        EXPECT_NEAR(r.width, c.expected.width, 5e-5f);
        EXPECT_NEAR(r.height, c.expected.height, 5e-5f);
    }
}

TEST(CameraAspect, SetsItsCameraOnceWhenCreated) {
    LoadingTestWorld world;
    // Set before the scene opens, because the viewport is worked out at creation from the size at
    // that moment.
    world.driver.Backend().SetScreenSize(1024, 768);
    world.driver.OpenBuilt("Aspect", [](engine::Scene& scene) {
        engine::SceneObject& o = scene.CreateObject("Camera");
        o.AddComponent<engine::Camera>();
        o.AddComponent<CameraAspect>();
    });
    auto* camera = world.driver.Get<engine::Camera>("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->viewport, (engine::ViewportRect{0.0f, 0.125f, 1.0f, 0.75f}));
    // This size is exactly 16:9 and would give the full screen if the viewport were worked out
    // again.
    world.driver.Backend().SetScreenSize(960, 540);
    world.driver.RunFrames(2);
    EXPECT_EQ(camera->viewport, (engine::ViewportRect{0.0f, 0.125f, 1.0f, 0.75f}));
}
