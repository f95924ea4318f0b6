// The windowed back end.
#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/GlDriverKeeper.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/GlyphsAhead.h"
#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/backend/sdl/PicturesAhead.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/FrameCollector.h"
#include "engine/res/MissingAssetLog.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontRaster.h"
#include "engine/ui/Letterbox.h"

namespace engine {

// Runs on the decoding thread of PicturesAhead as well as under the sprite decoder, so it works
// only on its arguments and locals. When the read fails, `out` is left as it was.
bool SdlBackend::DecodePicture(const std::filesystem::path& file, Texture& out) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    std::string error;
    if (!PngFile::Read(file, width, height, pixels, error)) return false;
    out.width = width;
    out.height = height;
    out.pixels = std::move(pixels);
    out.nearestFilter = true;
    ++out.revision;
    return true;
}

namespace {

// The back key of a phone or tablet acts as Escape. A key without a match gives nullopt, which
// PollEvents ignores.
std::optional<Key> KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_F11: return Key::F11;
        default: return std::nullopt;
    }
}

// A variable set to an empty text counts as unset, like one that does not exist.
bool Unset(const char* variable) {
    const char* value = std::getenv(variable);
    return !value || !*value;
}

// Unless the user chose one, only drivers that show a real window are tried: left to itself
// SDL falls back on an off-screen one and the game would run unseen. Wayland is left out
// where it cannot be reached, so its library does not complain on the terminal.
void ChooseWindowDrivers() {
    if (!Unset("SDL_VIDEODRIVER")) return;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A plain display name is a socket looked up under XDG_RUNTIME_DIR, while an absolute path
    // needs no such directory: with WAYLAND_DISPLAY=/tmp/wl and no runtime directory, Wayland
    // still counts as reachable.
    const bool waylandReachable = !Unset("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/');
    SDL_SetHint(SDL_HINT_VIDEODRIVER, waylandReachable ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
}

void WindowFailed(const std::string& why) { Log::Error("the game window could not be opened: " + why); }

}  // namespace

// Each early return leaves renderer_ null, which is how Ok() reports failure; the destructor still
// runs then and frees what was made so far. The global devices and the sprite decoder are set only
// after the renderer exists.
SdlBackend::SdlBackend(const BackendOptions& options) {
    // The first scene's pictures decode on a thread of their own while the window opens.
    if (!options.picturesAhead.empty()) {
        // Paths are resolved here, before the thread starts. One that resolves to nothing is left
        // out without a message, and the list may end up empty.
        std::vector<std::filesystem::path> files;
        for (const std::string& path : options.picturesAhead)
            if (auto file = Resources::Current().Resolve(path, {".png"})) files.push_back(*file);
        picturesAhead_ = std::make_unique<PicturesAhead>(std::move(files), &SdlBackend::DecodePicture);
    }
    // Width and height fall back separately: 200 by 600 becomes 1280 by 600.
    const int w = options.width >= 320 ? options.width : 1280;
    const int h = options.height >= 180 ? options.height : 720;
    // The first scenes' glyphs are drawn on another thread of their own, at the pixel sizes
    // of a window of the size asked for. The font library starts here, before that thread.
    TTF_Init();
    std::string font;
    if (options.font.empty()) Log::Warning("no interface font given: texts are not drawn");
    else if (auto f = Resources::Current().Resolve(options.font, {".ttf", ".otf"})) font = f->string();
    else MissingAssetLog::Report("font", options.font);
    if (!font.empty() && !options.textsAhead.empty()) {
        // This is a forecast from the size asked for, since there is no window yet. On a
        // high-density display the drawable can be larger than w by h, and texts then need other
        // pixel sizes than those drawn ahead.
        const float pixelsPerUnit = static_cast<float>(Letterbox::Fit(w, h).width) / Canvas::kWidth;
        std::vector<GlyphsAhead::Text> texts;
        for (const auto& [size, text] : options.textsAhead)
            texts.push_back({FontRaster::PixelSize(size, pixelsPerUnit, options.fontDesignSize), text});
        glyphsAhead_ = std::make_unique<GlyphsAhead>(font, std::move(texts));
    }
    KeepGlDriverLoaded();
    // Must come before SDL_Init, which reads the hint when it starts the video driver.
    ChooseWindowDrivers();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (Unset("DISPLAY") && Unset("WAYLAND_DISPLAY"))
            WindowFailed("there is no display to show it on (DISPLAY is not set)");
        else
            WindowFailed(std::string("the display could not be reached (") + SDL_GetError() + ")");
        return;
    }
    // SDL applies these attributes when it creates the window and its context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        WindowFailed(SDL_GetError());
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        WindowFailed(std::string("no OpenGL 3.3 drawing on this display (") + SDL_GetError() + ")");
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Failing to synchronise is not fatal; it is worth a line only when synchronising was asked
    // for.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        Log::Info("no synchronisation with the display; frames are paced by the clock");

    // Made only now because the renderer needs a current OpenGL context.
    renderer_ = std::make_unique<GlRenderer>(font, options.fontDesignSize);
    if (glyphsAhead_) renderer_->TakeFontsAhead([this] { return glyphsAhead_->Take(); });
    UpdateSize();
    RenderDevice::SetCurrent(renderer_.get());
    // Take() gives false for a file not decoded ahead, one that failed there and one already
    // handed over; each of these is decoded here on the spot.
    Sprites::SetDecoder([this](const std::filesystem::path& file, Texture& out) {
        return (picturesAhead_ && picturesAhead_->Take(file, out)) || DecodePicture(file, out);
    });

    // The sound output opens on a thread of its own once the first frame has been shown, so
    // that opening it does not hold up the window or that frame; the first scenes' sounds
    // play once it is open.
    audio_ = std::make_unique<MixerAudioDevice>(1024, false);
    AudioDevice::SetCurrent(audio_.get());
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// The order matters: the globals let go of this object's devices first, and only if they still
// point to them, then the sprite decoder, which captures `this`, goes before picturesAhead_. The
// renderer goes before glyphsAhead_, which its callback uses, and before the OpenGL context. SDL
// itself ends last.
SdlBackend::~SdlBackend() {
    if (AudioDevice* d = &AudioDevice::Current(); d == audio_.get()) AudioDevice::SetCurrent(nullptr);
    audio_.reset();
    if (renderer_ && &RenderDevice::Current() == renderer_.get()) RenderDevice::SetCurrent(nullptr);
    Sprites::SetDecoder(nullptr);
    // Waits for the decoding thread if it still runs, through the destructor of its SdlThread.
    picturesAhead_.reset();
    renderer_.reset();
    glyphsAhead_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
}

int SdlBackend::ScreenWidth() const { return renderer_ ? renderer_->ScreenWidth() : 1280; }
int SdlBackend::ScreenHeight() const { return renderer_ ? renderer_->ScreenHeight() : 720; }

// Takes the drawable's size in pixels, which on a high-density display differs from the window's
// size. Needs both window_ and renderer_.
void SdlBackend::UpdateSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    renderer_->SetWindowSize(w, h);
}

