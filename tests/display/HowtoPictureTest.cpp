// The how-to scene in a real window (under Xvfb with Mesa), reached from the title through the
// loading scene as the game reaches it: the main sheet with its nine categories, and a category
// with its longest entry chosen. Also, with the interface font itself, every shipped entry laid
// out in the entry box: it must fit the box, and every title must fit its row, at 1280 x 720
// and at 1920 x 1080. TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW as for the window kit's
// pictures; at 1920 x 1080 the pictures are kept with "-1080" in their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "DungeonInWindow.h"
#include "app/InterfaceFont.h"
#include "core/data/MasterGameData.h"
#include "engine/backend/sdl/FontAtlas.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontRaster.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "scenes/howto/HowtoCategory.h"
#include "scenes/howto/HowtoCategoryView.h"
#include "scenes/howto/HowtoMainSheet.h"
#include "scenes/howto/HowtoPageReader.h"
#include "scenes/howto/HowtoScene.h"
#include "scenes/howto/HowtoSceneManager.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/placeholder/PlaceholderScene.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

namespace {

// The how-to scene of the game's own run in a window, opened from the title's placeholder.
class HowtoInWindow {
public:
    HowtoInWindow() : saved_(engine::Settings::Current()) {
        engine::BackendOptions options;
        options.title = "howto";
        TestWindow::Size(options.width, options.height);
        options.vsync = false;
        UseInterfaceFont(options);
        backend_ = engine::CreateSdlBackend(options);
        if (!backend_) return;
        engine::Settings::Current().LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json");
        data_ = std::filesystem::temp_directory_path() / ("torminaz-howto-" + std::to_string(getpid()));
        engine::Platform::SetPersistentDataPath(data_);
        scenes_.Register(LoadingScene::kName, LoadingScene::Build);
        for (const char* name : {"TitleScene", "DungeonScene"}) scenes_.Register(name, PlaceholderScene::Build);
        scenes_.Register(HowtoScene::kName, HowtoScene::Build);
        scenes_.LoadScene(LoadingScene::kName);
        engine::RenderDevice::Current().KeepFrames(true);
        if (!RunUntil([this] { return scenes_.ActiveScene() && scenes_.ActiveScene()->Name() == "TitleScene"; }, 60))
            return;
        if (MasterGameData* game = MasterGameData::Find()) game->LoadNextScene(HowtoScene::kName, true);
        RunUntil([this] { return (manager = scenes_.FindObjectOfType<HowtoSceneManager>()) != nullptr; }, 200);
        Run(3);
    }
    ~HowtoInWindow() {
        engine::Platform::SetPersistentDataPath({});
        engine::Settings::Current() = saved_;
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    void Run(int frames) { engine::MainLoop(scenes_, *backend_).Run(frames); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) Run(1);
        return done();
    }
    // The frame last drawn, kept as `name` (with "-1080" before ".png" at 1920 x 1080).
    TestWindow::Picture Shot(std::string name) {
        int width = 0, height = 0;
        TestWindow::Size(width, height);
        if (height == 1080) name.insert(name.size() - 4, "-1080");
        const std::string keep = TestWindow::KeepAs(name);
        if (keep.empty()) return TestWindow::Capture((data_.parent_path() / (data_.filename().string() + ".png")).string());
        engine::RenderDevice::Current().SaveScreenshot(keep);
        return TestWindow::Read(keep);
    }

    HowtoSceneManager* manager = nullptr;

private:
    engine::Settings saved_;
    std::filesystem::path data_;
    std::unique_ptr<engine::Backend> backend_;
    engine::SceneManager scenes_;
};

// Texts laid out as the renderer lays them out, in the interface font at the pixel size of a
// window of that height.
class Measure {
public:
    Measure(const std::string& font, int windowHeight)
        : scale_(windowHeight / engine::Canvas::kHeight),
          atlas_(font, engine::FontRaster::PixelSize(24.0f, scale_, kInterfaceFontDesignSize)) {}

    bool Ok() const { return atlas_.Ok(); }
    // The height in canvas units of the text wrapped to `width`.
    float Height(const std::string& text, float width) {
        const auto glyphs = Place(text, width);
        float bottom = 0.0f;
        for (const engine::PlacedGlyph& g : glyphs) bottom = std::max(bottom, g.top + atlas_.LineHeight());
        return bottom / scale_;
    }
    // The width in canvas units of the text on one line.
    float Width(const std::string& text) {
        float w = 0.0f;
        for (const engine::PlacedGlyph& g : Place(text, 1e6f)) w = std::max(w, g.x + atlas_.Advance(g.codePoint));
        return w / scale_;
    }

private:
    std::vector<engine::PlacedGlyph> Place(const std::string& text, float width) {
        return engine::TextLayout::Place(engine::RichText::Parse(text, engine::Color::White(), false), width * scale_,
                                         1e6f, engine::TextAnchor::UpperLeft, atlas_.LineHeight(),
                                         [this](char32_t cp) { return atlas_.Advance(cp); });
    }

