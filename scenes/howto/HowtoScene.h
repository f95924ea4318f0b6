// Builds "HowtoScene": a camera, the title's backdrop dimmed behind the manual, the main sheet
// with the nine category buttons and the back button, the category sheet with its heading,
// its rows of entry titles between two scroll buttons, the framed entry text and its back
// button, the scene's manager and the scene's fader.
#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Scene;
}

class HowtoScene {
public:
    static constexpr const char* kName = "HowtoScene";
    // Object names under "Canvas"; the buttons and texts under each sheet are named below.
    static constexpr const char* kMainSheet = "HowtoMainSheet";
    static constexpr const char* kCategorySheet = "HowtoCategory";
    static constexpr const char* kCategoryButton = "bt_category";  // followed by 0..8
    static constexpr const char* kRowButton = "bt_row";            // followed by 0..7
    static constexpr const char* kBackButton = "bt_back";
    static constexpr const char* kScrollUp = "cur_u";
    static constexpr const char* kScrollDown = "cur_d";
    static constexpr const char* kHeading = "text_category";
    static constexpr const char* kDetailFrame = "DetailFrame";
    static constexpr const char* kDetail = "text_detail";

    // The entry text's box inside its frame, in canvas units: every shipped entry must fit it.
    static constexpr glm::vec2 kDetailFrameAt{150.0f, -31.0f};
    static constexpr glm::vec2 kDetailFrameSize{640.0f, 470.0f};
    static constexpr glm::vec2 kDetailTextSize{590.0f, 430.0f};

    static void Build(engine::Scene& scene);
};
