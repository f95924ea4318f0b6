// OpenGL drawing of the 3D views and the interface.
#include "engine/backend/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sdl/FontAtlas.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontRaster.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

// Device objects belong to one context. Resources can outlive it (cached pictures, the
// white picture); a copy made for an earlier context is made again, and one released
// after its context has gone is simply dropped.
bool g_contextAlive = false;
// Raised by each GlRenderer constructor, so the first context is number 1. A device object whose
// stored number differs belongs to a context that is gone.
std::uint32_t g_context = 0;

struct GlTexture : GpuResource {
    GLuint name = 0;
    std::uint32_t revision = 0;
    int width = 0, height = 0;
    std::uint32_t context = g_context;
    ~GlTexture() override {
        // Names are plain numbers that a later context hands out again. Deleting a name made in
        // context 1 while context 2 is in use could destroy an unrelated texture, hence the
        // comparison.
        if (g_contextAlive && context == g_context && name) glDeleteTextures(1, &name);
    }
};

struct GlMesh : GpuResource {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    std::uint32_t context = g_context;
    ~GlMesh() override {
        if (!g_contextAlive || context != g_context) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

// Per instance: model matrix (16), colour (4), texture rectangle u0 v0 u1 v1 (4).
constexpr int kInstanceFloats = 24;

// Six vec4 inputs advance once per instance (see MeshVao). With uLit 1 the shade depends on the
// world normal: straight up gives about 0.95, straight down 0.72, and the x term makes a face
// along -x 0.82, so neighbouring walls can be told apart. With uLit 0 the colour stays as given.
// vDist is the distance to the eye, not the depth, so fog does not change as the camera turns on
// the spot.
const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUvRect;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform float uLit;
out vec2 vUv;
out vec4 vColor;
out float vDist;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vDist = length((uView * world).xyz);
    gl_Position = uViewProj * world;
    vec3 n = normalize(mat3(model) * aNormal);
    float shade = mix(1.0, 0.72 + 0.28 * max(dot(n, normalize(vec3(0.4, 1.0, 0.6))), 0.0)
                           + 0.1 * abs(n.x), uLit);
    vColor = vec4(iColor.rgb * shade, iColor.a);
    vUv = mix(iUvRect.xy, iUvRect.zw, aUv);
}
)";

// The discard keeps clear texels from writing depth, so holes in a picture do not hide what lies
// behind them. Fog keeps exp(-density * distance) of the own colour: density 0.1 at distance 10
// leaves about 37 percent, and density 0 leaves it whole, which is how DrawCamera turns fog off.
const char* kMeshFs = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vDist;
uniform sampler2D uTex;
uniform vec4 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (c.a < 0.01) discard;
    float f = clamp(exp(-uFogDensity * vDist), 0.0, 1.0);
    fragColor = vec4(mix(uFogColor.rgb, c.rgb, f), c.a);
}
)";

// Positions arrive in window pixels; the layout of 2 + 2 + 4 floats must match the attribute setup
// in the constructor and the order in which PushUiQuad writes.
const char* kUiVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* kUiFs = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// Logs the info log of a shader or program whose status is false, after `failure`.
template <typename GetStatus, typename GetInfoLog>
void ReportFailure(GLuint object, GLenum status, GetStatus getStatus, GetInfoLog getInfoLog, const char* failure) {
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok) return;
    char log[1024];
    // A longer info log is cut to the buffer and still ends in a zero, so it can be appended as
    // text.
    getInfoLog(object, sizeof log, nullptr, log);
    Log::Error(std::string(failure) + log);
}

// Returns the shader even when it did not compile; the failure is logged, and linking with it then
// fails and is logged as well.
GLuint Compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    ReportFailure(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "shader does not compile: ");
    return s;
}

GLuint Link(const char* vs, const char* fs) {
    GLuint p = glCreateProgram();
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // A shader attached to a program is only marked for deletion here; it goes when the program
    // does.
    glDeleteShader(v);
    glDeleteShader(f);
    ReportFailure(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "shader program does not link: ");
    return p;
}

