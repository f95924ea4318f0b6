// The demonstration scene: everything here is drawn by code.
#include "app/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Bobs the sign up and down a little, as the floor signs do.
class Bob : public Component {
protected:
    // Computes y afresh from the frame count instead of adding to it, so no drift builds up: y
    // swings between 1.1 and 1.3, once round in about 126 frames (2 pi / 0.05). x and z keep what
    // Build3D gave them.
    void OnUpdate() override {
        auto p = GetTransform().LocalPosition();
        p.y = 1.2f - 0.1f * std::sin(static_cast<float>(FrameCount()) * 0.05f);
        GetTransform().SetLocalPosition(p);
    }
};

Color FromHex(unsigned rgba) {
    return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
            (rgba & 0xFF) / 255.0f};
}

// Mixes the coordinates in unsigned arithmetic, where overflow wraps by definition, so the same x,
// y and seed give the same value, and the textures do not change between runs.
std::uint32_t Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 144665u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Stone bricks: mortar lines between rows of offset bricks, a little noise in each.
std::shared_ptr<Texture> Bricks(const std::string& name, int r, int g, int b, int seed) {
    const int n = 32;
    std::vector<std::uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int row = y / 8;
            // Odd rows shift by 8, half of the 16-pixel brick, so upright joints do not line up:
            // they fall at x = 15 and 31 in even rows, at 7 and 23 in odd ones.
            const int bx = (x + (row % 2) * 8) % 16;
            const bool mortar = y % 8 == 7 || bx == 15;
            // Halving x and y gives each 2 x 2 square one shade; the cast to int comes before the
            // subtraction, so the result runs from -12 to 11 instead of wrapping.
            const int noise = static_cast<int>(Hash(x / 2, y / 2, seed) % 24) - 12;
            const int k = mortar ? -60 : noise;
            std::uint8_t* p = &px[(y * n + x) * 4];
            p[0] = static_cast<std::uint8_t>(std::clamp(r + k, 0, 255));
            p[1] = static_cast<std::uint8_t>(std::clamp(g + k, 0, 255));
            p[2] = static_cast<std::uint8_t>(std::clamp(b + k, 0, 255));
            p[3] = 255;
        }
    return Texture::FromPixels(name, n, n, std::move(px));
}

// A round gold sign with a dark exclamation mark.
std::shared_ptr<Sprite> SignSprite() {
    const int n = 32;
    std::vector<std::uint8_t> px(n * n * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = x - 15.5f, dy = y - 15.5f;
            const float d2 = dx * dx + dy * dy;
            if (d2 > 15.5f * 15.5f) continue;
            std::uint8_t* p = &px[(y * n + x) * 4];
            const bool mark = (x >= 14 && x <= 17) && ((y >= 6 && y <= 19) || (y >= 23 && y <= 26));
            const bool rim = d2 > 13.0f * 13.0f;
            p[0] = mark ? 60 : rim ? 150 : 250;
            p[1] = mark ? 30 : rim ? 90 : 200;
            p[2] = mark ? 10 : rim ? 20 : 60;
            p[3] = 255;
        }
    auto s = Sprite::WholeOf(Texture::FromPixels("sign", n, n, std::move(px)), "sign");
    s->pixelsPerUnit = 32.0f;
    return s;
}

// A window frame that stretches: a light 4-pixel rim around a dark middle, nine-sliced.
std::shared_ptr<Sprite> FrameSprite() {
    const int n = 16;
    std::vector<std::uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distance to the nearest side: 0 is a dark outer line, 1 and 2 are the light rim, 3
            // and above the middle. The border of 4 set below thus holds the whole rim and one
            // pixel of the middle, and the stretched centre has one even colour.
            const int edge = std::min(std::min(x, y), std::min(n - 1 - x, n - 1 - y));
            std::uint8_t* p = &px[(y * n + x) * 4];
            const bool rim = edge > 0 && edge < 3;
            p[0] = rim ? 200 : edge == 0 ? 20 : 13;
            p[1] = rim ? 190 : edge == 0 ? 20 : 15;
            p[2] = rim ? 150 : edge == 0 ? 30 : 31;
            p[3] = 255;
        }
    auto s = Sprite::WholeOf(Texture::FromPixels("frame", n, n, std::move(px)), "frame");
    s->borderLeft = s->borderTop = s->borderRight = s->borderBottom = 4;
    return s;
}

