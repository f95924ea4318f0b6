// The wiring every back end shares.
#include "engine/backend/common/BackendWiring.h"

#include "engine/core/SceneManager.h"
#include "engine/res/Sprites.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {

BackendWiring::BackendWiring() : previousOverlay_(FrameCollector::SetOverlay(&UiTree::AppendDraws)) {}

BackendWiring::~BackendWiring() { FrameCollector::SetOverlay(previousOverlay_); }

void BackendWiring::BeginStep() {
    Sprites::Poll();
    // Sprites are polled even without a scene manager; the event system needs one to live in, so
    // this is tried again at every step until one is there.
    if (SceneManager* m = SceneManager::Current()) UiEventSystem::Ensure(*m);
}

}  // namespace engine
