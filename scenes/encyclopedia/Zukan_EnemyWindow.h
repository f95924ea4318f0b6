// The enemy list of the encyclopedia: every enemy kind, with the names of those never
// defeated hidden. A defeated kind's detail shows its element, its defeats, its description
// and note, and its picture, loaded in the background; a load shows only while it is the
// latest one asked for, so a quicker choice of another row is never overdrawn by a slow one.
#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "scenes/encyclopedia/ZukanListSheet.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class EnemyPictureLoad;

class Zukan_EnemyWindow : public ZukanListSheet {
public:
    static constexpr const char* kPicturePrefix = "image/enemy/img_enemy_";

    engine::Text* text_enemyDetail = nullptr;
    engine::Image* img_enemy = nullptr;
    // The largest the picture is drawn: a picture bigger than its native size would allow is
    // scaled down to fit, keeping its shape.
    glm::vec2 pictureArea{240.0f, 240.0f};

    void DrawDetail() override;
    // The routine that loads the enemy's picture and shows it when it arrives.
    std::unique_ptr<EnemyPictureLoad> LoadEnemyPicture(const std::string& id);
    // A finished load of request `request`: shown at its native size (within the picture
    // area) if it is still the latest request; otherwise dropped.
    void ShowPicture(int request, std::shared_ptr<engine::Sprite> sprite);
    // The size a picture of that native size is drawn at inside `area`.
    static glm::vec2 FitInside(glm::vec2 native, glm::vec2 area);

protected:
    int Count() const override;
    std::string CaptionAt(int index) const override;
    bool UnlockedAt(int index) const override;

private:
    void HidePicture();

    // Counts the detail's redraws: a load answers only to the redraw that asked for it.
    int pictureRequest_ = 0;
};
