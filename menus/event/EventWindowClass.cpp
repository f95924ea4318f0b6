/*
 * Runs one story talk at a time from script to last tap. Set switches the window on, loads the
 * pages and has SetText prepare the first; PlusUpdate then derives the number of visible
 * characters from the clock, and calls SetText again for each page turned. Close parks the window
 * and clears isTalking, which makes later PlusUpdate calls return false until the next Set.
 */
#include "menus/event/EventWindowClass.h"

#include <algorithm>

#include "core/services/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "menus/event/EventScript.h"
#include "menus/kit/WindowCore.h"

namespace {

void SetOn(engine::Component* part, bool on) {
    if (part) part->Object().SetActive(on);
}

}  // namespace

void EventWindowClass::Wire() {
    if (!rect) rect = GetComponent<engine::RectTransform>();
}

void EventWindowClass::OnCreate() {
    Wire();
    // The creation step can run inside Set or after it; without this test it would empty the pages
    // and hide a talk already under way.
    if (opening_ || isTalking) return;
    lines.clear();
    Object().SetActive(false);
    if (rect) rect->SetLocalPosition(WindowCore::kParked);
}

void EventWindowClass::Set(const std::string& eventName) {
    Wire();
    opening_ = true;
    Object().SetActive(true);
    opening_ = false;
    if (rect) rect->SetLocalPosition(WindowCore::kShown);
    // SetText reads the page at lineIndex, so the pages must be loaded and the index back at 0
    // before it runs.
    LoadScript(eventName);
    lineIndex = 0;
    SetText();
    // A script without pages ends in the next PlusUpdate without ever being shown.
    if (!lines.empty()) SoundManager::Effect("spot");
}

void EventWindowClass::LoadScript(const std::string& eventName) {
    std::string path = kScriptPrefix;
    path += eventName;
    lines = EventScript::Load(path);
}

void EventWindowClass::SetText() {
    SetOn(cur, false);
    isTalking = true;
    talkEnd = false;
    if (text_talk) text_talk->text.clear();

    const bool hasPage = lineIndex >= 0 && lineIndex < static_cast<int>(lines.size());
    currentText = hasPage ? lines[lineIndex].text : std::string();
    charEnds_.clear();
    for (std::size_t at = 0; at < currentText.size();) {
        // A byte that starts no well-formed sequence counts as one character, as the text
        // layout shows it.
        at += std::max<std::size_t>(1, engine::Utf8::SequenceLength(currentText, at));
        charEnds_.push_back(at);
    }
    // A page of 20 characters at 0.05 seconds each takes 1 second; an empty page takes none.
    typeDuration = intervalForCharDisplay * static_cast<float>(charEnds_.size());
    typeStart = static_cast<float>(Time());
    shownLength = 0;

    if (face && hasPage) face->sprite = lines[lineIndex].value == EventScript::kVekkel ? face_vekkel : face_Lume;
}

bool EventWindowClass::PlusUpdate() {
    if (!isTalking) return false;
    if (lineIndex >= static_cast<int>(lines.size())) {
        Close();
        return true;
    }
    const float now = static_cast<float>(Time());
    const bool tapped = engine::Input::PointerBegan();

    if (now > typeStart + typeDuration) {
        if (frameCount <= 9) ++frameCount;
        const bool cursorOff = !cur || !cur->Object().ActiveSelf();
        // The first frame after typing only shows the cursor, so a tap in that frame turns
        // nothing. talkEnd keeps this branch to once a page even when there is no cursor object.
        if (cursorOff && !talkEnd) {
            SetOn(cur, true);
            talkEnd = true;
        } else if (tapped && frameCount > 9) {
            ++lineIndex;
            SoundManager::Effect("pi");
            if (lineIndex >= static_cast<int>(lines.size())) {
                Close();
                return true;
            }
            SetText();
        }
    } else if (tapped && now != typeStart) {
        // Zero duration makes the page count as fully typed from here on. The comparison with
        // typeStart keeps the tap that turned to this page from finishing it at once.
        typeDuration = 0.0f;
    }

    // An empty page, or one finished by a tap, has nothing left to type.
    const float typed = typeDuration > 0.0f ? std::clamp((now - typeStart) / typeDuration, 0.0f, 1.0f) : 1.0f;
    // Rounded down: 0.52 seconds into a 20-character page of 1 second gives 10.
    const int count = static_cast<int>(typed * static_cast<float>(charEnds_.size()));
    if (count != shownLength) {
        Show(count);
        shownLength = count;
    }
    return false;
}

void EventWindowClass::Show(int count) {
    if (!text_talk) return;
    // Cutting at a recorded end never splits a character: for "aルb" the ends are 1, 4 and 5, so a
    // count of 2 keeps 4 bytes. The count must not exceed the size of charEnds_.
    const std::size_t bytes = count > 0 ? charEnds_[static_cast<std::size_t>(count) - 1] : 0;
    text_talk->text = currentText.substr(0, bytes);
}

void EventWindowClass::Close() {
    Wire();
    Object().SetActive(false);
    if (rect) rect->SetLocalPosition(WindowCore::kParked);
    lines.clear();
    isTalking = false;
}
