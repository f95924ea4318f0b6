// The game's scenes in a real window (under Xvfb with Mesa), run frame by frame by the main
// loop, with a data folder of their own and the means to keep the picture drawn. A test's
// fixture registers the scenes it needs (the real ones or stand-ins), calls Start with the
// first and then brings the game where the test looks. The settings are put back
// and the folder removed at the end. With TORMINAZ_SCREENSHOT_DIR set the pictures are kept
// there, with "-1080" in their names at 1920 x 1080; TORMINAZ_WINDOW=WIDTHxHEIGHT sets the size.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/InterfaceFont.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/placeholder/PlaceholderScene.h"
#include "TestWindow.h"

class GameInWindow {
public:
    // A window titled `title`; with `shippedSettings` the game's own settings file is loaded.
    explicit GameInWindow(const std::string& title, bool shippedSettings = true) : saved_(engine::Settings::Current()) {
        engine::BackendOptions options;
        options.title = title;
        TestWindow::Size(options.width, options.height);
        options.vsync = false;
        UseInterfaceFont(options);
        backend_ = engine::CreateSdlBackend(options);
        if (!backend_) return;
        if (shippedSettings)
            engine::Settings::Current().LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json");
        std::string folder = (std::filesystem::temp_directory_path() / "torminaz-window-XXXXXX").string();
        if (!mkdtemp(folder.data())) return;
        folder_ = folder;
        engine::Platform::SetPersistentDataPath(folder_);
    }
    ~GameInWindow() {
        engine::Platform::SetPersistentDataPath({});
        engine::Settings::Current() = saved_;
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    GameInWindow(const GameInWindow&) = delete;
    GameInWindow& operator=(const GameInWindow&) = delete;

    // The window is open and the data folder made.
    bool Open() const { return backend_ != nullptr && !folder_.empty(); }
    // The game's persistent data folder for the run.
    const std::filesystem::path& DataFolder() const { return folder_; }

    // The frames run from here on are kept for Shot.
    void Start(const std::string& firstScene) {
        if (!Open()) return;
        scenes_.LoadScene(firstScene);
        engine::RenderDevice::Current().KeepFrames(true);
    }
    void Run(int frames) {
        if (backend_) engine::MainLoop(scenes_, *backend_).Run(frames);
    }
    // Runs frames until the condition holds or `maxFrames` ran; true when it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) Run(1);
        return done();
    }
    bool InScene(const std::string& name) { return scenes_.ActiveScene() && scenes_.ActiveScene()->Name() == name; }
    template <class T>
    T* Find() {
        return scenes_.FindObjectOfType<T>();
    }

    // The frame last drawn, kept as `name` (with "-1080" before ".png" at 1920 x 1080) when
    // pictures are kept.
    TestWindow::Picture Shot(std::string name) {
        int width = 0, height = 0;
        TestWindow::Size(width, height);
        if (height == 1080 && name.size() > 4) name.insert(name.size() - 4, "-1080");
        const std::string keep = TestWindow::KeepAs(name);
        if (keep.empty()) return TestWindow::Capture();
        engine::RenderDevice::Current().SaveScreenshot(keep);
        return TestWindow::Read(keep);
    }

    engine::SceneManager& Scenes() { return scenes_; }
    // The loading scene the game starts with, and stand-ins for the scenes the test does not
    // look at but the game may go to.
    void RegisterLoading(std::initializer_list<const char*> standIns) {
        scenes_.Register(LoadingScene::kName, LoadingScene::Build);
        for (const char* name : standIns) scenes_.Register(name, PlaceholderScene::Build);
    }

private:
    engine::Settings saved_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Backend> backend_;
    engine::SceneManager scenes_;
};

// Picture checks in canvas units, shared by the picture tests.

// The device pixels of one canvas unit of area at the size the tests draw at: pixel counts
// asked of a box scale by it.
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
