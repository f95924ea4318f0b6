// Floor signs at run time: shown within range of the camera (14 units at home, 5 on a
// floor) but not within 1 unit, bobbing about 1.2 units up, their face turned to the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FloorViewWorld.h"
#include "dungeon/map/FiledObjectsScript.h"
#include "engine/render/SpriteRenderer.h"

TEST(FloorSign, RangeByDistanceAtHomeAndOnAFloor) {
    struct Case {
        float distance;
        bool home, floor;
    };
    const std::vector<Case> cases{
        {0.0f, false, false}, {0.99f, false, false}, {1.0f, true, true},   {2.0f, true, true},
        {5.0f, true, true},   {5.01f, true, false},  {5.5f, true, false},  {14.0f, true, false},
        {14.01f, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FiledObjectsScript::Shows(c.distance, true), c.home) << c.distance;
        EXPECT_EQ(FiledObjectsScript::Shows(c.distance, false), c.floor) << c.distance;
    }
}

TEST(FloorSign, SignsNearTheCameraShowAndBobWithTheirFaceToIt) {
    FloorViewWorld w;
    // Signs 0, 1, 2 and 3 cells east of the camera's cell (0, 0) at eye height 1.
    w.UseGrid(0, {"SSSS."});
    w.map->BuildWalls();
    FloorView::PlaceCamera(w.Camera().GetTransform(), 0, 0, 2);
    w.driver.RunFrames(1);
    const std::int64_t frame = w.driver.RunFrames(1);
    const float height = FiledObjectsScript::BobHeight(frame);
    EXPECT_NEAR(height, 1.2f - 0.1f * std::sin(0.05f * static_cast<float>(frame)), 1e-6f);

    std::vector<bool> shown;
    for (int c = 0; c < 4; ++c) {
        engine::SceneObject* sign = w.Cell(0, c).GetSignObject().Get();
        ASSERT_NE(sign, nullptr);
        shown.push_back(sign->GetComponent<engine::SpriteRenderer>()->IsEnabled());
        if (!shown.back()) continue;
        const engine::Transform& t = sign->GetTransform();
        EXPECT_FLOAT_EQ(t.Position().y, height) << c;
        EXPECT_FLOAT_EQ(t.Position().x, 2.0f * c) << c;
        // The sprite's face is its back side (-z): it points at the camera.
        const glm::vec3 back = -t.Forward();
        EXPECT_NEAR(back.x, -1.0f, 1e-4f) << c;
        EXPECT_NEAR(back.y, 0.0f, 1e-4f) << c;
    }
    // The camera's own cell is within 1 unit; 6 units (three cells) is out of a floor's range.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, false}));

    // At home the same signs reach 14 units.
    w.UseGrid(-1, {"SSSS....", "........"});
    w.map->floorIndex = -1;
    w.map->BuildWalls();
    w.driver.RunFrames(2);
    shown.clear();
    for (int c = 0; c < 4; ++c) shown.push_back(w.Cell(0, c).GetSignObject()->GetComponent<engine::SpriteRenderer>()->IsEnabled());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, true}));
}