// Writes one instance of kInstanceFloats values: 16 + 4 + 4 = 24. glm stores a matrix column by
// column, which is the order in which the vertex shader puts iModel0 to iModel3 together. A change
// here needs the same change in the shader and in MeshVao.
void PutInstance(std::vector<float>& out, const glm::mat4& m, const Color& c, float u0, float v0,
                 float u1, float v1) {
    const float* f = glm::value_ptr(m);
    out.insert(out.end(), f, f + 16);
    out.insert(out.end(), {c.r, c.g, c.b, c.a, u0, v0, u1, v1});
}

}  // namespace

// Needs a current OpenGL context, since it makes device objects at once. The context number is
// raised before anything is made, so that copies left from an earlier renderer no longer match and
// are uploaded again when next used.
GlRenderer::GlRenderer(std::string fontPath, int fontDesignSize)
    : fontPath_(std::move(fontPath)), fontDesignSize_(fontDesignSize) {
    g_contextAlive = true;
    ++g_context;
    uiProgram_ = Link(kUiVs, kUiFs);
    uUiProj_ = glGetUniformLocation(uiProgram_, "uProj");
    uUiTex_ = glGetUniformLocation(uiProgram_, "uTex");
    glGenBuffers(1, &instanceBuffer_);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiBuffer_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    // One vertex is 32 bytes: position at 0, texture place at 8, colour at 16. The vertex array
    // remembers uiBuffer_ as the source of the three, so FlushUi may refill that buffer without
    // setting the attributes again.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    spriteQuad_ = Mesh::Quad();
}

void GlRenderer::UseMeshProgram() {
    // Linked on first need: a start whose first scenes draw no world spares the time.
    if (!meshProgram_) {
        meshProgram_ = Link(kMeshVs, kMeshFs);
        uMeshViewProj_ = glGetUniformLocation(meshProgram_, "uViewProj");
        uMeshView_ = glGetUniformLocation(meshProgram_, "uView");
        uFogColor_ = glGetUniformLocation(meshProgram_, "uFogColor");
        uFogDensity_ = glGetUniformLocation(meshProgram_, "uFogDensity");
        uLit_ = glGetUniformLocation(meshProgram_, "uLit");
        uMeshTex_ = glGetUniformLocation(meshProgram_, "uTex");
    }
    glUseProgram(meshProgram_);
}

GlRenderer::~GlRenderer() {
    // The atlases and the quad go while g_contextAlive is still true; cleared after it, their
    // device objects would skip the delete calls. Resources held elsewhere that outlive the
    // renderer find the flag false and leave the context alone.
    fonts_.clear();
    spriteQuad_.reset();
    if (meshProgram_) glDeleteProgram(meshProgram_);
    glDeleteProgram(uiProgram_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &uiBuffer_);
    glDeleteVertexArrays(1, &uiVao_);
    g_contextAlive = false;
}

void GlRenderer::SetWindowSize(int width, int height) {
    // At least one pixel each way, so that a window reported as 0 x 0 gives neither an empty
    // projection nor a zero size to the letterbox.
    window_[0] = std::max(width, 1);
    window_[1] = std::max(height, 1);
    area_ = Letterbox::Fit(window_[0], window_[1]);
}