// Uses the desktop's own resolution rather than changing the display mode. The new size is taken
// at once instead of waiting for the resize event.
void SdlBackend::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateSize();
}

glm::vec2 SdlBackend::ToCanvas(int x, int y) const {
    // Window coordinates (points, from the top) to drawable pixels, then to the canvas.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // In a 640 by 360 window with a 1280 by 720 drawable, the point (160, 90) gives px = 320 and
    // py = 720 - 180 = 540: y is flipped to count from the bottom. The max() keeps a window of
    // size zero from dividing by zero.
    const float px = static_cast<float>(x) * dw / std::max(ww, 1);
    const float py = static_cast<float>(dh) - static_cast<float>(y) * dh / std::max(wh, 1);
    return Letterbox::ToCanvas(renderer_->Area(), px, py);
}

bool SdlBackend::PollEvents() {
    if (!renderer_) return false;
    // Closes the previous frame's input before new events are fed in; after the loop it would act
    // on the events just read.
    Input::EndFrame();
    bool keepGoing = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The loop goes on after a quit, so the queue is still emptied and the step below
            // still begins; only the result changes.
            case SDL_QUIT: keepGoing = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateSize();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats of a held key are dropped, otherwise holding F11 would keep switching
                // full screen.
                if (e.key.repeat) break;
                if (auto k = KeyOf(e.key.keysym.sym)) {
                    Input::SetKey(*k, e.type == SDL_KEYDOWN);
                    if (*k == Key::F11 && e.type == SDL_KEYDOWN) ToggleFullScreen();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as mouse presses (SDL's default), so one path serves both.
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::SetPointer(e.type == SDL_MOUSEBUTTONDOWN, ToCanvas(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: Input::MovePointer(ToCanvas(e.motion.x, e.motion.y)); break;
            default: break;
        }
    }
    if (audio_) audio_->Poll();
    BackendWiring::BeginStep();
    return keepGoing;
}

void SdlBackend::Draw(SceneManager& scenes) {
    if (!renderer_) return;
    FrameCollector::Collect(scenes, ScreenWidth(), ScreenHeight(), list_);
    renderer_->Draw(list_);
}

void SdlBackend::Present() {
    if (window_) SDL_GL_SwapWindow(window_);
    // Called every frame, but only the first call starts the opening; it comes after the swap so
    // that the first picture is already on its way.
    if (audio_) audio_->BeginOpening();
}

std::unique_ptr<Backend> CreateSdlBackend(const BackendOptions& options) {
    auto backend = std::make_unique<SdlBackend>(options);
    // Returning here destroys the half-made back end, whose destructor shuts down what the
    // constructor had started.
    if (!backend->Ok()) return nullptr;
    return backend;
}

}  // namespace engine
