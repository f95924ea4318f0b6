// The dungeon scene of a new game in a real window (under Xvfb with Mesa): the home base or a
// dungeon floor, over the shipped tables, with the tutorial and the first battle already seen,
// and the means to run frames and keep the picture drawn. With TORMINAZ_SCREENSHOT_DIR set the
// pictures are kept there; with TORMINAZ_WINDOW=WIDTHxHEIGHT they are drawn at that size.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/InterfaceFont.h"
#include "core/data/GameDataLookup.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveData.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/walking/DungeonScene.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderDevice.h"
#include "menus/hub/MenuWindows.h"
#include "scenes/templates/GameTemplates.h"
#include "TestWindow.h"

// The home base of a new game in a real window (or a first floor), with the tutorial and the
// first battle already seen.
class DungeonInWindow {
public:
    explicit DungeonInWindow(int floor = -1) {
        engine::BackendOptions options;
        options.title = "window kit";
        TestWindow::Size(options.width, options.height);
        options.vsync = false;
        UseInterfaceFont(options);
        backend_ = engine::CreateSdlBackend(options);
        if (!backend_) return;
        GameTemplates::RegisterAll();
        MasterDataFiles::LoadInto(data_, TORMINAZ_SOURCE_ASSETS);
        folder_ = (std::filesystem::temp_directory_path() / "torminaz-kit-XXXXXX").string();
        if (!mkdtemp(folder_.data())) return;
        // The scene writes the save as it starts: a store in the test's folder, a test cipher.
        SaveCipher::iv = "iv for the tests";
        SaveCipher::key = "key for tests 16";
        SaveData::Configure(folder_ + "/", "Qev");
        state_ = std::make_unique<PlayerState>(SaveData::Store(), PlayerState::Definitions::Of(data_));
        state_->Load();
        state_->evpr.f_tutorial = true;
        state_->evpr.f_firstbattle = true;
        if (floor >= 0) {
            state_->GetDataPD().SetNowFloor(floor);
            data_.DungeonCreateFlag = true;
        }
        scenes_.Register("DungeonScene", [this](engine::Scene& s) { DungeonScene::Build(s, state_.get(), &data_); });
        scenes_.LoadScene("DungeonScene");
        engine::RenderDevice::Current().KeepFrames(true);
        Run(3);
        scm = scenes_.FindObjectOfType<SCmng_dungeon>();
        hptm = scenes_.FindObjectOfType<HPTexManager>();
    }
    ~DungeonInWindow() {
        SaveData::Reset();
        SaveCipher::iv = savedIv_;
        SaveCipher::key = savedKey_;
        BlockTemplates::SetMaterials(nullptr, nullptr);
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    bool Ready() const { return scm != nullptr && hptm != nullptr; }
    void Run(int frames) { engine::MainLoop(scenes_, *backend_).Run(frames); }
    PlayerState& State() { return *state_; }
    // The frame last drawn; kept under `name` when pictures are kept.
    TestWindow::Picture Shot(const char* name) {
        const std::string keep = TestWindow::KeepAs(name);
        if (keep.empty()) return TestWindow::Capture((std::filesystem::path(folder_) / "shot.png").string());
        engine::RenderDevice::Current().SaveScreenshot(keep);
        return TestWindow::Read(keep);
    }

    SCmng_dungeon* scm = nullptr;
    HPTexManager* hptm = nullptr;

private:
    std::unique_ptr<engine::Backend> backend_;
    MasterDataTables data_;
    GameDataLookup::Scoped lookup_{data_};
    std::string folder_;
    std::unique_ptr<PlayerState> state_;
    std::string savedIv_ = SaveCipher::iv;
    std::string savedKey_ = SaveCipher::key;
    engine::SceneManager scenes_;
};

// The device pixels of one canvas unit of area at the size the tests draw at: pixel counts
// asked of a box scale by it.
// The windows stand at the hub's centre, which the dungeon scene raises above the screen's.
inline constexpr float kHubCentreX = 480.0f;
inline constexpr float kHubCentreY = 270.0f + MenuWindows::kRaise;

inline double PixelsPerCanvasArea() {
    int width = 0, height = 0;
    TestWindow::Size(width, height);
    return (width / 960.0) * (width / 960.0);
}

// Pixels of a canvas box (canvas units, origin bottom-left) for which `is` holds.
inline int CountIn(const TestWindow::Picture& p, float x0, float y0, float x1, float y1,
                   const std::function<bool(const std::uint8_t*)>& is) {
    const double s = p.w / 960.0;
    return p.Count(static_cast<int>(x0 * s), static_cast<int>((540 - y1) * s), static_cast<int>(x1 * s),
                   static_cast<int>((540 - y0) * s), is);
}

inline bool ButtonBlue(const std::uint8_t* px) { return px[2] > 150 && px[2] > px[0] + 60; }
inline bool Red(const std::uint8_t* px) { return px[0] > 180 && px[1] < 80 && px[2] < 80; }
inline bool White(const std::uint8_t* px) { return px[0] > 220 && px[1] > 220 && px[2] > 220; }
// A disabled button's grey.
inline bool Grey(const std::uint8_t* px) {
    return px[0] > 60 && px[0] < 140 && px[2] < px[0] + 40 && px[1] + 20 > px[0];
}
inline bool Yellow(const std::uint8_t* px) { return px[0] > 200 && px[1] > 200 && px[2] < 80; }

// The pixels of a look in a button's box (120 x 40 canvas units) centred at (x, y).
inline int ButtonAt(const TestWindow::Picture& shot, float x, float y, bool (*look)(const std::uint8_t*) = ButtonBlue) {
    return CountIn(shot, x - 60, y - 20, x + 60, y + 20, look);
}
