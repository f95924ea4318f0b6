// Everything one frame shows, gathered from the scene by generic code and handed to the
// back end: the 3D views of the cameras, then the interface in drawing order. The headless
// back end receives it too and draws nothing.
#pragma once
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/res/Sprite.h"

namespace engine {

// A rectangle in 0..1 units of the screen (x, y from the bottom-left corner).
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    bool operator==(const ViewportRect&) const = default;
};

// Horizontal and vertical placement of text lines in their rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
};

struct SpriteDraw {
    const Sprite* sprite = nullptr;
    Color color;
    glm::mat4 model{1.0f};  // the sprite quad is scaled to its size in units already
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    ViewportRect viewport;
    Color clearColor = Color::Black();
    bool fog = false;
    Color fogColor = Color::Black();
    float fogDensity = 0.0f;
    std::vector<MeshDraw> meshes;
    std::vector<SpriteDraw> sprites;
};

// One interface element in canvas units (origin bottom-left, y up; the reference canvas
// of ui/Canvas.h).
struct UiDraw {
    enum class Kind { Image, Text } kind = Kind::Image;
    glm::vec2 min{0.0f};  // bottom-left corner
    glm::vec2 max{0.0f};  // top-right corner
    Color color;
    const Sprite* sprite = nullptr;  // images; none = plain colour
    float borderScale = 1.0f;        // canvas units per sprite border pixel (the element's scale)
    std::string_view text;           // texts: a view of the element's own, valid while the frame is drawn
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.0f;
};

struct DrawList {
    std::vector<CameraView> cameras;  // in drawing order
    std::vector<UiDraw> ui;           // in drawing order, later on top
    void Clear() {
        cameras.clear();
        ui.clear();
    }
};

}  // namespace engine
