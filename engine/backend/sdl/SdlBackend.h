// The windowed back end on SDL2 and OpenGL 3.3: a resizable window (F11 switches full
// screen), the 16:9 picture letterboxed in it, drawing synchronised with the display, the
// pointer and keys fed to Input, sound through SDL2_mixer (silent when there is no sound
// device). The screen the game sees is the 16:9 picture area. Closing the window ends the
// main loop. The program names the window's title, size and interface font (BackendOptions).
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/common/BackendWiring.h"
#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
typedef void* SDL_GLContext;

namespace engine {

class GlRenderer;
class MixerAudioDevice;
class GlyphsAhead;
class PicturesAhead;
class Texture;

class SdlBackend : public Backend {
public:
    explicit SdlBackend(const BackendOptions& options);
    ~SdlBackend() override;
    bool Ok() const { return renderer_ != nullptr; }

    bool PollEvents() override;
    void Draw(SceneManager& scenes) override;
    void Present() override;
    bool IsHeadless() const override { return false; }
    bool KeepsRealTime() const override { return true; }
    int ScreenWidth() const override;
    int ScreenHeight() const override;

    void ToggleFullScreen();
    GlRenderer* Renderer() const { return renderer_.get(); }

    // A PNG picture decoded into RGBA rows from the top; false when the file
    // cannot be read as a picture.
    static bool DecodePicture(const std::filesystem::path& file, Texture& out);

private:
    void UpdateSize();
    glm::vec2 ToCanvas(int x, int y) const;

    BackendWiring wiring_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<MixerAudioDevice> audio_;
    std::unique_ptr<PicturesAhead> picturesAhead_;
    std::unique_ptr<GlyphsAhead> glyphsAhead_;
    DrawList list_;
};

// Makes the windowed back end; nullptr when no window can be opened, after one error line
// that says why.
std::unique_ptr<Backend> CreateSdlBackend(const BackendOptions& options);

}  // namespace engine
