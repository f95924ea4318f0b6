// Pointer routing for the interface.
#include "engine/ui/UiEvents.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// Carries a press from the hit test to its handlers over two calls: PointerDown records the button
// and triggers it found, and PointerUp uses that record to release the triggers and decide on a
// click. The record is shared by all callers, so one press is tracked at a time and a new
// PointerDown replaces the old one without a release. Tap and Process go through the same pair.
Ref<Button> g_pressed;
std::vector<Ref<EventTrigger>> g_pressedTriggers;  // told when the press ends

}  // namespace

const SceneObject* UiEvents::HandlerOf(const SceneObject& hit) {
    for (const SceneObject* o = &hit; o; o = o->Parent())
        if (o->GetComponent<EventTrigger>() || o->GetComponent<Button>()) return o;
    return nullptr;
}

Button* UiEvents::ButtonOf(const SceneObject& hit) {
    for (const SceneObject* o = &hit; o; o = o->Parent())
        if (auto* b = o->GetComponent<Button>()) return b;
    return nullptr;
}

void UiEvents::PointerDown(const SceneManager& scenes, glm::vec2 point) {
    // Cleared before the hit test, so a press that lands on nothing leaves no earlier button to
    // click.
    g_pressed.Reset();
    g_pressedTriggers.clear();
    Graphic* g = UiTree::HitTest(scenes, point);
    if (!g) return;
    const SceneObject* handler = HandlerOf(g->Object());
    g_pressed = ButtonOf(g->Object());
    if (!handler) return;
    const PointerEvent event{point};
    // The loop below runs over this local list, since a handler that starts another press changes
    // the shared one.
    std::vector<Ref<EventTrigger>> triggers;
    for (EventTrigger* t : handler->GetComponents<EventTrigger>()) triggers.emplace_back(t);
    g_pressedTriggers = triggers;
    for (const auto& t : triggers)
        if (t) t->PointerDown(event);
}

void UiEvents::PointerUp(const SceneManager& scenes, glm::vec2 point) {
    // The record is moved out and cleared before any handler runs, so a press started by a handler
    // is not wiped afterwards.
    Ref<Button> pressed = g_pressed;
    g_pressed.Reset();
    const auto triggers = std::move(g_pressedTriggers);
    g_pressedTriggers.clear();
    const PointerEvent event{point};
    for (const auto& t : triggers)
        if (t) t->PointerUp(event);
    if (!pressed) return;
    // Tested after the release handlers, so the click depends on the interface as they left it.
    Graphic* g = UiTree::HitTest(scenes, point);
    if (g && ButtonOf(g->Object()) == pressed.Get()) pressed->Click();
}

void UiEvents::Tap(const SceneManager& scenes, glm::vec2 point) {
    PointerDown(scenes, point);
    PointerUp(scenes, point);
}

void UiEvents::Process(const SceneManager& scenes) {
    const glm::vec2 p = Input::PointerPosition();
    // Down goes before up, so a press that begins and ends within one frame still clicks.
    if (Input::PointerBegan()) PointerDown(scenes, p);
    if (Input::PointerEnded()) PointerUp(scenes, p);
}

}  // namespace engine