// Gives the device name of a picture, uploading it first when there is no copy for this context or
// the copy's revision is behind. When the copy is current nothing gets bound, so callers bind the
// returned name themselves. The copy is stored in the picture and shares its lifetime.
unsigned GlRenderer::TextureName(const Texture& tex) {
    auto* gt = dynamic_cast<GlTexture*>(tex.gpu.get());
    if (gt && gt->context != g_context) gt = nullptr;
    if (gt && gt->revision == tex.revision) return gt->name;
    if (!gt) {
        auto made = std::make_shared<GlTexture>();
        glGenTextures(1, &made->name);
        gt = made.get();
        tex.gpu = made;
        glBindTexture(GL_TEXTURE_2D, gt->name);
        // The filter is read just once, when the copy is made. It has to be set in any case:
        // OpenGL's default minifying filter expects mipmaps, and with level 0 alone the texture
        // would be incomplete.
        const GLint filter = tex.nearestFilter ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, gt->name);
    // Rows are handed over without padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A picture whose pixel data does not fill width x height x 4 bytes is never read from; it
    // gets a single clear texel instead, so drawing it shows nothing.
    const bool hasPixels = tex.pixels.size() == static_cast<std::size_t>(tex.width) * tex.height * 4 && tex.width > 0;
    // Partial upload needs storage of the same size on the device. A new copy still has width 0
    // and a grown atlas another height, so both fall through to the whole upload. For rows 33 to
    // 49 of a picture 513 wide, 16 rows are sent, starting at byte 33 * 513 * 4 = 67716.
    if (hasPixels && gt->width == tex.width && gt->height == tex.height && tex.dirtyRowEnd > tex.dirtyRowBegin &&
        tex.dirtyRowBegin >= 0 && tex.dirtyRowEnd <= tex.height) {
        // Only the rows that changed (new glyphs of an atlas).
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, tex.dirtyRowBegin, tex.width, tex.dirtyRowEnd - tex.dirtyRowBegin, GL_RGBA,
                        GL_UNSIGNED_BYTE, tex.pixels.data() + static_cast<std::size_t>(tex.dirtyRowBegin) * tex.width * 4);
    } else if (hasPixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width, tex.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     tex.pixels.data());
    } else {
        const std::uint8_t clear[4] = {0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    }
    gt->revision = tex.revision;
    gt->width = hasPixels ? tex.width : 1;
    gt->height = hasPixels ? tex.height : 1;
    // Forgotten once sent, so that the next upload covers just the rows changed after this one.
    tex.dirtyRowBegin = tex.dirtyRowEnd = 0;
    return gt->name;
}

// Builds the vertex array of a mesh at its first drawing in this context and keeps it in the mesh.
// Later calls return it without looking at the vertices, so a mesh edited afterwards is not
// uploaded again by this method.
unsigned GlRenderer::MeshVao(const Mesh& mesh) {
    if (auto* gm = dynamic_cast<GlMesh*>(mesh.gpu.get()); gm && gm->context == g_context) return gm->vao;
    auto gm = std::make_shared<GlMesh>();
    glGenVertexArrays(1, &gm->vao);
    glGenBuffers(1, &gm->vbo);
    glGenBuffers(1, &gm->ebo);
    glBindVertexArray(gm->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gm->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // The index buffer's binding is part of the vertex array, so it must be bound while the array
    // is, and no other may be bound before the array is released below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // Each attribute remembers the buffer bound when its pointer is set, so the shared instance
    // buffer has to be bound here, after the vertex attributes are done. Every mesh reads its
    // instances from this one buffer, which DrawCamera refills before each call.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (int i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(3 + i);
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(i * 4 * sizeof(float)));
        // Divisor 1 moves these six on once per instance instead of once per vertex.
        glVertexAttribDivisor(3 + i, 1);
    }
    glBindVertexArray(0);
    gm->count = static_cast<GLsizei>(mesh.indices.size());
    const unsigned vao = gm->vao;
    mesh.gpu = gm;
    return vao;
}

void GlRenderer::Adopt(FontEntry& slot, std::unique_ptr<FontAtlas> atlas) {
    slot.atlas = std::move(atlas);
    // Quads waiting to be drawn from the atlas go out before it grows: their places are
    // shares of the height it had.
    slot.atlas->BeforeGrowing([this, picture = slot.atlas->Picture().get()] {
        // The flush matters just when the waiting quads use this atlas; quads of another picture
        // keep their places. The raw pointer stays good because the atlas that holds this callback
        // also owns the picture.
        if (uiTexture_ == picture) FlushUi();
    });
}

