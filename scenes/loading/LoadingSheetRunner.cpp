#include "scenes/loading/LoadingSheetRunner.h"

#include "engine/res/Sprites.h"
#include "engine/ui/Image.h"

void LoadingSheetRunner::OnCreate() {
    pictures_ = engine::Sprites::LoadAll(sheetPath);
    engine::Image* image = GetComponent<engine::Image>();
    if (image && !pictures_.empty()) image->sprite = pictures_.front();
    // Without its pictures the runner simply stays out of sight.
    if (image && pictures_.empty()) image->SetEnabled(false);
}

void LoadingSheetRunner::OnUpdate() {
    if (pictures_.empty() || ++frames_ < kFramesPerPicture) return;
    frames_ = 0;
    index_ = (index_ + 1) % static_cast<int>(pictures_.size());
    if (engine::Image* image = GetComponent<engine::Image>()) image->sprite = pictures_[index_];
}
