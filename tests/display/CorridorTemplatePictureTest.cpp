// A stone corridor built from the block templates, seen in first person in a real window
// (under Xvfb with Mesa), with a floor sign and two floating numbers: walls on both sides,
// floor below, ceiling above, fading into the fog down the corridor.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "dungeon/map/BlockTemplates.h"
#include "dungeon/panels/DamageTextTemplate.h"
#include "dungeon/map/DungeonMaterials.h"
#include "dungeon/map/SignTemplate.h"
#include "engine/core/MainLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Sprites.h"
#include "engine/res/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

using namespace engine;

namespace {

constexpr Color kFog{0.03f, 0.03f, 0.05f, 1.0f};

// '.' open, '#' closed: a corridor north from the bottom cell, a side opening to the east
// and a crossing at the far end.
const std::vector<std::string> kMap{
    "...",
    "#.#",
    "#..",
    "#.#",
    "#.#",
    "#.#",
};

struct Piece {
    int shape, turns;
};

// Blocked sides (left 1, up 2, right 4, down 8) to the wall piece that walls them.
Piece PieceFor(int blocked) {
    static const std::map<int, Piece> table{
        {1, {1, 0}},  {2, {1, 1}},  {4, {1, 2}},  {8, {1, 3}},  {10, {2, 0}}, {5, {2, 1}},  {3, {3, 0}},
        {6, {3, 1}},  {12, {3, 2}}, {9, {3, 3}},  {7, {4, 0}},  {14, {4, 1}}, {13, {4, 2}}, {11, {4, 3}},
    };
    auto it = table.find(blocked);
    return it == table.end() ? Piece{0, 0} : it->second;
}

bool Open(int r, int c) {
    return r >= 0 && r < static_cast<int>(kMap.size()) && c >= 0 && c < static_cast<int>(kMap[0].size()) &&
           kMap[r][c] == '.';
}

void BuildCorridor(Scene& scene) {
    BlockTemplates::SetMaterials(DungeonMaterials::Get("mt_floor_stone"), DungeonMaterials::Get("mt_wall_stone"));
    Templates& templates = Templates::Current();
    const glm::quat none(1, 0, 0, 0);
    SceneObject* signCell = nullptr;
    for (int r = 0; r < static_cast<int>(kMap.size()); ++r)
        for (int c = 0; c < static_cast<int>(kMap[r].size()); ++c) {
            if (!Open(r, c)) continue;
            SceneObject* block = templates.Instantiate(BlockTemplates::kPaths[0], scene, nullptr,
                                                       {2.0f * c, 0.0f, -2.0f * r}, none);
            const int blocked = (Open(r, c - 1) ? 0 : 1) | (Open(r - 1, c) ? 0 : 2) | (Open(r, c + 1) ? 0 : 4) |
                                (Open(r + 1, c) ? 0 : 8);
            const Piece p = PieceFor(blocked);
            if (p.shape != 0)
                templates.Instantiate(BlockTemplates::kPaths[p.shape], *block, block->GetTransform().Position(),
                                      BlockTemplates::QuarterTurns(p.turns));
            if (r == 3 && c == 1) signCell = block;
        }
    SceneObject* sign = templates.Instantiate(SignTemplate::kPath, *signCell, signCell->GetTransform().Position() + glm::vec3(0, 1, 0), none);
    sign->GetComponent<SpriteRenderer>()->sprite = Sprites::Load("image/sign/sp_sign_box");

    SceneObject& cam = scene.CreateObject("Main Camera");
    cam.GetTransform().SetPosition({2.0f, 1.0f, -10.0f});  // the bottom cell, facing north
    Camera& camera = cam.AddComponent<Camera>();
    camera.fog = true;
    camera.fogColor = kFog;
    camera.fogDensity = 0.12f;
    camera.background = kFog;
    camera.farClip = 30.0f;

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto number = [&](glm::vec2 at, const char* text, Color colour, const char* trigger) {
        SceneObject* n = templates.Instantiate(DamageTextTemplate::kPath, canvas, {at.x, at.y, 0.0f}, none);
        auto* label = n->Find(DamageTextTemplate::kLabel)->GetComponent<Text>();
        label->text = text;
        label->color = colour;
        n->GetComponent<Animator>()->SetTrigger(trigger);
    };
    number({-200.0f, 40.0f}, "37", {1, 1, 1, 1}, "act");
    number({200.0f, 60.0f}, "128", {1, 0.9f, 0.1f, 1}, "crt");
}

// Mean brightness over a box.
double Brightness(const TestWindow::Picture& shot, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += shot.At(x, y)[0] + shot.At(x, y)[1] + shot.At(x, y)[2];
    return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

}  // namespace

TEST(CorridorTemplatePicture, StoneCorridorWithSignAndNumbersInFirstPerson) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    const char* keep = std::getenv("TORMINAZ_SCREENSHOT");
    const std::string file = keep ? keep : (std::filesystem::temp_directory_path() /
                                            ("torminaz-corridor-" + std::to_string(getpid()) + ".png")).string();
    {
        auto backend = TestWindow::Open("corridor");
        ASSERT_TRUE(backend) << "no window";
        BlockTemplates::Register(Templates::Current());
        SignTemplate::Register(Templates::Current());
        DamageTextTemplate::Register(Templates::Current());
        SceneManager scenes;
        scenes.Register("Corridor", BuildCorridor);
        ASSERT_TRUE(scenes.LoadScene("Corridor"));
        RenderDevice::Current().KeepFrames(true);
        MainLoop(scenes, *backend).Run(12);  // the numbers a fifth of a second into their pop-up
        ASSERT_TRUE(RenderDevice::Current().SaveScreenshot(file));
        BlockTemplates::SetMaterials(nullptr, nullptr);
    }
    const TestWindow::Picture shot = TestWindow::Read(file);
    if (!keep) std::filesystem::remove(file);
    ASSERT_EQ(shot.w, 1280);
    ASSERT_EQ(shot.h, 720);

    // Walls on both sides, the floor below and the ceiling above are lit stone, and the
    // walls fade into the fog down the corridor.
    const double fog = 255.0 * kFog.r;
    EXPECT_GT(Brightness(shot, 440, 650, 840, 710), fog + 60.0) << "floor";
    EXPECT_GT(Brightness(shot, 440, 10, 840, 70), fog + 40.0) << "ceiling";
    const double nearLeft = Brightness(shot, 20, 200, 200, 520), farLeft = Brightness(shot, 505, 300, 555, 420);
    const double nearRight = Brightness(shot, 1080, 200, 1260, 520), farRight = Brightness(shot, 725, 300, 775, 420);
    EXPECT_GT(nearLeft, fog + 60.0);
    EXPECT_GT(nearRight, fog + 60.0);
    EXPECT_GT(nearLeft, farLeft + 15.0);
    EXPECT_GT(nearRight, farRight + 15.0);
    // The box sign (red and brown) stands in the corridor ahead.
    EXPECT_GT(shot.Count(500, 250, 780, 500, [](const std::uint8_t* p) { return p[0] > 120 && p[0] > p[1] + 50 && p[0] > p[2] + 60; }), 1500);
    // Both numbers show: white on the left, yellow on the right.
    EXPECT_GT(shot.Count(200, 150, 500, 330, [](const std::uint8_t* p) { return p[0] > 240 && p[1] > 240 && p[2] > 240; }), 100);
    EXPECT_GT(shot.Count(780, 120, 1100, 330, [](const std::uint8_t* p) { return p[0] > 230 && p[1] > 200 && p[2] < 60; }), 100);
}