// Finds or makes the atlas for a pixel size and marks it as used in this frame, which keeps Draw
// from dropping it. Null when the font could not be opened; the failed atlas stays in its slot, so
// the file is not tried again for every text.
GlRenderer::FontEntry* GlRenderer::Font(int pixelSize) {
    // The atlases made ahead come in at the first text, before any atlas is made here: until
    // then their thread alone uses the font library.
    if (fontsAhead_) {
        // The function is taken out before it is called, so the atlases are collected once,
        // however many texts follow.
        auto ahead = std::exchange(fontsAhead_, nullptr)();
        for (auto& [size, atlas] : ahead)
            if (atlas && !fonts_[size].atlas) Adopt(fonts_[size], std::move(atlas));
    }
    FontEntry& slot = fonts_[pixelSize];
    if (!slot.atlas) {
        Adopt(slot, std::make_unique<FontAtlas>(fontPath_, pixelSize));
        if (!slot.atlas->Ok() && !fontMissingLogged_ && !fontPath_.empty()) {
            fontMissingLogged_ = true;
            Log::Warning("font not found: " + fontPath_);
        }
    }
    slot.lastFrame = frame_;
    return slot.atlas->Ok() ? &slot : nullptr;
}

void GlRenderer::Draw(const DrawList& list) {
    // Raised before any drawing, so fonts and layouts used below carry this frame's number and the
    // clean-up at the end can tell them from older ones.
    ++frame_;
    // Past eight sizes, atlases unused for more than 60 frames go: in frame 100 one last used in
    // frame 39 is erased, one from frame 40 stays. This runs before drawing, while no quads wait
    // that point into an atlas.
    if (fonts_.size() > 8) {
        for (auto it = fonts_.begin(); it != fonts_.end();)
            it = it->second.lastFrame + 60 < frame_ ? fonts_.erase(it) : std::next(it);
    }
    glViewport(0, 0, window_[0], window_[1]);
    // glClear keeps to the scissor rectangle, so it must be off for the whole window, the bars
    // around the picture included, to turn black.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const auto& cam : list.cameras) DrawCamera(cam);
    DrawUi(list.ui);
    // Layouts of texts no longer shown as they were go; the rest are kept for the next frame.
    for (auto& [size, font] : fonts_)
        std::erase_if(font.texts, [this](const auto& t) { return t.second.lastFrame != frame_; });
    // Read back after the interface is drawn, so the kept frame holds the whole picture. The size
    // is stored with it because the window may change before SaveScreenshot is called.
    if (keepFrames_) {
        lastFrameSize_[0] = window_[0];
        lastFrameSize_[1] = window_[1];
        lastFrame_.resize(static_cast<std::size_t>(window_[0]) * window_[1] * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, window_[0], window_[1], GL_RGBA, GL_UNSIGNED_BYTE, lastFrame_.data());
    }
}

