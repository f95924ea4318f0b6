// Draws the demonstration scene in a real window (under Xvfb with Mesa in CI) and checks
// the picture: not blank, the text's two colours present, the blocks fading into the fog.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <unistd.h>

#include "app/DemoScene.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Text.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

namespace {

// Pixels of exactly this colour (0xRRGGBBAA, alpha ignored) in the rows [y0, y1).
int CountColour(const TestWindow::Picture& pic, unsigned rgba, int y0, int y1) {
    return pic.Count(0, y0, pic.w, y1, [rgba](const std::uint8_t* p) {
        return p[0] == (rgba >> 24 & 0xFF) && p[1] == (rgba >> 16 & 0xFF) && p[2] == (rgba >> 8 & 0xFF);
    });
}

// Mean distance from a colour over a patch.
double DistanceFrom(const TestWindow::Picture& pic, unsigned rgba, int x0, int y0, int pw, int ph) {
    double sum = 0;
    for (int y = y0; y < y0 + ph; ++y)
        for (int x = x0; x < x0 + pw; ++x) {
            const auto* p = pic.At(x, y);
            sum += std::abs(p[0] - int(rgba >> 24 & 0xFF)) + std::abs(p[1] - int(rgba >> 16 & 0xFF)) +
                   std::abs(p[2] - int(rgba >> 8 & 0xFF));
        }
    return sum / (pw * ph);
}

// Draws a few frames of a scene in a 1280 x 720 window and returns the last one.
// `between`, when given, runs after the first five frames (the last five follow it);
// `after` runs once the last frame is drawn.
using SceneStep = std::function<void(engine::SceneManager&)>;
TestWindow::Picture Draw(const engine::SceneManager::Builder& build, const std::string& tag,
                         const SceneStep& between = nullptr, const SceneStep& after = nullptr) {
    TestAssets::Use();
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("torminaz-" + tag + "-" + std::to_string(getpid()) + ".png")).string();
    {
        auto backend = TestWindow::Open(tag);
        if (!backend) {
            ADD_FAILURE() << "no window";
            return {};
        }
        engine::SceneManager scenes;
        scenes.Register(tag, build);
        EXPECT_TRUE(scenes.LoadScene(tag));
        engine::RenderDevice::Current().KeepFrames(true);
        engine::MainLoop(scenes, *backend).Run(5);
        if (between) between(scenes);
        engine::MainLoop(scenes, *backend).Run(5);
        if (after) after(scenes);
        EXPECT_TRUE(engine::RenderDevice::Current().SaveScreenshot(file));
    }
    TestWindow::Picture pic = TestWindow::Read(file);
    std::filesystem::remove(file);
    return pic;
}

}  // namespace

TEST(RenderDemoPicture, TextColoursAndFogGradientInARealFrame) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    const TestWindow::Picture pic = Draw(DemoScene::Build, "demo-picture");
    ASSERT_EQ(pic.w, 1280);
    ASSERT_EQ(pic.h, 720);

    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < pic.px.size(); i += 4)
        colours.insert(pic.px[i] << 16 | pic.px[i + 1] << 8 | pic.px[i + 2]);
    EXPECT_GT(colours.size(), 200u) << "the picture is nearly blank";

    // The message panel (the bottom quarter) shows glyphs in both of its colours.
    EXPECT_GT(CountColour(pic, DemoScene::kTextWhite, 520, 720), 300);
    EXPECT_GT(CountColour(pic, DemoScene::kTextGold, 520, 720), 300);

    // Down the middle of the corridor floor, nearer blocks keep more of their own colour
    // than farther ones, which fade towards the fog colour.
    const double near = DistanceFrom(pic, DemoScene::kFog, 540, 460, 200, 55);
    const double mid = DistanceFrom(pic, DemoScene::kFog, 540, 390, 200, 50);
    const double far = DistanceFrom(pic, DemoScene::kFog, 570, 335, 140, 25);
    EXPECT_GT(near, mid);
    EXPECT_GT(mid, far);
    EXPECT_LT(far, near * 0.7);
}

TEST(RenderDemoPicture, OuterFacesDrawnNearestFirst) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    // A red cube 4 to 6 units ahead with a blue plate inside it at 5: only the cube's near
    // outer face may show. Drawing inner faces instead (wrong culling) or ignoring depth
    // would let the plate through.
    const TestWindow::Picture pic = Draw(
        [](engine::Scene& s) {
            s.CreateObject("Cam").AddComponent<engine::Camera>();
            auto red = std::make_shared<engine::Material>("red", nullptr, engine::Color{1, 0, 0, 1});
            auto blue = std::make_shared<engine::Material>("blue", nullptr, engine::Color{0, 0, 1, 1});
            engine::SceneObject& plate = s.CreateObject("Plate");
            plate.GetTransform().SetLocalPosition({0, 0, 5});
            plate.AddComponent<engine::MeshRenderer>(engine::Mesh::Box({1, 1, 0.1f}), blue);
            engine::SceneObject& cube = s.CreateObject("Cube");
            cube.GetTransform().SetLocalPosition({0, 0, 5});
            cube.AddComponent<engine::MeshRenderer>(engine::Mesh::Box({2, 2, 2}), red);
        },
        "faces");
    ASSERT_EQ(pic.w, 1280);
    int red = 0, blue = 0;
    for (int y = 260; y < 460; ++y)
        for (int x = 540; x < 740; ++x) {
            const auto* p = pic.At(x, y);
            red += p[0] > 100 && p[2] < 50;
            blue += p[2] > 100 && p[0] < 50;
        }
    EXPECT_EQ(blue, 0);
    EXPECT_EQ(red, 200 * 200);
}

TEST(RenderDemoPicture, TextChangedByAPressShowsItsNewCharacters) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    // A click of the mouse on the button's centre, (850, 230) on the canvas, through the
    // window's own event queue.
    const auto click = [](engine::SceneManager&) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = 850 * 1280 / 960;
            e.button.y = 720 - 230 * 720 / 540;
            SDL_PushEvent(&e);
        }
    };
    std::string shown;
    const TestWindow::Picture pic = Draw(DemoScene::Build, "demo-pressed", click, [&](engine::SceneManager& scenes) {
        shown = scenes.FindObject("Canvas/Panel/Message")->GetComponent<engine::Text>()->text;
    });
    EXPECT_NE(shown.find("足元には何もない。"), std::string::npos);
    // Characters drawn for the first time after the first frames reach the screen too.
    EXPECT_GT(CountColour(pic, DemoScene::kTextWhite, 520, 720), 300);
    EXPECT_GT(CountColour(pic, DemoScene::kTextGold, 520, 720), 100);
    // And the old characters are gone: the message rows differ from those of an unpressed frame.
    const TestWindow::Picture before = Draw(DemoScene::Build, "demo-unpressed");
    ASSERT_EQ(before.px.size(), pic.px.size());
    int changed = 0;
    for (int y = 520; y < 720; ++y)
        for (int x = 0; x < pic.w; ++x) changed += std::memcmp(pic.At(x, y), before.At(x, y), 3) != 0 ? 1 : 0;
    EXPECT_GT(changed, 300);
}
