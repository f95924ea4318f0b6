// Feeding a tool player's presses and keys.
#include "tools/gamedriver/Hands.h"

#include "engine/core/SceneObject.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Button.h"

// Turns a tool's choices into engine input events. Both presses and the button list ask
// ScreenReader::PressProblem, which answers with an empty string when a tap would get through and
// fills in the point to tap. A press by name ends in the press by button, which ends in Tap. Tap
// and Key send down before up, while Hold sends down alone, so the caller owes a matching Release.
bool Hands::Press(std::string_view name) {
    engine::Button* button = engine::ScreenReader(scenes_).FindButton(name);
    return button && Press(*button);
}

bool Hands::Press(engine::Button& button) {
    glm::vec2 point{0.0f};
    if (!engine::ScreenReader::PressProblem(scenes_, button.Object(), &point).empty()) return false;
    Tap(point);
    return true;
}

void Hands::Tap(glm::vec2 point) {
    engine::Input::SetPointer(true, point);
    engine::Input::SetPointer(false, point);
}

void Hands::Key(engine::Key key) {
    engine::Input::SetKey(key, true);
    engine::Input::SetKey(key, false);
}

void Hands::Hold(engine::Key key) { engine::Input::SetKey(key, true); }

void Hands::Release(engine::Key key) { engine::Input::SetKey(key, false); }

std::vector<Hands::Reachable> Hands::ReachableButtons() const {
    std::vector<Reachable> out;
    const engine::ScreenReader screen(scenes_);
    for (const auto& shown : screen.Buttons()) {
        // Disabled buttons are dropped before the reach test, so the list holds no button that is
        // merely uncovered.
        if (!shown.enabled) continue;
        glm::vec2 point{0.0f};
        if (!engine::ScreenReader::PressProblem(scenes_, shown.button->Object(), &point).empty()) continue;
        out.push_back({shown.button, shown.button->Object().Name(), shown.caption, point});
    }
    return out;
}