void GlRenderer::DrawCamera(const CameraView& cam) {
    // A viewport is a share of the letterboxed area: in an area 960 wide that starts at x 20, a
    // viewport with x 0.25 and width 0.5 covers 480 pixels from x 260.
    const int x = area_.x + static_cast<int>(std::lround(cam.viewport.x * area_.width));
    const int y = area_.y + static_cast<int>(std::lround(cam.viewport.y * area_.height));
    const int w = static_cast<int>(std::lround(cam.viewport.width * area_.width));
    const int h = static_cast<int>(std::lround(cam.viewport.height * area_.height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // The viewport does not limit glClear; without the scissor this camera's clear would wipe the
    // views drawn before it.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (cam.meshes.empty() && cam.sprites.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }

    UseMeshProgram();
    const glm::mat4 viewProj = cam.projection * cam.view;
    glUniformMatrix4fv(uMeshViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(uMeshView_, 1, GL_FALSE, glm::value_ptr(cam.view));
    const Color fc = cam.fogColor;
    glUniform4f(uFogColor_, fc.r, fc.g, fc.b, 1.0f);
    glUniform1f(uFogDensity_, cam.fog ? cam.fogDensity : 0.0f);
    glUniform1i(uMeshTex_, 0);
    glActiveTexture(GL_TEXTURE0);

    // Opaque meshes: sorted by mesh and picture, one instanced call per run.
    glEnable(GL_DEPTH_TEST);
    // Depth writes must be on for the opaque pass, whose meshes hide one another through the depth
    // buffer.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise seen from outside in right-handed terms; the world is
    // left-handed, which mirrors them, so their outer faces reach the screen clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glUniform1f(uLit_, 1.0f);
    // Meshes wholly outside the view are left out; the rest go by mesh and picture, near
    // to far within a run, so that the depth test spares the farther ones their shading.
    const glm::vec4 rows[4] = {glm::row(viewProj, 0), glm::row(viewProj, 1), glm::row(viewProj, 2),
                               glm::row(viewProj, 3)};
    // The six sides of the view in world space, taken from sums and differences of the matrix
    // rows. Dividing by the length of the normal makes the plane equation give a true distance,
    // which can be compared with a radius.
    glm::vec4 planes[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                           rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
    struct Item {
        const MeshDraw* draw;
        const Texture* tex;
        float depth;
    };
    std::vector<Item> order;
    order.reserve(cam.meshes.size());
    for (const auto& m : cam.meshes) {
        if (!m.mesh || m.mesh->indices.empty()) continue;
        const glm::vec3 centre(m.model[3]);
        // The largest of the three axis scales keeps the sphere big enough under uneven scaling:
        // radius 0.5 with scales 1, 3 and 1 gives 1.5, so a centre 1 unit outside a plane is still
        // drawn.
        const float scale = std::max({glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                                      glm::length(glm::vec3(m.model[2]))});
        const float radius = m.mesh->Radius() * scale;
        bool inside = true;
        for (const auto& p : planes) inside = inside && glm::dot(glm::vec3(p), centre) + p.w >= -radius;
        if (!inside) continue;
        // Without a picture of its own a mesh is drawn with the white one, so its tint shows
        // unchanged apart from shade and fog.
        const Texture* tex = m.material && m.material->texture ? m.material->texture.get() : Texture::White().get();
        order.push_back({&m, tex, (cam.view * glm::vec4(centre, 1.0f)).z});
    }
    std::sort(order.begin(), order.end(), [](const Item& a, const Item& b) {
        // Comparing addresses serves to bring equal meshes and pictures side by side; the order
        // among different ones means nothing and may differ between runs.
        if (a.draw->mesh != b.draw->mesh) return a.draw->mesh < b.draw->mesh;
        if (a.tex != b.tex) return a.tex < b.tex;
        return a.depth < b.depth;
    });
    // Each round draws one run. Three meshes sorted as wall with brick, wall with brick, wall with
    // moss give two calls, of two instances and one.
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        instanceData_.clear();
        while (j < order.size() && order[j].draw->mesh == order[i].draw->mesh && order[j].tex == order[i].tex) {
            const MeshDraw& d = *order[j].draw;
            PutInstance(instanceData_, d.model, d.material ? d.material->tint : Color::White(), 0, 0, 1, 1);
            ++j;
        }
        const Mesh& mesh = *order[i].draw->mesh;
        // MeshVao and TextureName may upload and change bindings, so the instance buffer and the
        // vertex array are bound after them.
        const unsigned vao = MeshVao(mesh);
        glBindTexture(GL_TEXTURE_2D, TextureName(*order[i].tex));
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                     instanceData_.data(), GL_STREAM_DRAW);
        glBindVertexArray(vao);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(j - i));
        i = j;
    }

    // Sprites: blended, far to near, without writing depth.
    if (!cam.sprites.empty()) {
        // Without culling a sprite shows from both sides, also when a negative scale mirrors it.
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Sprites are still tested against the depth of the opaque meshes but leave none
        // themselves, so the clear parts of one cannot cut away another.
        glDepthMask(GL_FALSE);
        glUniform1f(uLit_, 0.0f);
        std::vector<std::pair<float, const SpriteDraw*>> sprites;
        for (const auto& s : cam.sprites) {
            if (!s.sprite || !s.sprite->texture) continue;
            const glm::vec4 v = cam.view * s.model[3];
            sprites.emplace_back(v.z, &s);
        }
        std::sort(sprites.begin(), sprites.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        const unsigned vao = MeshVao(*spriteQuad_);
        // Only neighbours with the same picture are joined, because the sorted order has to
        // survive: pictures A, B, A take three calls. Joining both A's would blend one of them at
        // the wrong moment.
        for (std::size_t i = 0; i < sprites.size();) {
            const Texture* tex = sprites[i].second->sprite->texture.get();
            std::size_t j = i;
            instanceData_.clear();
            while (j < sprites.size() && sprites[j].second->sprite->texture.get() == tex) {
                float u0, v0, u1, v1;
                sprites[j].second->sprite->Uv(u0, v0, u1, v1);
                PutInstance(instanceData_, sprites[j].second->model, sprites[j].second->color, u0, v0, u1, v1);
                ++j;
            }
            glBindTexture(GL_TEXTURE_2D, TextureName(*tex));
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                         instanceData_.data(), GL_STREAM_DRAW);
            glBindVertexArray(vao);
            glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(j - i));
            i = j;
        }
        // The depth mask also governs glClear, so left off it would keep the next camera or frame
        // from clearing its depth.
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

// Adds a rectangle as two triangles to the waiting batch. A change of picture flushes first, which
// keeps the draws in list order; with no depth test, that order decides what lies on top. Screen y
// runs upwards while v runs down the picture, so the lower edge y0 takes v1.
void GlRenderer::PushUiQuad(const Texture* tex, float x0, float y0, float x1, float y1, float u0,
                            float v0, float u1, float v1, const Color& c) {
    if (tex != uiTexture_) {
        FlushUi();
        uiTexture_ = tex;
    }
    const float q[6][4] = {{x0, y0, u0, v1}, {x1, y0, u1, v1}, {x1, y1, u1, v0},
                           {x0, y0, u0, v1}, {x1, y1, u1, v0}, {x0, y1, u0, v0}};
    for (const auto& p : q) uiVertices_.insert(uiVertices_.end(), {p[0], p[1], p[2], p[3], c.r, c.g, c.b, c.a});
}

// Sends the waiting quads in one call, relying on the program, blending and vertex array that
// DrawUi has set. uiTexture_ stays, so quads of the same picture can follow after a flush in
// mid-text.
void GlRenderer::FlushUi() {
    if (uiVertices_.empty() || !uiTexture_) {
        uiVertices_.clear();
        return;
    }
    glBindTexture(GL_TEXTURE_2D, TextureName(*uiTexture_));
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(float)),
                 uiVertices_.data(), GL_STREAM_DRAW);
    // Eight floats make a vertex: ten glyphs are 480 floats, so 60 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices_.size() / 8));
    uiVertices_.clear();
}

