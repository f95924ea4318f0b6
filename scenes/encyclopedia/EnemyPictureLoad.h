// The background load of one enemy's picture for the encyclopedia: it asks for the sprite,
// looks once a frame until it has arrived (the first look at once), then hands it to the
// enemy sheet, which shows it only if nothing newer has been asked for meanwhile.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {
struct SpriteRequest;
}
class Zukan_EnemyWindow;

class EnemyPictureLoad : public engine::Routine {
public:
    EnemyPictureLoad(Zukan_EnemyWindow& window, std::string enemyId, int request);

    bool Step() override;

private:
    Zukan_EnemyWindow& window_;
    std::string enemyId_;
    int request_;
    std::shared_ptr<engine::SpriteRequest> load_;
};
