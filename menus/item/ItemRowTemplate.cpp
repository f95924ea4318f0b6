/*
 * Registers the builder for one list row: a clear but pressable frame on the root, with an icon, a
 * name and a price as children. The item window later finds these parts by component type and
 * order, so the order in which they are created is part of the contract.
 */
#include "menus/item/ItemRowTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/res/Sprites.h"
#include "engine/res/Templates.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Starts empty, because the window writes the text on each redraw.
engine::Text& Label(engine::SceneObject& row, const char* name, float x, float width, float size,
                    engine::TextAnchor alignment) {
    engine::SceneObject& o = row.CreateChild(name);
    o.AddComponent<engine::RectTransform>(glm::vec2(width, ItemRowTemplate::kHeight)).SetLocalPosition({x, 0.0f});
    auto& text = o.AddComponent<engine::Text>("", size);
    text.alignment = alignment;
    text.raycastTarget = false;  // a press on the text belongs to the row
    return text;
}

}  // namespace

void ItemRowTemplate::Register(engine::Templates& templates) {
    templates.Register(kPath, [](engine::SceneObject& root) {
        root.AddComponent<engine::RectTransform>(glm::vec2(kWidth, kHeight));
        auto& frame = root.AddComponent<engine::Image>();
        frame.sprite = engine::Sprites::Load(kFrameSprite);
        frame.color = engine::Color::Clear();  // no highlight until the window sets one; still pressable
        root.AddComponent<engine::EventTrigger>();

        engine::SceneObject& icon = root.CreateChild("Icon");
        // With a width of 440 the icon's centre lies at -220 + 24 = -196, so it spans -212 to
        // -180.
        icon.AddComponent<engine::RectTransform>(glm::vec2(32.0f, 32.0f)).SetLocalPosition({-kWidth * 0.5f + 24.0f, 0.0f});
        icon.AddComponent<engine::Image>().raycastTarget = false;

        // The name must be created before the price: the window takes the first text as the name
        // and the second as the price. The name spans -170 to 90 and the price 90 to 210, so they
        // meet without overlapping.
        Label(root, "Name", -40.0f, 260.0f, 22.0f, engine::TextAnchor::MiddleLeft);
        Label(root, "Price", kWidth * 0.5f - 70.0f, 120.0f, 20.0f, engine::TextAnchor::MiddleRight);
    });
}
