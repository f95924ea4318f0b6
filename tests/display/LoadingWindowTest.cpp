// The game's first seconds in a real window (under Xvfb with Mesa in CI): the loading sheet
// is what the first frame shows, and the title follows a few frames later.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/LoadingScene.h"
#include "core/PlaceholderScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"
#include "support/TestAssets.h"

namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    const std::uint8_t* At(int x, int y) const { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
    // Pixels brighter than 200 in every channel within a box: glyphs of white text.
    int WhiteIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y)[0] > 200 && At(x, y)[1] > 200 && At(x, y)[2] > 200;
        return n;
    }
};

Shot Take(const std::string& file) {
    Shot shot;
    if (!engine::RenderDevice::Current().SaveScreenshot(file)) return shot;
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return shot;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    shot.w = c->w;
    shot.h = c->h;
    shot.px.resize(static_cast<std::size_t>(c->w) * c->h * 4);
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&shot.px[static_cast<std::size_t>(y) * c->w * 4], static_cast<std::uint8_t*>(c->pixels) + y * c->pitch,
                    c->w * 4);
    SDL_FreeSurface(c);
    std::filesystem::remove(file);
    return shot;
}

}  // namespace

TEST(LoadingWindow, FirstFrameShowsTheLoadingSheetThenTheTitleFollows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const engine::Settings saved = engine::Settings::Current();
    ASSERT_TRUE(engine::Settings::Current().LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json"));
    const auto data = std::filesystem::temp_directory_path() / ("torminaz-loading-" + std::to_string(getpid()));
    engine::Platform::SetPersistentDataPath(data);
    const std::string file = (data.parent_path() / ("torminaz-loading-" + std::to_string(getpid()) + ".png")).string();

    Shot sheet, title;
    std::string sceneOfFirstFrame;
    {
        engine::BackendOptions options;
        options.title = "loading";
        options.width = 1280;
        options.height = 720;
        options.vsync = false;
        auto backend = engine::CreateSdlBackend(options);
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
        sheet = Take(file);
        for (int i = 0; i < 20 && scenes.ActiveScene()->Name() != "TitleScene"; ++i) loop.Run(1);
        ASSERT_EQ(scenes.ActiveScene()->Name(), "TitleScene");
        loop.Run(1);
        title = Take(file);
    }
    engine::Platform::SetPersistentDataPath({});
    engine::Settings::Current() = saved;
    std::error_code ec;
    std::filesystem::remove_all(data, ec);

    EXPECT_EQ(sceneOfFirstFrame, "LoadingScene");
    ASSERT_EQ(sheet.w, 1280);
    ASSERT_EQ(title.w, 1280);
    // The sheet's words stand at the bottom right; the title's words in the middle.
    EXPECT_GT(sheet.WhiteIn(960, 600, 1280, 720), 100);
    EXPECT_LT(sheet.WhiteIn(400, 280, 880, 440), 20);
    EXPECT_GT(title.WhiteIn(400, 280, 880, 440), 100);
    EXPECT_EQ(title.WhiteIn(960, 600, 1280, 720), 0);
}
