// The driver's reach into the 2D interface: pressing elements and reading their texts.
// A press is a tap at the centre of the element's rectangle, routed exactly as a player's
// (topmost element first, blockers swallow it) and, like a player's, delivered at the start
// of a frame: Press runs that one frame, so its effects are there when it returns.
#include <gtest/gtest.h>

#include "HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiTree.h"

namespace {

bool IsWithin(const engine::SceneObject* o, const engine::SceneObject* root) {
    for (; o; o = o->Parent())
        if (o == root) return true;
    return false;
}

const engine::SceneObject* HandlerOf(const engine::SceneObject* o) {
    for (const engine::SceneObject* p = o; p; p = p->Parent())
        if (p->GetComponent<engine::EventTrigger>() || p->GetComponent<engine::Button>()) return p;
    return o;
}

}  // namespace

bool HeadlessDriver::Press(std::string_view path) {
    engine::SceneObject* o = Find(path);
    if (!o) {
        ADD_FAILURE() << "cannot press " << path << ": no such object";
        return false;
    }
    if (!o->ActiveInHierarchy()) {
        ADD_FAILURE() << "cannot press " << path << ": it is switched off";
        return false;
    }
    const glm::vec2 point = engine::RectTransform::WorldRect(*o).Center();
    engine::Graphic* hit = engine::UiTree::HitTest(scenes_, point);
    // The press must land on the element (or something of its own) and reach the same
    // handler that a press on the element itself would.
    const bool onElement = hit && IsWithin(&hit->Object(), o);
    const bool reaches = onElement && HandlerOf(&hit->Object()) == HandlerOf(o);
    const bool handled = onElement && HandlerOf(o) == o && !o->GetComponent<engine::EventTrigger>() &&
                         !o->GetComponent<engine::Button>();
    if (!reaches && !handled) {
        ADD_FAILURE() << "cannot press " << path << ": "
                      << (hit ? "covered by " + hit->Object().Path() : std::string("nothing there takes presses"));
        return false;
    }
    engine::UiEventSystem::Ensure(scenes_).QueueTap(point);
    RunFrames(1);
    return true;
}

std::optional<std::string> HeadlessDriver::TextOf(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    if (!o || !o->ActiveInHierarchy()) return std::nullopt;
    const engine::Text* t = o->GetComponent<engine::Text>();
    if (!t) t = o->GetComponentInChildren<engine::Text>();
    if (!t || !t->IsEnabled()) return std::nullopt;
    return t->text;
}
