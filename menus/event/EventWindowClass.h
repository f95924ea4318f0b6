// The story talk window: loads an event script by name, types each page out by engine time
// with the speaker's face, lets a tap finish a page or turn it, and reports the frame in which
// the last page is dismissed. The owner calls Set once and PlusUpdate every frame until it
// returns true.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/data/TextValuePair.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class EventWindowClass : public engine::Component {
public:
    static constexpr const char* kScriptPrefix = "data/event/event_";

    engine::RectTransform* rect = nullptr;
    engine::Text* text_talk = nullptr;
    engine::Image* cur = nullptr;
    engine::Image* face = nullptr;
    std::shared_ptr<engine::Sprite> face_Lume;
    std::shared_ptr<engine::Sprite> face_vekkel;
    int lineIndex = 0;
    int frameCount = 0;
    float intervalForCharDisplay = 0.05f;
    std::string currentText;
    float typeDuration = 0.0f;
    float typeStart = 1.0f;
    int shownLength = -1;
    bool talkEnd = false;
    std::vector<TextValuePair> lines;
    bool isTalking = false;

    void Set(const std::string& eventName);
    bool PlusUpdate();
    void Close();
    void LoadScript(const std::string& eventName);
    void SetText();

protected:
    void OnCreate() override;

private:
    // The rectangle, fetched on first need (Set may come before the creation step when the
    // window was built switched off).
    void Wire();
    // The shown text becomes the first `count` code points of the page.
    void Show(int count);

    // Byte offset at which each code point of `currentText` ends.
    std::vector<std::size_t> charEnds_;
    // Set while Set switches the object on, so that a creation step run by it keeps it on.
    bool opening_ = false;
};