    float scale_;
    engine::FontAtlas atlas_;
};

// The shipped pages, each read as the scene reads it; a fault logged by the reader fails.
std::vector<std::vector<TextPair>> ShippedPages() {
    std::vector<std::string> faults;
    engine::ScopedLogSink sink([&faults](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) faults.emplace_back(line);
    });
    std::vector<std::vector<TextPair>> pages;
    for (const auto& c : HowtoSceneManager::kCategories) {
        const auto asset = engine::Resources::Current().LoadText(c.page);
        pages.push_back(asset ? HowtoPageReader::Read(c.page, asset->text) : std::vector<TextPair>{});
        EXPECT_FALSE(pages.back().empty()) << c.page;
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
    return pages;
}

}  // namespace

TEST(HowtoPicture, EveryShippedEntryFitsItsBoxAndEveryTitleItsRow) {
    TestAssets::Use();
    const auto font = engine::Resources::Current().Resolve(kInterfaceFont, {".ttf"});
    ASSERT_TRUE(font) << "no interface font among the assets";
    const auto pages = ShippedPages();
    // The caption box of a button is the button; a little room is left at each end.
    const float rowRoom = 270.0f - 16.0f;
    const glm::vec2 box = HowtoScene::kDetailTextSize;
    for (int windowHeight : {720, 1080}) {
        SCOPED_TRACE(std::to_string(windowHeight) + " lines");
        Measure m(font->string(), windowHeight);
        ASSERT_TRUE(m.Ok());
        for (std::size_t c = 0; c < pages.size(); ++c) {
            const char* page = HowtoSceneManager::kCategories[c].page;
            EXPECT_LE(m.Width(HowtoSceneManager::kCategories[c].caption), 260.0f - 16.0f) << page;
            for (const TextPair& entry : pages[c]) {
                const std::string text = HowtoCategoryView::DetailText(entry);
                EXPECT_LE(m.Height(text, box.x), box.y) << page << ": " << entry.texts[0];
                EXPECT_LE(m.Width(entry.texts[0]), rowRoom) << page << ": " << entry.texts[0];
            }
        }
    }
}

TEST(HowtoPicture, TheMainSheetAndACategoryWithItsLongestEntry) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const double area = PixelsPerCanvasArea();
    HowtoInWindow howto;
    ASSERT_NE(howto.manager, nullptr) << "no window or no how-to scene";
    HowtoSceneManager& m = *howto.manager;
    ASSERT_NE(m.hms, nullptr);
    ASSERT_NE(m.hct, nullptr);
    {
        SCOPED_TRACE("the main sheet");
        const TestWindow::Picture shot = howto.Shot("howto-main.png");
        ASSERT_GT(shot.w, 0);
        // The nine buttons in three rows of three, and the back button under them.
        for (int i = 0; i < 9; ++i) {
            const float x = 480.0f + 290.0f * static_cast<float>(i % 3 - 1);
            const float y = 270.0f + 70.0f - 86.0f * static_cast<float>(i / 3);
            EXPECT_GT(ButtonAt(shot, x, y), static_cast<int>(1500 * area)) << "category " << i;
            EXPECT_GT(CountIn(shot, x - 100, y - 14, x + 100, y + 14, White), static_cast<int>(60 * area))
                << "the caption of category " << i;
        }
        EXPECT_GT(ButtonAt(shot, 480.0f, 80.0f), static_cast<int>(1500 * area)) << "もどる";
        EXPECT_GT(CountIn(shot, 380, 440, 580, 480, White), static_cast<int>(150 * area)) << "the title";
    }
    {
        SCOPED_TRACE("a category with its longest entry chosen");
        // The category and entry whose text runs longest.
        int category = 0, entry = 0;
        std::size_t longest = 0;
        for (int c = 0; c < 9; ++c)
            for (std::size_t e = 0; e < m.Entries(c).size(); ++e)
                if (const std::size_t n = m.Entries(c)[e].texts[1].size(); n > longest) {
                    longest = n;
                    category = c;
                    entry = static_cast<int>(e);
                }
        m.hms->ActBt_Category(category);
        HowtoCategory& page = *m.hct;
        while (entry - page.scrollTop >= HowtoCategory::kRows) page.ScrDown();
        page.ActBt_Ones(entry - page.scrollTop);
        howto.Run(3);
        const TestWindow::Picture shot = howto.Shot("howto-page.png");
        ASSERT_GT(shot.w, 0);
        const glm::vec2 at = glm::vec2{480.0f, 270.0f} + HowtoScene::kDetailFrameAt;
        const glm::vec2 half = HowtoScene::kDetailFrameSize * 0.5f;
        EXPECT_GT(CountIn(shot, at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y, White),
                  static_cast<int>(2000 * area))
            << "the entry's text in its frame";
        EXPECT_GT(CountIn(shot, 240, 440, 720, 530, White), static_cast<int>(150 * area)) << "the heading";
        EXPECT_GT(ButtonAt(shot, 162.0f, 404.0f), static_cast<int>(1500 * area)) << "the first row";
        EXPECT_GT(ButtonAt(shot, 95.0f, 507.0f), static_cast<int>(1500 * area)) << "もどる";
    }
}
