/*
 * Shows the enemy entries and loads the chosen one's picture without holding up the list.
 * DrawDetail writes the text at once, hides the old picture and starts a load carrying the current
 * request number; the load later calls ShowPicture, which compares that number with the latest. A
 * locked enemy gets neither text nor picture.
 */
#include "scenes/encyclopedia/Zukan_EnemyWindow.h"

#include <algorithm>

#include "core/data/EnemyDef.h"
#include "engine/core/SceneObject.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/encyclopedia/EnemyPictureLoad.h"
#include "scenes/encyclopedia/ZukanSceneManager.h"

int Zukan_EnemyWindow::Count() const { return zcm ? static_cast<int>(zcm->Enemies().size()) : 0; }

std::string Zukan_EnemyWindow::CaptionAt(int index) const {
    // The index is not checked here: DrawPage asks only for indices below Count, which is 0
    // without a manager.
    return ZukanTexts::Caption(index, zcm->Enemies()[static_cast<std::size_t>(index)]->GetName(), UnlockedAt(index));
}

bool Zukan_EnemyWindow::UnlockedAt(int index) const {
    const EnemyDef& enemy = *zcm->Enemies()[static_cast<std::size_t>(index)];
    return zcm->Defeats(enemy) > 0;
}

void Zukan_EnemyWindow::DrawDetail() {
    // The number goes up even when no row is chosen, so a load still under way cannot bring its
    // picture back onto a cleared detail.
    ++pictureRequest_;
    const int i = ChosenIndex();
    const EnemyDef* enemy = i >= 0 ? zcm->Enemies()[static_cast<std::size_t>(i)] : nullptr;
    const int defeats = enemy ? zcm->Defeats(*enemy) : 0;
    if (text_enemyDetail) text_enemyDetail->text = enemy ? ZukanTexts::EnemyDetail(*enemy, defeats) : std::string();
    HidePicture();
    if (!enemy || defeats <= 0) return;
    // The picture shown before is let go first, so that unloading can free it.
    engine::Resources::Current().UnloadUnused();
    StartRoutine(LoadEnemyPicture(enemy->GetId()));
}

std::unique_ptr<EnemyPictureLoad> Zukan_EnemyWindow::LoadEnemyPicture(const std::string& id) {
    return std::make_unique<EnemyPictureLoad>(*this, id, pictureRequest_);
}

void Zukan_EnemyWindow::ShowPicture(int request, std::shared_ptr<engine::Sprite> sprite) {
    // If request 4 finishes after request 5 was made, its sprite is dropped here.
    if (request != pictureRequest_ || !img_enemy) return;
    img_enemy->Object().SetActive(true);
    img_enemy->sprite.reset();
    // A missing picture is a sprite that draws as nothing, never the image's plain colour.
    img_enemy->sprite = std::move(sprite);
    // The native size must be set first, because FitInside takes the rectangle's current size as
    // the picture's own.
    img_enemy->SetNativeSize();
    if (auto* rect = img_enemy->GetComponent<engine::RectTransform>()) rect->SetSize(FitInside(rect->Size(), pictureArea));
}

glm::vec2 Zukan_EnemyWindow::FitInside(glm::vec2 native, glm::vec2 area) {
    // An empty size is returned as it is, which also avoids dividing by zero.
    if (native.x <= 0.0f || native.y <= 0.0f) return native;
    // A picture of 600 by 444 in an area of 520 by 222 gives min(1, 0.87, 0.5) = 0.5 and is drawn
    // at 300 by 222. The 1.0 keeps small pictures from being enlarged.
    const float scale = std::min({1.0f, area.x / native.x, area.y / native.y});
    return native * scale;
}

void Zukan_EnemyWindow::HidePicture() {
    if (!img_enemy) return;
    img_enemy->sprite.reset();
    img_enemy->Object().SetActive(false);
}