void GlRenderer::DrawUi(const std::vector<UiDraw>& ui) {
    glViewport(0, 0, window_[0], window_[1]);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram_);
    // Covers the whole window in pixels with the origin at the lower left; the letterbox offset is
    // added to each position below.
    const glm::mat4 proj = glm::ortho(0.0f, static_cast<float>(window_[0]), 0.0f, static_cast<float>(window_[1]));
    glUniformMatrix4fv(uUiProj_, 1, GL_FALSE, glm::value_ptr(proj));
    glUniform1i(uUiTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao_);
    // The pointer left from the last frame may belong to an atlas that Draw has erased since, so
    // each pass starts without one.
    uiTexture_ = nullptr;
    // One scale taken from the width serves both axes, so shapes keep their proportions.
    const float scale = static_cast<float>(area_.width) / Canvas::kWidth;
    const float ox = static_cast<float>(area_.x), oy = static_cast<float>(area_.y);
    for (const auto& d : ui) {
        if (d.color.a <= 0.0f) continue;
        if (d.kind == UiDraw::Kind::Image) {
            // An image without a sprite becomes a plain rectangle in its colour.
            const Texture* tex = Texture::White().get();
            float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
            if (d.sprite && d.sprite->IsMissing()) continue;
            if (d.sprite) {
                tex = d.sprite->texture.get();
                d.sprite->Uv(u0, v0, u1, v1);
            }
            const float x0 = ox + d.min.x * scale, y0 = oy + d.min.y * scale;
            const float x1 = ox + d.max.x * scale, y1 = oy + d.max.y * scale;
            if (!d.sprite || !d.sprite->HasBorder()) {
                PushUiQuad(tex, x0, y0, x1, y1, u0, v0, u1, v1, d.color);
                continue;
            }
            // Nine slices: borders in screen pixels, shrunk together when the rectangle
            // is smaller than the two borders of a side.
            const Sprite& sp = *d.sprite;
            const float k = d.borderScale * scale;
            float l = sp.borderLeft * k, r = sp.borderRight * k, t = sp.borderTop * k, b = sp.borderBottom * k;
            // With borders of 20 and 20 in a rectangle 30 wide, f is 0.75 and both become 15; the
            // middle column is then empty and skipped below. The texture places keep the full
            // borders, so corners are squeezed rather than cut off.
            if (l + r > x1 - x0 && l + r > 0) { const float f = (x1 - x0) / (l + r); l *= f; r *= f; }
            if (t + b > y1 - y0 && t + b > 0) { const float f = (y1 - y0) / (t + b); t *= f; b *= f; }
            const float tw = static_cast<float>(sp.texture->width), th = static_cast<float>(sp.texture->height);
            const float xs[4] = {x0, x0 + l, x1 - r, x1};
            // Listed from the top because the v places below also start at the picture's top row;
            // the two must run the same way or the slices would be swapped.
            const float ys[4] = {y1, y1 - t, y0 + b, y0};  // top to bottom
            const float us[4] = {u0, u0 + sp.borderLeft / tw, u1 - sp.borderRight / tw, u1};
            const float vs[4] = {v0, v0 + sp.borderTop / th, v1 - sp.borderBottom / th, v1};
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    if (xs[col + 1] > xs[col] && ys[row] > ys[row + 1])
                        PushUiQuad(tex, xs[col], ys[row + 1], xs[col + 1], ys[row], us[col], vs[row], us[col + 1],
                                   vs[row + 1], d.color);
        } else {
            DrawText(d, scale);
        }
    }
    FlushUi();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// The key in the map is just a hash, so a found entry is compared value by value. Colour counts
