/*
 * Loads one enemy picture as a routine: the first step starts the load and keeps the shared
 * request, later steps only look at it, and false ends the routine.
 */
#include "scenes/encyclopedia/EnemyPictureLoad.h"

#include <utility>

#include "engine/res/Sprites.h"
#include "scenes/encyclopedia/Zukan_EnemyWindow.h"

EnemyPictureLoad::EnemyPictureLoad(Zukan_EnemyWindow& window, std::string enemyId, int request)
    : window_(window), enemyId_(std::move(enemyId)), request_(request) {}

bool EnemyPictureLoad::Step() {
    if (!load_) {
        std::string path = Zukan_EnemyWindow::kPicturePrefix;
        path += enemyId_;
        load_ = engine::Sprites::LoadAsync(path);
    }
    if (!load_->isDone) return true;
    window_.ShowPicture(request_, load_->sprite);
    return false;
}
