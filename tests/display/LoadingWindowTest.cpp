// The game's first seconds in a real window (under Xvfb with Mesa in CI): the loading sheet
// is what the first frame shows, and the title follows a few frames later.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "scenes/loading/LoadingScene.h"
#include "scenes/placeholder/PlaceholderScene.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

namespace {

// Pixels brighter than 200 in every channel within a box: glyphs of white text.
int WhiteIn(const TestWindow::Picture& shot, int x0, int y0, int x1, int y1) {
    return shot.Count(x0, y0, x1, y1, [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; });
}

}  // namespace

TEST(LoadingWindow, FirstFrameShowsTheLoadingSheetThenTheTitleFollows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const engine::Settings saved = engine::Settings::Current();
    ASSERT_TRUE(engine::Settings::Current().LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json"));
    const auto data = std::filesystem::temp_directory_path() / ("torminaz-loading-" + std::to_string(getpid()));
    engine::Platform::SetPersistentDataPath(data);

    TestWindow::Picture sheet, title;
    std::string sceneOfFirstFrame;
    {
        auto backend = TestWindow::Open("loading");
        ASSERT_TRUE(backend) << "no window";
        engine::SceneManager scenes;
        scenes.Register(LoadingScene::kName, LoadingScene::Build);
        for (const char* name : {"TitleScene", "OpeningScene", "DungeonScene", "HowtoScene", "ZukanScene"})
            scenes.Register(name, PlaceholderScene::Build);
        ASSERT_TRUE(scenes.LoadScene(LoadingScene::kName));
        engine::RenderDevice::Current().KeepFrames(true);
        engine::MainLoop loop(scenes, *backend);
        loop.Run(1);
        sceneOfFirstFrame = scenes.ActiveScene()->Name();
        sheet = TestWindow::Capture();
        for (int i = 0; i < 20 && scenes.ActiveScene()->Name() != "TitleScene"; ++i) loop.Run(1);
        ASSERT_EQ(scenes.ActiveScene()->Name(), "TitleScene");
        loop.Run(1);
        title = TestWindow::Capture();
    }
    engine::Platform::SetPersistentDataPath({});
    engine::Settings::Current() = saved;
    std::error_code ec;
    std::filesystem::remove_all(data, ec);

    EXPECT_EQ(sceneOfFirstFrame, "LoadingScene");
    ASSERT_EQ(sheet.w, 1280);
    ASSERT_EQ(title.w, 1280);
    // The sheet's words stand at the bottom right; the title's words in the middle.
    EXPECT_GT(WhiteIn(sheet, 960, 600, 1280, 720), 100);
    EXPECT_LT(WhiteIn(sheet, 400, 280, 880, 440), 20);
    EXPECT_GT(WhiteIn(title, 400, 280, 880, 440), 100);
    EXPECT_EQ(WhiteIn(title, 960, 600, 1280, 720), 0);
}
