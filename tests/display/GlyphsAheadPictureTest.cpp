// Texts in a real 1280 x 720 window whose glyphs were drawn into the font's atlases while
// the window opened: the frame must be the same, pixel for pixel, as in a window that drew
// every glyph at its first frame, also where a text holds glyphs beyond those drawn ahead
// (the atlas made ahead then grows) and where a size drawn ahead is not shown at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/InterfaceFont.h"
#include "engine/backend/sdl/SdlBackend.h"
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

constexpr const char* kLogo = "トルミナズ";
constexpr const char* kLine = "ロード中… 通信中 ABC";

// One frame of a logo and a line, read back.
TestWindow::Picture Frame(const std::vector<std::pair<float, std::string>>& textsAhead) {
    engine::BackendOptions options;
    options.title = "glyphs ahead";
    options.vsync = false;
    UseInterfaceFont(options);
    options.textsAhead = textsAhead;
    auto backend = engine::CreateSdlBackend(options);
    if (!backend) return {};
    engine::SceneManager scenes;
    scenes.Register("Texts", [](engine::Scene& scene) {
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& logo = canvas.CreateChild("Logo");
        logo.AddComponent<engine::RectTransform>(glm::vec2(600.0f, 130.0f)).SetLocalPosition({0.0f, 150.0f});
        logo.AddComponent<engine::Text>(kLogo, 96.0f);
        engine::SceneObject& line = canvas.CreateChild("Line");
        line.AddComponent<engine::RectTransform>(glm::vec2(900.0f, 40.0f)).SetLocalPosition({0.0f, -100.0f});
        // More glyphs than were drawn ahead at that size.
        line.AddComponent<engine::Text>(std::string(kLine) + " はじめる前に", 24.0f);
    });
    if (!scenes.LoadScene("Texts")) return {};
    engine::RenderDevice::Current().KeepFrames(true);
    engine::MainLoop(scenes, *backend).Run(1);
    return TestWindow::Capture();
}

}  // namespace

TEST(GlyphsAheadPicture, TextsLookTheSameWhetherTheirGlyphsWereDrawnAheadOrNot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const TestWindow::Picture plain = Frame({});
    const TestWindow::Picture ahead = Frame({{96.0f, kLogo}, {24.0f, kLine}, {36.0f, "その他"}});
    ASSERT_EQ(plain.w, 1280);
    ASSERT_EQ(ahead.w, 1280);
    ASSERT_EQ(plain.h, ahead.h);
    int lit = 0, differ = 0;
    for (int y = 0; y < plain.h; ++y)
        for (int x = 0; x < plain.w; ++x) {
            lit += plain.At(x, y)[0] > 128 ? 1 : 0;
            for (int c = 0; c < 3; ++c) differ += plain.At(x, y)[c] != ahead.At(x, y)[c] ? 1 : 0;
        }
    EXPECT_GT(lit, 2000) << "the texts should be drawn";
    EXPECT_EQ(differ, 0);
}
