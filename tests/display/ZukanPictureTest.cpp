// The encyclopedia in a real window (under Xvfb with Mesa), reached as the game reaches it
// and with the banner of the Android setting showing: the main sheet, the enemy list with one enemy
// defeated and chosen, its picture above its detail, beside locked rows; and the item list
// with a weapon's detail and its note. Then every shipped detail laid out in the interface
// font must fit its box, and every row's caption its row. TORMINAZ_SCREENSHOT_DIR and
// TORMINAZ_WINDOW as for the window kit's pictures; at 1920 x 1080 the pictures are kept with
// "-1080" in their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <unistd.h>

#include "DungeonInWindow.h"
#include "app/InterfaceFont.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "engine/backend/sdl/FontAtlas.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"
#include "engine/res/Resources.h"
#include "engine/ui/FontRaster.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "scenes/encyclopedia/ZukanMainWindow.h"
#include "scenes/encyclopedia/ZukanScene.h"
#include "scenes/encyclopedia/ZukanTexts.h"
#include "scenes/encyclopedia/Zukan_EnemyWindow.h"
#include "scenes/encyclopedia/Zukan_ItemWindow.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/placeholder/PlaceholderScene.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

namespace {

// The game's own run in a window, on the Android setting, brought into the encyclopedia.
class ZukanInWindow {
public:
    ZukanInWindow() : saved_(engine::Settings::Current()) {
        engine::BackendOptions options;
        options.title = "encyclopedia";
        TestWindow::Size(options.width, options.height);
        options.vsync = false;
        UseInterfaceFont(options);
        backend_ = engine::CreateSdlBackend(options);
        if (!backend_) return;
        engine::Settings::Current().LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json");
        engine::Settings::Current().Set("platform", "android");
        data_ = std::filesystem::temp_directory_path() / ("torminaz-zukan-" + std::to_string(getpid()));
        engine::Platform::SetPersistentDataPath(data_);
        scenes_.Register(LoadingScene::kName, LoadingScene::Build);
        for (const char* name : {"TitleScene", "DungeonScene", "HowtoScene"}) scenes_.Register(name, PlaceholderScene::Build);
        scenes_.Register(ZukanScene::kName, [](engine::Scene& s) { ZukanScene::Build(s); });
        scenes_.LoadScene(LoadingScene::kName);
        engine::RenderDevice::Current().KeepFrames(true);
        RunUntil([this] { return scenes_.ActiveScene() && scenes_.ActiveScene()->Name() == "TitleScene"; }, 60);
    }
    ~ZukanInWindow() {
        engine::Platform::SetPersistentDataPath({});
        engine::Settings::Current() = saved_;
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    // Into the encyclopedia; false when its sheets are not there.
    bool Enter() {
        if (!MasterGameData::Find()) return false;
        MasterGameData::Find()->LoadNextScene(ZukanScene::kName, true);
        if (!RunUntil([this] { return scenes_.FindObjectOfType<Zukan_ItemWindow>() != nullptr; }, 200)) return false;
        Run(3);
        zmw = scenes_.FindObjectOfType<ZukanMainWindow>();
        zew = scenes_.FindObjectOfType<Zukan_EnemyWindow>();
        ziw = scenes_.FindObjectOfType<Zukan_ItemWindow>();
        return zmw && zew && ziw;
    }
    bool Run(int frames) {
        engine::MainLoop(scenes_, *backend_).Run(frames);
        return true;
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) Run(1);
        return done();
    }
    // The frame last drawn, kept as `name` (with "-1080" at 1920 x 1080) when pictures are kept.
    TestWindow::Picture Shot(const std::string& name) {
        int w = 0, h = 0;
        TestWindow::Size(w, h);
        const std::string file = name + (w == 1920 ? "-1080" : "") + ".png";
        const std::string keep = TestWindow::KeepAs(file);
        if (keep.empty()) return TestWindow::Capture((data_.parent_path() / (data_.filename().string() + ".png")).string());
        engine::RenderDevice::Current().SaveScreenshot(keep);
        return TestWindow::Read(keep);
    }

    ZukanMainWindow* zmw = nullptr;
    Zukan_EnemyWindow* zew = nullptr;
    Zukan_ItemWindow* ziw = nullptr;

private:
    engine::Settings saved_;
    std::filesystem::path data_;
    std::unique_ptr<engine::Backend> backend_;
    engine::SceneManager scenes_;
};

// Anything but the dark blue of the window frames: the picture's own colours.
bool Drawn(const std::uint8_t* p) { return p[0] > 120 || p[1] > 120 || p[2] > 170; }

}  // namespace

