// The little runner of the loading sheet: steps its image through the frames of a sprite
// sheet at a fixed pace while the sheet is shown.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/res/Sprite.h"

namespace engine {
class Image;
}

class LoadingSheetRunner : public engine::Component {
public:
    static constexpr int kFramesPerPicture = 6;
    static constexpr const char* kSheet = "image/ui/loading_run";

    std::string sheetPath = kSheet;

    int PictureIndex() const { return index_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<std::shared_ptr<engine::Sprite>> pictures_;
    engine::Ref<engine::Image> image_;
    int index_ = 0;
    int frames_ = 0;
};
