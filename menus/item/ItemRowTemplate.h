// The item-list row template: a frame image (its colour is the row's highlight) holding the
// category icon, the name text and the price text, and an event trigger on the frame to
// which the item window adds the row's pointer-down entry. Rows stand 40 units apart.
#pragma once

namespace engine {
class Templates;
}

class ItemRowTemplate {
public:
    static constexpr const char* kPath = "prefab/go_itemone";
    static constexpr const char* kFrameSprite = "image/ui/itemrow";
    static constexpr float kWidth = 440.0f;
    static constexpr float kHeight = 38.0f;

    static void Register(engine::Templates& templates);
};
