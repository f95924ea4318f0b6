// Kana with voiced marks drawn in the interface font in a real 1280 x 720 window: at 18
// canvas units (24 device pixels, between two multiples of the font's 16-pixel grid) each
// mark must stand apart from the body of its kana, as on the font's own grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

namespace {

struct Kana {
    const char* text;
    int parts;  // separate lit areas of the glyph, voiced marks included
};
// Counted on the font's grid: ド is its body and two marks; ゲ its body and the two marks,
// which touch each other; ボ three strokes and the two touching marks.
const Kana kKana[] = {{"ド", 3}, {"ゲ", 2}, {"ボ", 4}};
constexpr float kSize = 18.0f;
constexpr float kBox = 60.0f;  // canvas units around each glyph

// Areas of lit pixels in the box [x0, x1) x [y0, y1), pixels touching at edges or corners
// counting as one area.
int LitAreas(const TestWindow::Picture& pic, int x0, int y0, int x1, int y1) {
    const int w = x1 - x0, h = y1 - y0;
    std::vector<char> on(static_cast<std::size_t>(w) * h), seen(on.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = pic.At(x0 + x, y0 + y);
            on[y * w + x] = p[0] > 128 && p[1] > 128 && p[2] > 128;
        }
    int areas = 0;
    for (int start = 0; start < w * h; ++start) {
        if (!on[start] || seen[start]) continue;
        ++areas;
        std::vector<int> todo{start};
        seen[start] = 1;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % w + dx, y = at / w + dy;
                    if (x < 0 || y < 0 || x >= w || y >= h || !on[y * w + x] || seen[y * w + x]) continue;
                    seen[y * w + x] = 1;
                    todo.push_back(y * w + x);
                }
        }
    }
    return areas;
}

}  // namespace

TEST(PixelTextPicture, VoicedMarksStandApartFromTheirKanaBetweenGridMultiples) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    TestWindow::Picture pic;
    {
        auto backend = TestWindow::Open("kana");
        ASSERT_TRUE(backend) << "no window";
        engine::SceneManager scenes;
        scenes.Register("Kana", [](engine::Scene& scene) {
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            float x = -150.0f;
            for (const Kana& k : kKana) {
                engine::SceneObject& o = canvas.CreateChild(k.text);
                o.AddComponent<engine::RectTransform>(glm::vec2(kBox)).SetLocalPosition({x, 0.0f});
                o.AddComponent<engine::Text>(k.text, kSize).alignment = engine::TextAnchor::MiddleCenter;
                x += 150.0f;
            }
        });
        ASSERT_TRUE(scenes.LoadScene("Kana"));
        engine::RenderDevice::Current().KeepFrames(true);
        engine::MainLoop(scenes, *backend).Run(2);
        pic = TestWindow::Capture();
    }
    ASSERT_EQ(pic.w, 1280);
    ASSERT_EQ(pic.h, 720);
    const float scale = 1280.0f / engine::Canvas::kWidth;
    float x = engine::Canvas::kWidth / 2 - 150.0f;
    for (const Kana& k : kKana) {
        // The box in the picture's pixels, rows from the top.
        const int x0 = static_cast<int>((x - kBox / 2) * scale), x1 = static_cast<int>((x + kBox / 2) * scale);
        const int y0 = static_cast<int>((engine::Canvas::kHeight / 2 - kBox / 2) * scale);
        const int y1 = static_cast<int>((engine::Canvas::kHeight / 2 + kBox / 2) * scale);
        EXPECT_EQ(LitAreas(pic, x0, y0, x1, y1), k.parts) << k.text;
        x += 150.0f;
    }
}
