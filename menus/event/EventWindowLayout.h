// Builds the event talk window under a canvas: a screen-wide catcher that takes every press
// while the window shows, the talk frame along the bottom, the speaker's face at its left,
// the page text beside it and the bobbing next-page cursor at its bottom right. The window
// is left parked below the screen and switched off until an event is set.
#pragma once
#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
}
class EventWindowClass;

class EventWindowLayout {
public:
    static constexpr const char* kName = "EventWindow";
    static constexpr const char* kFaceLume = "image/faces/face_Lume";
    static constexpr const char* kFaceVekkel = "image/faces/face_vekkel";
    static constexpr glm::vec2 kFrameSize{920.0f, 210.0f};
    static constexpr glm::vec2 kFaceSize{192.0f, 192.0f};

    static EventWindowClass& Build(engine::SceneObject& canvas);
};
