// Builds the review prompt under a canvas: "ReviewWindow", a frame with the question and the
// two answers, "bt_store" (rate the game in the store) and "bt_cancel" (ask again later),
// bound to the prompt's answers. The prompt is built switched on and parked below the
// screen, so that its creation step runs with the scene; it switches itself off 31 frames
// later.
#pragma once
#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
}
class ReviewWindowClass;

class ReviewWindowLayout {
public:
    static constexpr const char* kName = "ReviewWindow";
    static constexpr const char* kStoreButton = "bt_store";
    static constexpr const char* kCancelButton = "bt_cancel";
    static constexpr const char* kQuestion =
        "いつも遊んでいただきありがとうございます。\nよろしければ、ストアで評価をお願いします！";
    static constexpr glm::vec2 kSize{640.0f, 300.0f};

    static ReviewWindowClass& Build(engine::SceneObject& canvas);
};
