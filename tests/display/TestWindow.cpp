// The real window of the picture tests and its frames read back.
#include "TestWindow.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/RenderDevice.h"

std::unique_ptr<engine::Backend> TestWindow::Open(const std::string& title) {
    engine::BackendOptions options;
    options.title = title;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    return engine::CreateSdlBackend(options);
}

TestWindow::Picture TestWindow::Read(const std::string& file) {
    Picture pic;
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return pic;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return pic;
    pic.w = c->w;
    pic.h = c->h;
    pic.px.resize(static_cast<std::size_t>(c->w) * c->h * 4);
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&pic.px[static_cast<std::size_t>(y) * c->w * 4], static_cast<std::uint8_t*>(c->pixels) + y * c->pitch,
                    static_cast<std::size_t>(c->w) * 4);
    SDL_FreeSurface(c);
    return pic;
}

TestWindow::Picture TestWindow::Capture(const std::string& file) {
    if (!engine::RenderDevice::Current().SaveScreenshot(file)) return {};
    Picture pic = Read(file);
    std::filesystem::remove(file);
    return pic;
}