// because it is stored in each glyph's quad.
bool GlRenderer::LaidOutText::Matches(const UiDraw& d, float w, float h) const {
    return text == d.text && width == w && height == h && alignment == d.alignment &&
           lineSpacing == d.lineSpacing && richText == d.richText && color == d.color;
}

// Returns the glyph quads of a text, measured from the upper left corner of its box, from the
// cache when text, box, style and atlas height are unchanged. The position is not part of the key,
// so a text that moves keeps its layout. The reference points into the cache; DrawText uses it up
// before the next layout is asked for.
const std::vector<GlRenderer::GlyphQuad>& GlRenderer::Layout(FontEntry& font, const UiDraw& d, float width,
                                                             float height) {
    std::size_t key = std::hash<std::string_view>{}(d.text);
    auto mix = [&key](auto v) { key ^= std::hash<decltype(v)>{}(v) + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2); };
    for (float f : {width, height, d.lineSpacing, d.color.r, d.color.g, d.color.b, d.color.a}) mix(f);
    mix(static_cast<int>(d.alignment) * 2 + (d.richText ? 1 : 0));
    // Pixel size is missing from the key because each size has its own map. If two texts share a
    // hash, the later one takes over the entry and the earlier is laid out again.
    LaidOutText& t = font.texts[key];
    FontAtlas& atlas = *font.atlas;
    const bool fresh = t.lastFrame != 0 && t.Matches(d, width, height) && t.atlasHeight == atlas.Height();
    t.lastFrame = frame_;
    if (fresh) return t.quads;

    t.text = d.text;
    t.width = width;
    t.height = height;
    t.alignment = d.alignment;
    t.lineSpacing = d.lineSpacing;
    t.richText = d.richText;
    t.color = d.color;
    const auto glyphs = TextLayout::Place(RichText::Parse(d.text, d.color, d.richText), width, height, d.alignment,
                                          atlas.LineHeight() * d.lineSpacing,
                                          [&atlas](char32_t cp) { return atlas.Advance(cp); });
    // A glyph drawn into the atlas may make it grow; the quads are then placed again in the
    // new height (the glyphs are all there by then).
    do {
        // The height is noted before Find can change it. A glyph at y 60 lies at 60 / 129 = 0.465
        // of an atlas 129 high, but at 60 / 258 = 0.233 after it doubles, so quads from a pass in
        // which it grew cannot be used.
        t.atlasHeight = atlas.Height();
        t.quads.clear();
        const float invWidth = 1.0f / static_cast<float>(atlas.Size());
        const float invHeight = 1.0f / static_cast<float>(std::max(atlas.Height(), 1));
        for (const auto& g : glyphs) {
            const AtlasGlyph* a = atlas.Find(g.codePoint);
            // Spaces and glyphs that found no room have no width: they take up their advance in
            // the line but add no quad.
            if (!a || a->width == 0) continue;
            t.quads.push_back({std::round(g.x), std::round(g.top), static_cast<float>(a->width),
                               static_cast<float>(a->height), static_cast<float>(a->x) * invWidth,
                               static_cast<float>(a->y) * invHeight, static_cast<float>(a->x + a->width) * invWidth,
                               static_cast<float>(a->y + a->height) * invHeight, g.color});
        }
    } while (t.atlasHeight != atlas.Height());
    return t.quads;
}

