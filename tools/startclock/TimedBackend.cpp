/*
 * Draw records whether the chosen scene is active, and the Present after it stamps the first such
 * frame.
 */
#include "TimedBackend.h"

#include "engine/core/SceneManager.h"

void TimedBackend::Draw(engine::SceneManager& scenes) {
    drawingScene_ = scenes.ActiveScene() && scenes.ActiveScene()->Name() == scene_;
    inner_.Draw(scenes);
}

void TimedBackend::Present() {
    inner_.Present();
    // Read after the inner Present, so its duration counts.
    if (drawingScene_ && !shown_) shown_ = Clock::now();
}
