// Per-step hooks of the back ends.
#include "engine/input/FrameInput.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/res/Sprites.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void FrameInput::BeginStep() {
    Sprites::Poll();
    if (SceneManager* m = SceneManager::Current()) UiEventSystem::Ensure(*m);
}

void FrameInput::EndStep() { Input::EndFrame(); }

}  // namespace engine