// Glyphs are rendered at their final pixel size and drawn one texel to one pixel, so the corner is
// rounded to whole pixels; a fraction would make the unsmoothed letters uneven.
void GlRenderer::DrawText(const UiDraw& d, float scale) {
    const int px = FontRaster::PixelSize(d.fontSize, scale, fontDesignSize_);
    FontEntry* font = Font(px);
    if (!font || d.text.empty()) return;
    const float width = (d.max.x - d.min.x) * scale, height = (d.max.y - d.min.y) * scale;
    const float left = std::round(area_.x + d.min.x * scale);
    const float top = std::round(area_.y + d.max.y * scale);
    const Texture* atlas = font->atlas->Picture().get();
    for (const GlyphQuad& q : Layout(*font, d, width, height)) {
        // Layout measures downwards, the screen upwards: with top 500, a glyph 12 down and 16 high
        // spans y 472 to 488.
        const float x0 = left + q.left, y1 = top - q.top;
        PushUiQuad(atlas, x0, y1 - q.height, x0 + q.width, y1, q.u0, q.v0, q.u1, q.v1, q.color);
    }
}

bool GlRenderer::SaveScreenshot(const std::string& path) {
    // Stays empty until Draw has run with keepFrames_ set.
    if (lastFrame_.empty()) {
        Log::Error("no frame kept to save: " + path);
        return false;
    }
    const int w = lastFrameSize_[0], h = lastFrameSize_[1];
    // OpenGL rows run from the bottom; the file's from the top.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = rows.data() + static_cast<std::size_t>(y) * w * 4;
        // In a frame of 540 rows, the file's row 0 comes from row 539 of the kept frame.
        std::memcpy(row, lastFrame_.data() + static_cast<std::size_t>(h - 1 - y) * w * 4, static_cast<std::size_t>(w) * 4);
        // Blending leaves partial alpha in the frame, which would make the saved picture
        // see-through in places.
        for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
    }
    std::string error;
    const bool ok = PngFile::Write(path, w, h, rows.data(), error);
    if (!ok) Log::Error("cannot write the picture " + path + ": " + error);
    return ok;
}

}  // namespace engine
