// Texts in a real 1280 x 720 window while the font's atlas grows: a text laid out before a
// page of new glyphs makes the atlas taller must look the same in the frame of the growth
// (drawn from the atlas before it grew) and in every frame after (laid out again in the new
// height), and the glyphs of the page must all be drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

namespace {
constexpr float kSize = 24.0f;  // 32 pixels: glyph cells about 34 wide and 47 high
// 396 distinct ideographs in 11 lines: over twice what the atlas's first rows hold at that
// size (about 44 glyphs a row).
constexpr int kPageGlyphs = 396;
constexpr int kPerLine = 36;

std::string Page() {
    std::string page;
    for (int i = 0; i < kPageGlyphs; ++i) {
        if (i > 0 && i % kPerLine == 0) page += '\n';
        page += engine::Utf8::Encode(static_cast<char32_t>(0x4E00 + i));
    }
    return page;
}

// Lit pixels of the box [x0, x1) x [y0, y1).
int Lit(const TestWindow::Picture& pic, int x0, int y0, int x1, int y1) {
    return pic.Count(x0, y0, x1, y1, [](const std::uint8_t* p) { return p[0] > 128; });
}
}  // namespace

TEST(TextAtlasPicture, ATextStaysTheSameWhileNewGlyphsMakeTheAtlasGrow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    TestWindow::Picture before, growing, after;
    {
        auto backend = TestWindow::Open("atlas");
        ASSERT_TRUE(backend) << "no window";
        engine::SceneManager scenes;
        scenes.Register("Atlas", [](engine::Scene& scene) {
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            engine::SceneObject& head = canvas.CreateChild("Head");
            head.AddComponent<engine::RectTransform>(glm::vec2(400.0f, 40.0f)).SetLocalPosition({0.0f, 240.0f});
            head.AddComponent<engine::Text>("ロード中… ABC あいう", kSize);
            engine::SceneObject& page = canvas.CreateChild("Page");
            page.AddComponent<engine::RectTransform>(glm::vec2(960.0f, 460.0f)).SetLocalPosition({0.0f, -40.0f});
            page.AddComponent<engine::Text>("", kSize);
        });
        ASSERT_TRUE(scenes.LoadScene("Atlas"));
        engine::RenderDevice::Current().KeepFrames(true);
        engine::MainLoop(scenes, *backend).Run(1);
        before = TestWindow::Capture();
        scenes.FindObject("Canvas/Page")->GetComponent<engine::Text>()->text = Page();
        engine::MainLoop(scenes, *backend).Run(1);
        growing = TestWindow::Capture();
        engine::MainLoop(scenes, *backend).Run(1);
        after = TestWindow::Capture();
    }
    ASSERT_EQ(before.w, 1280);
    ASSERT_EQ(growing.w, 1280);
    ASSERT_EQ(after.w, 1280);
    // Rows from the top: the head's band is canvas y 240 +- 20 around the middle, the page's
    // box y -40 +- 230, its text from the box's top.
    const float scale = 1280.0f / engine::Canvas::kWidth;
    auto row = [scale](float canvasY) { return static_cast<int>((engine::Canvas::kHeight / 2 - canvasY) * scale); };
    auto same = [](const TestWindow::Picture& a, const TestWindow::Picture& b, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < a.w; ++x)
                if (a.At(x, y)[0] != b.At(x, y)[0]) return false;
        return true;
    };
    EXPECT_GT(Lit(before, 0, row(260.0f), 1280, row(220.0f)), 200);
    EXPECT_TRUE(same(before, growing, row(260.0f), row(220.0f)));
    EXPECT_TRUE(same(before, after, row(260.0f), row(220.0f)));
    // The page is drawn alike in the frame it grew the atlas and the next, down to its last
    // lines, whose glyphs went into the new rows.
    EXPECT_TRUE(same(growing, after, row(190.0f), 720));
    EXPECT_GT(Lit(after, 0, row(190.0f) + 380, 1280, row(190.0f) + 500), 1000);
}