TEST(ZukanPicture, TheEnemyListWithAPictureAndTheItemListWithADetail) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const double area = PixelsPerCanvasArea();
    ZukanInWindow zukan;
    ASSERT_TRUE(zukan.Enter()) << "no window or no encyclopedia";
    PlayerState& player = MasterPlayerData::It()->State();
    const MasterGameData& data = *MasterGameData::It();
    {
        SCOPED_TRACE("the main sheet");
        const TestWindow::Picture shot = zukan.Shot("zukan-main");
        ASSERT_GT(shot.w, 0);
        for (float y : {350.0f, 270.0f, 170.0f}) EXPECT_GT(ButtonAt(shot, 480, y), static_cast<int>(2500 * area)) << y;
        EXPECT_GT(CountIn(shot, 640, 0, 960, 50, Drawn), static_cast<int>(3000 * area)) << "the banner";
    }
    {
        SCOPED_TRACE("the enemy list");
        // The fourth enemy, which has a note, defeated a few times; the others still locked.
        const EnemyDef& shown = data.GetEbd()[3];
        ASSERT_FALSE(shown.GetSpecialText().empty());
        player.zc.AddDefeat(shown.GetId(), 3);
        zukan.zmw->ActBt_Zenemy();
        zukan.zew->ActBt_Ones(3);
        zukan.Run(4);
        const TestWindow::Picture shot = zukan.Shot("zukan-enemy");
        const glm::vec2 box = ZukanScene::kPictureArea;
        EXPECT_GT(CountIn(shot, 670 - box.x / 2, 298, 670 + box.x / 2, 298 + box.y, Drawn), static_cast<int>(8000 * area))
            << "the picture";
        EXPECT_GT(CountIn(shot, 400, 90, 940, 290, White), static_cast<int>(1500 * area)) << "the detail";
        EXPECT_GT(CountIn(shot, 400, 90, 940, 290, Yellow), static_cast<int>(200 * area)) << "the note";
        // Row 3 (the defeated enemy) in white, row 0 dimmed as locked.
        EXPECT_GT(CountIn(shot, 25, 250, 365, 286, White), static_cast<int>(400 * area)) << "the defeated row";
        EXPECT_LT(CountIn(shot, 25, 400, 365, 436, White), static_cast<int>(100 * area)) << "a locked row";
        EXPECT_GT(CountIn(shot, 640, 0, 960, 50, Drawn), static_cast<int>(3000 * area)) << "the banner";
    }
    {
        SCOPED_TRACE("the item list");
        // The first weapon with a note, and its page found but for one row.
        const auto& items = data.GetIbdList();
        std::size_t weapon = 0;
        while (weapon < items.size() &&
               !(items[weapon].IsCategory(ItemCategory::WEAPON) && items[weapon].GetSpecialText() != "-"))
            ++weapon;
        ASSERT_LT(weapon, items.size());
        const std::size_t page = weapon / 6;
        const std::size_t locked = weapon % 6 == 0 ? weapon + 1 : page * 6;
        for (std::size_t i = page * 6; i < page * 6 + 6 && i < items.size(); ++i)
            if (i != locked) player.zc.SetFound(items[i].GetId());
        zukan.zew->ActBt_back();
        zukan.zmw->ActBt_Zitem();
        zukan.ziw->page = static_cast<int>(page);
        zukan.ziw->DrawPage();
        zukan.ziw->ActBt_Ones(static_cast<int>(weapon % 6));
        zukan.Run(4);
        const TestWindow::Picture shot = zukan.Shot("zukan-item");
        EXPECT_GT(CountIn(shot, 400, 90, 940, 520, White), static_cast<int>(4000 * area)) << "the detail";
        EXPECT_GT(CountIn(shot, 400, 90, 940, 520, Yellow), static_cast<int>(200 * area)) << "the note";
        EXPECT_GT(CountIn(shot, 25, 455, 365, 530, White), static_cast<int>(800 * area)) << "the header";
    }
}

TEST(ZukanPicture, EveryShippedDetailFitsItsBoxAndEveryCaptionItsRow) {
    TestAssets::Use();
    const auto font = engine::Resources::Current().Resolve(kInterfaceFont, {".ttf"});
    ASSERT_TRUE(font) << "no interface font among the assets";
    MasterDataTables tables;
    MasterDataFiles::LoadInto(tables, TORMINAZ_SOURCE_ASSETS);
    struct Box {
        const char* what;
        glm::vec2 size;
        float spacing;
        bool oneLine;
        std::vector<std::string> texts;
    };
    Box enemies{"enemy detail", ZukanScene::kEnemyDetailSize, ZukanScene::kDetailLineSpacing, false, {}};
    Box items{"item detail", ZukanScene::kItemDetailSize, ZukanScene::kDetailLineSpacing, false, {}};
    Box rows{"row caption", ZukanScene::kRowCaptionSize, 1.0f, true, {}};
    int index = 0;
    for (const EnemyDef& e : tables.GetEbd()) {
        enemies.texts.push_back(ZukanTexts::EnemyDetail(e, 9999));
        rows.texts.push_back(ZukanTexts::Caption(index++, e.GetName(), true));
    }
    index = 0;
    for (const ItemDef& d : tables.GetIbdList()) {
        items.texts.push_back(ZukanTexts::ItemDetail(d, true));
        rows.texts.push_back(ZukanTexts::Caption(index++, d.GetName(), true));
    }
    // The canvas's scale at 1280 x 720 and at 1920 x 1080.
    for (float scale : {1280.0f / 960.0f, 2.0f}) {
        const int px = engine::FontRaster::PixelSize(24.0f, scale, kInterfaceFontDesignSize);
        engine::FontAtlas atlas(font->string(), px);
        ASSERT_TRUE(atlas.Ok());
        for (const Box* box : {&enemies, &items, &rows}) {
            const float width = box->size.x * scale, height = box->size.y * scale;
            const float line = atlas.LineHeight() * box->spacing;
            for (const std::string& text : box->texts) {
                const auto glyphs = engine::TextLayout::Place(engine::RichText::Parse(text, engine::Color::White()), width,
                                                              height, engine::TextAnchor::UpperLeft, line,
                                                              [&atlas](char32_t cp) { return atlas.Advance(cp); });
                std::set<float> tops;
                for (const auto& g : glyphs) tops.insert(g.top);
                const std::size_t lines = std::count(text.begin(), text.end(), '\n') + 1;
                const float used = static_cast<float>(std::max(tops.size(), lines)) * line;
                if (box->oneLine)
                    EXPECT_EQ(tops.size(), 1u) << box->what << " at " << px << " px wraps:\n" << text;
                else
                    EXPECT_LE(used, height) << box->what << " at " << px << " px runs over its box:\n" << text;
            }
        }
    }
}
