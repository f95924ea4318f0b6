// Draws a frame's list with OpenGL 3.3 core (only what OpenGL ES 3 also has): the 3D view
// of each camera with instanced meshes, fog and camera-facing sprites, then the interface
// on the 16:9 picture area. Draws of the same mesh and picture are batched into one
// instanced call; interface quads of the same picture go out in one buffer.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Letterbox.h"

namespace engine {

class FontAtlas;

class GlRenderer : public RenderDevice {
public:
    // Needs a current OpenGL context. `fontPath` is the interface font; with a design size
    // (a pixel font's pixels per em) texts are drawn at whole multiples of it.
    explicit GlRenderer(std::string fontPath, int fontDesignSize = 0);
    ~GlRenderer() override;

    // Window size in pixels; the picture area is the largest centred 16:9 rectangle.
    void SetWindowSize(int width, int height);
    // Size of the picture area in pixels.
    int ScreenWidth() const { return area_.width; }
    int ScreenHeight() const { return area_.height; }
    // Picture area in window pixels from the bottom-left.
    const PixelArea& Area() const { return area_; }

    void Draw(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    void KeepFrames(bool keep) override { keepFrames_ = keep; }
    // Atlases made ahead, handed over by `take` (by pixel size) when the first text is drawn,
    // before the renderer makes any atlas of its own.
    void TakeFontsAhead(std::function<std::map<int, std::unique_ptr<FontAtlas>>()> take) {
        fontsAhead_ = std::move(take);
    }

private:
    void DrawCamera(const CameraView& cam);
    void UseMeshProgram();
    void DrawUi(const std::vector<UiDraw>& ui);
    void FlushUi();
    void PushUiQuad(const Texture* tex, float x0, float y0, float x1, float y1, float u0,
                    float v0, float u1, float v1, const Color& c);
    void DrawText(const UiDraw& d, float scale);
    unsigned TextureName(const Texture& tex);
    unsigned MeshVao(const Mesh& mesh);

    // A glyph of a laid-out text: its cell from the rectangle's left and top in whole
    // pixels, and its place in the atlas.
    struct GlyphQuad {
        float left, top, width, height;
        float u0, v0, u1, v1;
        Color color;
    };
    // A text laid out in its rectangle at one font size, kept while it is shown unchanged.
    struct LaidOutText {
        std::string text;
        float width = 0.0f, height = 0.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1.0f;
        bool richText = true;
        Color color;
        std::vector<GlyphQuad> quads;
        int atlasHeight = 0;  // the atlas's height the quads' places are shares of
        std::uint64_t lastFrame = 0;
        bool Matches(const UiDraw& d, float w, float h) const;
    };
    struct FontEntry {
        std::unique_ptr<FontAtlas> atlas;
        std::uint64_t lastFrame = 0;
        // By a hash of what the layout depends on; a clash only costs laying it out again.
        std::unordered_map<std::size_t, LaidOutText> texts;
    };
    FontEntry* Font(int pixelSize);
    // Puts the atlas in the slot, flushing the quads drawn from it before it grows.
    void Adopt(FontEntry& slot, std::unique_ptr<FontAtlas> atlas);
    const std::vector<GlyphQuad>& Layout(FontEntry& font, const UiDraw& d, float width, float height);

    std::string fontPath_;
    int fontDesignSize_ = 0;
    bool fontMissingLogged_ = false;
    // One atlas per pixel size; sizes unused for a second are dropped once there are many
    // (a text whose scale is animated passes through many sizes).
    std::map<int, FontEntry> fonts_;
    std::function<std::map<int, std::unique_ptr<FontAtlas>>()> fontsAhead_;
    std::uint64_t frame_ = 0;
    int window_[2] = {1280, 720};
    PixelArea area_{0, 0, 1280, 720};
    unsigned meshProgram_ = 0, uiProgram_ = 0;
    unsigned instanceBuffer_ = 0;
    unsigned uiVao_ = 0, uiBuffer_ = 0;
    std::vector<float> instanceData_;
    std::vector<float> uiVertices_;
    const Texture* uiTexture_ = nullptr;
    std::shared_ptr<Mesh> spriteQuad_;
    int uMeshViewProj_ = -1, uMeshView_ = -1, uFogColor_ = -1, uFogDensity_ = -1, uLit_ = -1,
        uMeshTex_ = -1, uUiProj_ = -1, uUiTex_ = -1;
    bool keepFrames_ = false;
    std::vector<std::uint8_t> lastFrame_;
    int lastFrameSize_[2] = {0, 0};
};

}  // namespace engine
