// The item-list row template: the parts the item window takes from each copy, and presses
// on any part of a row reaching that row's pointer-down entry.
#include <gtest/gtest.h>

#include <vector>

#include "core/services/ComponentFinder.h"
#include "engine/core/SceneObject.h"
#include "engine/res/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "menus/item/ItemRowTemplate.h"
#include "support/HeadlessDriver.h"

using namespace engine;

TEST(ItemRowTemplate, EightRowsGiveFrameIconNameAndPriceAndEachPressReachesItsOwnRow) {
    HeadlessDriver driver;
    ItemRowTemplate::Register(Templates::Current());
    std::vector<SceneObject*> rows;
    driver.OpenBuilt("Items", [&](Scene& scene) {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& bag = canvas.CreateChild("window_bag");
        bag.AddComponent<RectTransform>(glm::vec2(460, 340));
        for (int i = 0; i < 8; ++i)
            rows.push_back(Templates::Current().Instantiate(ItemRowTemplate::kPath, bag, {0, 170.0f - 40.0f * i, 0}, {1, 0, 0, 0}));
    });
    ASSERT_EQ(rows.size(), 8u);
    std::vector<int> pressed;
    for (int i = 0; i < 8; ++i) {
        SceneObject& row = *rows[i];
        EXPECT_EQ(row.Name(), "go_itemone");
        // Taken as the item window takes them.
        Image* frame = row.GetComponentInChildren<Image>();
        ASSERT_EQ(frame, row.GetComponent<Image>());
        EXPECT_FALSE(frame->sprite->IsMissing());
        EXPECT_EQ(frame->color, Color::Clear());
        const auto icons = ComponentFinder::GetComponentsInChildrenExceptSelf<Image>(frame->Object());
        ASSERT_FALSE(icons.empty());
        EXPECT_EQ(icons[0]->Object().Name(), "Icon");
        const auto texts = row.GetComponentsInChildren<Text>();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0]->Object().Name(), "Name");
        EXPECT_EQ(texts[1]->Object().Name(), "Price");
        auto* trigger = row.GetComponent<EventTrigger>();
        ASSERT_NE(trigger, nullptr);
        trigger->AddPointerDown([&pressed, i](const PointerEvent&) { pressed.push_back(i); });
        // Rows stand apart: each lies within its own 40 units.
        EXPECT_LE(RectTransform::WorldRect(row).Size().y, 40.0f);
    }
    // The canvas centre is (480, 270); row i stands at y = 170 - 40 i from it. Presses on
    // the frame, the name, the icon and the price.
    for (auto [row, x] : {std::pair{0, 480.0f}, {2, 440.0f}, {5, 480.0f - 196.0f}, {7, 480.0f + 180.0f}})
        UiEvents::Tap(driver.Scenes(), {x, 270.0f + 170.0f - 40.0f * row});
    EXPECT_EQ(pressed, (std::vector<int>{0, 2, 5, 7}));
}
