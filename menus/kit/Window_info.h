// The scene's message box (the dungeon's and the battle's are one object): a message that
// stays, a message that closes itself after some seconds (seconds x 60 frames), or a question
// with up to three labelled answer buttons, each shown only when its label is not empty. One
// text and one timer: each open replaces what was shown. The answers are handled by the
// screens that ask, which bind the three buttons.
#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Bt_default;

class Window_info : public engine::Component {
public:
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    int frameCount = 0;
    Bt_default* bt_yes = nullptr;
    Bt_default* bt_no = nullptr;
    Bt_default* bt_three = nullptr;

    void Open(const std::string& message);
    void Open_time(const std::string& message, int seconds);
    void Open_choose(const std::string& message, const std::string& label1, const std::string& label2,
                     const std::string& label3);
    void ForceClose();
    // Whether the box shows a message now.
    bool IsOpen() const;
    // Moves the box to a place of that size, its text and answer buttons with it (the battle
    // lays it over the top of its window); PlaceHome puts it back where it was built.
    void Place(glm::vec2 centre, glm::vec2 size);
    void PlaceHome();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void HideAnswers();
    // Notes the box's built place, size, text margins and the answers' drop below its bottom.
    void KeepHome();

    bool homeKept_ = false;
    glm::vec2 homeAt_{0.0f, 0.0f};
    glm::vec2 homeSize_{0.0f, 0.0f};
    glm::vec2 textOffset_{0.0f, 0.0f};   // the text's centre from the box's
    glm::vec2 textMargins_{0.0f, 0.0f};  // box size less text size
    float answerDrop_ = 0.0f;            // from the box's bottom edge down to the answers' centre
};
