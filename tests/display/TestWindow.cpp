// The real window of the picture tests and its frames read back.
#include "TestWindow.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <unistd.h>

#include "app/InterfaceFont.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/RenderDevice.h"
#include "engine/res/Texture.h"

// The size is fixed here and does not follow TORMINAZ_WINDOW; tests that compare against 1280 x
// 720 pixel positions rely on that.
std::unique_ptr<engine::Backend> TestWindow::Open(const std::string& title) {
    engine::BackendOptions options;
    options.title = title;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    UseInterfaceFont(options);
    return engine::CreateSdlBackend(options);
}

void TestWindow::Size(int& width, int& height) {
    width = 1280;
    height = 720;
    // sscanf writes only the numbers it matches, so the defaults must be set first: "1600x900"
    // replaces both, "1600" leaves the height at 720.
    if (const char* text = std::getenv("TORMINAZ_WINDOW")) std::sscanf(text, "%dx%d", &width, &height);
}

std::string TestWindow::KeepAs(const std::string& name) {
    const char* dir = std::getenv("TORMINAZ_SCREENSHOT_DIR");
    return dir ? (std::filesystem::path(dir) / name).string() : std::string();
}

TestWindow::Picture TestWindow::Read(const std::string& file) {
    engine::Texture texture;
    if (!engine::SdlBackend::DecodePicture(file, texture)) return {};
    // Filled in the order w, h, px of Picture; the pixels are moved out, as the local texture ends
    // here.
    return {texture.width, texture.height, std::move(texture.pixels)};
}

TestWindow::Picture TestWindow::Capture() {
    // Tests that run at once run in processes of their own.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("torminaz-frame-" + std::to_string(getpid()) + ".png")).string();
    if (!engine::RenderDevice::Current().SaveScreenshot(file)) return {};
    Picture pic = Read(file);
    // Runs even when Read gave an empty picture, so the next capture in this process, which uses
    // the same name, starts without an old file.
    std::filesystem::remove(file);
    return pic;
}
