// Reads the interface as the player sees it: the texts that can be read and the buttons that
// can be seen, found by name, caption or content. Shown means on an active object, switched
// on, not fully transparent and on the canvas (a window parked off the canvas is not shown),
// under an enabled canvas. An input script and the test driver both look through it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Button;
class SceneManager;
class SceneObject;
class Text;

class ScreenReader {
public:
    struct ShownText {
        const Text* text = nullptr;
        std::string plain;  // as the player reads it
    };
    struct ShownButton {
        Button* button = nullptr;
        std::string caption;  // the plain text it shows, if any
        bool enabled = false; // interactable and switched on
    };

    // Reads the screen of the loaded scenes as it is now.
    explicit ScreenReader(const SceneManager& scenes);

    // In drawing order, the topmost last. A button stands where its topmost element is drawn.
    const std::vector<ShownText>& Texts() const { return texts_; }
    const std::vector<ShownButton>& Buttons() const { return buttons_; }

    // The topmost shown, enabled button whose object name or caption is `name`, or nullptr.
    Button* FindButton(std::string_view name) const;
    // The first shown text that contains `part`, or nullptr.
    const Text* FindText(std::string_view part) const;
    // What is on screen in one short line: the texts, then the buttons, each shortened.
    std::string Summary() const;

    // Why a tap at the centre of the element would not reach it (switched off, covered, or
    // nothing there takes presses); empty when it would. `point` gets the centre.
    static std::string PressProblem(const SceneManager& scenes, const SceneObject& element, glm::vec2* point = nullptr);
    // The text an element shows (its own, else the first one below it) while switched on.
    static const Text* TextOf(const SceneObject& element);
    // `text` on one line, cut after `maxLetters` letters.
    static std::string Shorten(std::string_view text, std::size_t maxLetters);

private:
    std::vector<ShownText> texts_;
    std::vector<ShownButton> buttons_;
};

}  // namespace engine
