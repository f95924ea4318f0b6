// The floor sign and the minimap chip templates.
#include <gtest/gtest.h>

#include <cmath>

#include "dungeon/map/BlockTemplates.h"
#include "dungeon/map/MapChipTemplate.h"
#include "dungeon/map/SignTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Sprites.h"
#include "engine/res/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessDriver.h"

using namespace engine;

// Builds two small scenes headless from registered templates and checks what reaches the screen.
// The sign test places a sign on a floor cell, gives its renderer a sprite, runs a frame and reads
// the model matrix from the collected draw list. The chip test lays four chips on a canvas sheet
// and compares their rectangles and colour. Templates have to be registered before the scene
// callback instantiates them, and the pointers taken inside that callback are used after it
// returns.
TEST(SignTemplate, ASignOnACellDrawsItsSpriteOneUnitAcrossAtItsPlace) {
    HeadlessDriver driver;
    Templates& templates = Templates::Current();
    BlockTemplates::Register(templates);
    SignTemplate::Register(templates);
    SceneObject* sign = nullptr;
    driver.OpenBuilt("Sign", [&](Scene& scene) {
        scene.CreateObject("Main Camera").AddComponent<Camera>();
        const glm::quat none(1, 0, 0, 0);
        SceneObject* cell = templates.Instantiate(BlockTemplates::kPaths[0], scene, nullptr, {2, 0, 4}, none);
        // As the floor view places it: one unit above the cell's floor.
        sign = templates.Instantiate(SignTemplate::kPath, *cell, glm::vec3(2, 1, 4), none);
    });
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->Name(), "obj_sign");
    EXPECT_EQ(sign->GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
    // The renderer is on the sign's own object, where its behaviour switches it on and off.
    auto* renderer = sign->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->faceCamera);
    EXPECT_EQ(renderer->sprite, nullptr);  // set by what lies on the cell

    renderer->sprite = Sprites::Load("image/sign/sp_sign_box");
    ASSERT_FALSE(renderer->sprite->IsMissing());
    driver.RunFrames(1);
    DrawList list;
    FrameCollector::Collect(driver.Scenes(), 960, 540, list);
    ASSERT_EQ(list.cameras.size(), 1u);
    // The cell adds no sprite of its own, so the single entry must be the sign.
    ASSERT_EQ(list.cameras[0].sprites.size(), 1u);
    const glm::mat4& m = list.cameras[0].sprites[0].model;
    EXPECT_EQ(glm::vec3(m[3]), glm::vec3(2, 1, 4));
    // Columns 0 and 1 of the model are the sprite's width and height axes. Their lengths are
    // compared, not their entries, because turning to the camera may rotate the axes but must keep
    // them one unit long.
    EXPECT_NEAR(glm::length(glm::vec3(m[0])), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(glm::vec3(m[1])), 1.0f, 1e-4f);
}

TEST(MapChipTemplate, ChipsTileAtTheirPitchInTheirOwnColourAndTakeNoPresses) {
    HeadlessDriver driver;
    MapChipTemplate::Register(Templates::Current());
    std::vector<SceneObject*> chips;
    driver.OpenBuilt("Map", [&](Scene& scene) {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& sheet = canvas.CreateChild("MapSheet");
        sheet.AddComponent<RectTransform>(glm::vec2(160, 160));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                SceneObject* chip = Templates::Current().Instantiate(MapChipTemplate::kPath, sheet, {0, 0, 0}, {1, 0, 0, 0});
                // Row by row, so chip r * 2 + c: chips[1] is 10 to the right of chips[0] and
                // chips[2] is 10 below it, as y grows upward.
                chip->GetTransform().SetLocalPosition({10.0f * c, -10.0f * r, 0.0f});
                chips.push_back(chip);
            }
    });
    ASSERT_EQ(chips.size(), 4u);
    for (SceneObject* chip : chips) {
        auto* image = chip->GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->color, MapChipTemplate::kOwnColor);
        EXPECT_FALSE(image->raycastTarget);
        ASSERT_NE(image->sprite, nullptr);
        EXPECT_FALSE(image->sprite->IsMissing());
    }
    // Neighbours touch without overlapping: the chips cover the map without gaps.
    const CanvasRect a = RectTransform::WorldRect(*chips[0]), right = RectTransform::WorldRect(*chips[1]),
                     below = RectTransform::WorldRect(*chips[2]);
    EXPECT_FLOAT_EQ(a.max.x, right.min.x);
    EXPECT_FLOAT_EQ(a.min.y, below.max.y);
    EXPECT_FLOAT_EQ(a.Size().x, 10.0f);

    // The entrance keeps this colour, so it must differ from every colour the minimap paints.
    const std::vector<Color> painted{
        {1, 1, 0, 0.8f},     {0, 0, 1, 0.5f},       {0, 0.7f, 0, 0.5f},     {0.9f, 1, 0.9f, 0.8f}, {1, 0.5f, 0, 0.8f},
        {0, 1, 1, 0.8f},     {0.8f, 0.8f, 0, 0.8f}, {1, 0, 1, 0.8f},        {1, 0.8f, 0.8f, 0.8f}, {0.7f, 0.7f, 0.7f, 0.8f},
        {0.5f, 0.8f, 1, 0.8f}, {0.5f, 1, 0.5f, 0.8f}, {1, 0.5f, 0.8f, 0.8f}, {1, 0, 0, 0.8f},      {0.7f, 1, 0.7f, 0.9f}};
    const Color own = MapChipTemplate::kOwnColor;
    for (const Color& c : painted) {
        // The widest gap in a single channel decides, and alpha is left out. A colour 0.2 away in
        // all three channels fails, while one 0.3 away in red alone passes.
        const float apart = std::max({std::abs(c.r - own.r), std::abs(c.g - own.g), std::abs(c.b - own.b)});
        EXPECT_GE(apart, 0.25f) << c.r << "," << c.g << "," << c.b;
    }
}
