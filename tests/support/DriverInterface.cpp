// The driver's reach into the 2D interface: pressing elements and reading their texts.
// A press is a tap at the centre of the element's rectangle, routed exactly as a player's
// (topmost element first, blockers swallow it) and, like a player's, delivered at the start
// of a frame: Press runs that one frame, so its effects are there when it returns. Whether
// the tap would reach the element is judged by the engine's ScreenReader, as for a script.
#include <gtest/gtest.h>

#include "HeadlessDriver.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"

bool HeadlessDriver::Press(std::string_view path) {
    engine::SceneObject* o = Find(path);
    if (!o) {
        ADD_FAILURE() << "cannot press " << path << ": no such object";
        return false;
    }
    glm::vec2 point{0.0f};
    if (const std::string problem = engine::ScreenReader::PressProblem(scenes_, *o, &point); !problem.empty()) {
        ADD_FAILURE() << "cannot press " << path << ": " << problem;
        return false;
    }
    engine::UiEventSystem::Ensure(scenes_).QueueTap(point);
    RunFrames(1);
    return true;
}

std::optional<std::string> HeadlessDriver::TextOf(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    const engine::Text* t = o ? engine::ScreenReader::TextOf(*o) : nullptr;
    if (!t) return std::nullopt;
    return t->text;
}
