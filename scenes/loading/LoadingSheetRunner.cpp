/*
 * Counts updates, not seconds: a picture stays for kFramesPerPicture updates, then the index moves
 * on and wraps to the first after the last.
 */
#include "scenes/loading/LoadingSheetRunner.h"

#include "engine/res/Sprites.h"
#include "engine/ui/Image.h"

void LoadingSheetRunner::OnCreate() {
    pictures_ = engine::Sprites::LoadAll(sheetPath);
    image_ = GetComponent<engine::Image>();
    if (image_ && !pictures_.empty()) image_->sprite = pictures_.front();
    // Without its pictures the runner simply stays out of sight.
    if (image_ && pictures_.empty()) image_->SetEnabled(false);
}

void LoadingSheetRunner::OnUpdate() {
    // With 6 updates a picture, the first five return here and the sixth steps.
    if (pictures_.empty() || ++frames_ < kFramesPerPicture) return;
    frames_ = 0;
    index_ = (index_ + 1) % static_cast<int>(pictures_.size());
    if (image_) image_->sprite = pictures_[index_];
}