SceneObject& Element(SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    o.AddComponent<RectTransform>(size).SetLocalPosition(pos);
    return o;
}

Image& Panel(SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size, Color c) {
    Image& img = Element(parent, name, pos, size).AddComponent<Image>();
    img.color = c;
    return img;
}

Text& Label(SceneObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size, std::string text,
            float fontSize, TextAnchor align = TextAnchor::UpperLeft) {
    Text& t = Element(parent, name, pos, size).AddComponent<Text>(std::move(text), fontSize);
    t.alignment = align;
    // The button's caption covers the whole button; as a pointer target it would lie between the
    // pointer and the Button.
    t.raycastTarget = false;
    return t;
}

void Build3D(Scene& scene, int blocks) {
    SceneObject& cam = scene.CreateObject("Main Camera");
    cam.GetTransform().SetLocalPosition({0.0f, 1.2f, -1.0f});
    cam.GetTransform().SetLocalEulerAngles({0.0f, 8.0f, 0.0f});
    Camera& camera = cam.AddComponent<Camera>();
    camera.fog = true;
    camera.fogColor = FromHex(DemoScene::kFog);
    camera.fogDensity = 0.11f;
    camera.background = camera.fogColor;

    // One mesh and one material per kind are shared by all blocks. The offsets put the floor's top
    // and the wall's foot both at y = 0, so blocks are placed without a height.
    auto floorMesh = Mesh::Box({2.0f, 0.2f, 2.0f}, {0.0f, -0.1f, 0.0f});
    auto wallMesh = Mesh::Box({2.0f, 2.6f, 2.0f}, {0.0f, 1.3f, 0.0f});
    auto floorMat = std::make_shared<Material>("floor", Bricks("floor", 120, 110, 100, 1));
    auto wallMat = std::make_shared<Material>("wall", Bricks("wall", 150, 150, 165, 2), Color{0.9f, 0.95f, 1.0f, 1.0f});

    // A corridor three cells wide between walls, as deep as the count asks.
    SceneObject& map = scene.CreateObject("Map");
    // Two more columns hold the walls. 175 blocks give 35 rows of 5; a remainder is dropped, and a
    // count below one row still makes a whole row.
    const int width = blocks > 400 ? 8 : 3;
    const int perRow = width + 2;
    const int rows = std::max(1, blocks / perRow);
    // Far enough that every block is in view (the heavy version measures them all).
    camera.farClip = std::max(80.0f, 2.0f * static_cast<float>(rows) + 10.0f);
    for (int r = 0; r < rows; ++r) {
        for (int c = -1; c <= width; ++c) {
            const bool wall = c < 0 || c == width;
            SceneObject& b = map.CreateChild(wall ? "Block_wall" : "Block_floor");
            // Centres the walkable columns on x = 0: with a width of 3, c from -1 to 3 gives x =
            // -4, -2, 0, 2, 4.
            b.GetTransform().SetLocalPosition({2.0f * (c - (width - 1) / 2.0f), 0.0f, 2.0f * r});
            b.AddComponent<MeshRenderer>(wall ? wallMesh : floorMesh, wall ? wallMat : floorMat);
        }
    }

    SceneObject& sign = scene.CreateObject("Sign");
    // Bob swings around the same 1.2, so the sign does not jump when its updates begin; change the
    // two together.
    sign.GetTransform().SetLocalPosition({0.0f, 1.2f, 5.0f});
    auto& sr = sign.AddComponent<SpriteRenderer>();
    sr.sprite = SignSprite();
    sr.faceCamera = true;
    sign.AddComponent<Bob>();
}

void BuildInterface(Scene& scene, int elements) {
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    const Color white = FromHex(DemoScene::kTextWhite);

    // The message panel at the bottom, in two colours.
    Image& panel = Panel(canvas, "Panel", {0.0f, -190.0f}, {900.0f, 140.0f}, {1.0f, 1.0f, 1.0f, 0.9f});
    panel.sprite = FrameSprite();
    // The gold in the markup is kTextGold written out as text; the two have to stay equal for the
    // checks of the picture.
    Text& message = Label(panel.Object(), "Message", {0.0f, 0.0f}, {860.0f, 110.0f},
                          "ようこそ、<color=#ffd040ff>トルミナズ</color>の迷宮へ！\n"
                          "<color=#ffd040ff>ルメ</color>「奥へ進んでみよう。」",
                          32.0f);
    message.color = white;

    // The party's HP bar.
    Image& status = Panel(canvas, "Status", {-330.0f, 210.0f}, {280.0f, 90.0f}, {0.05f, 0.06f, 0.12f, 0.85f});
    Label(status.Object(), "Name", {0.0f, 18.0f}, {250.0f, 40.0f}, "ルメ  37/52", 24.0f).color = white;
    Image& barBack = Panel(status.Object(), "HpBar", {0.0f, -20.0f}, {250.0f, 18.0f}, {0.3f, 0.05f, 0.05f, 1.0f});
    auto& slider = barBack.Object().AddComponent<Slider>();
    Image& fill = Panel(barBack.Object(), "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.2f, 0.85f, 0.3f, 1.0f});
    slider.SetFill(fill.Object().GetComponent<RectTransform>());
    // Repeats the 37/52 of the Name label, about 0.71; nothing links the two.
    slider.SetValue(37.0f / 52.0f);

    // A button that shrinks a little when pressed and answers in the panel.
    Image& button = Panel(canvas, "Button", {370.0f, -40.0f}, {180.0f, 64.0f}, {0.25f, 0.35f, 0.7f, 1.0f});
    Label(button.Object(), "Caption", {0.0f, 0.0f}, {180.0f, 64.0f}, "しらべる", 28.0f, TextAnchor::MiddleCenter).color = white;
    auto press = std::make_shared<AnimationClip>("pressed", 0.2f);
    // Ends at scale 1.0, the button's normal size, because the idle state that follows has no clip
    // to bring it back.
    press->Track(AnimProperty::ScaleX, {{0.0f, 0.9f}, {0.2f, 1.0f}}).Track(AnimProperty::ScaleY, {{0.0f, 0.9f}, {0.2f, 1.0f}});
    auto& animator = button.Object().AddComponent<Animator>();
    animator.AddState("idle").AddState("pressed", press).OnTrigger("Pressed", "pressed").AfterEnd("pressed", "idle");
    // The animator is captured by reference: it sits on the same object as this trigger, whereas
    // the message below belongs to another object and is held through a Ref that is tested before
    // use.
    button.Object().AddComponent<EventTrigger>().AddPointerDown([&animator](const PointerEvent&) { animator.SetTrigger("Pressed"); });
    Ref<Text> messageRef(&message);
    button.Object().AddComponent<Button>().AddListener([messageRef] {
        if (messageRef) messageRef->text = "足元には何もない。\n<color=#ffd040ff>ルメ</color>「先へ行こう！」";
    });

    // The minimap: one chip per cell, as many as the element count leaves.
    Image& map = Panel(canvas, "MapSheet", {370.0f, 150.0f}, {170.0f, 170.0f}, {0.0f, 0.0f, 0.0f, 0.5f});
    // The default 60 elements leave 48 chips; side becomes 7, the smallest square that holds them
    // (49 cells), and pitch 160 / 7 = about 22.9. With 12 elements or fewer there are no chips,
    // and side, starting from 1, keeps the division valid.
    const int chips = std::max(0, elements - 12);
    int side = 1;
    while (side * side < chips) ++side;
    const float pitch = 160.0f / static_cast<float>(side);
    for (int i = 0; i < chips; ++i) {
        // Row 0 lies at the top and column 0 at the left, centred on the sheet: for side 7 both
        // start 3 pitches from the middle. Every third diagonal is blue, the rest green.
        const int r = i / side, c = i % side;
        const bool seen = (r + c) % 3 != 0;
        Panel(map.Object(), "chip", {(c - (side - 1) / 2.0f) * pitch, ((side - 1) / 2.0f - r) * pitch},
              {pitch - 2.0f, pitch - 2.0f}, seen ? Color{0.0f, 0.7f, 0.0f, 0.5f} : Color{0.0f, 0.0f, 1.0f, 0.5f})
            .raycastTarget = false;
    }
    Label(canvas, "Title", {-330.0f, 150.0f}, {280.0f, 30.0f}, "地下 1 階", 20.0f).color = white;
}

}  // namespace

void DemoScene::Build(Scene& scene) { BuildSized(scene, 175, 60); }

// The two halves share nothing but the scene, so either count can grow alone.
void DemoScene::BuildSized(Scene& scene, int blocks, int elements) {
    Build3D(scene, blocks);
    BuildInterface(scene, elements);
}
