/*
 * Switches the box's picture, message text and answer buttons on and off, and moves them together.
 * The timed and the question forms both go through the plain open first, which clears the timer
 * and hides the answers, then add their own part. The per-frame update counts the timer down and
 * closes the box at zero. The built geometry is recorded once, before the first move, and later
 * placement is worked out from that record.
 */
#include "menus/kit/Window_info.h"

#include <glm/common.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"

void Window_info::OnCreate() {
    frameCount = 0;
    image = GetComponent<engine::Image>();
    text = nullptr;
    // Stops at the first child that has a text. The message must therefore come before the answer
    // buttons among the children, or a button's caption would be taken for it.
    for (std::size_t i = 0; i < Object().ChildCount() && !text; ++i)
        text = Object().Child(i).GetComponentInChildren<engine::Text>(true);
    if (image) image->SetEnabled(false);
    if (text) text->SetEnabled(false);
    KeepHome();
}

void Window_info::OnStart() { HideAnswers(); }

void Window_info::HideAnswers() {
    for (Bt_default* b : {bt_yes, bt_no, bt_three})
        if (b) b->SetVisible(false);
}

void Window_info::Open(const std::string& message) {
    frameCount = 0;
    if (text) {
        text->text = message;
        text->SetEnabled(true);
    }
    if (image) image->SetEnabled(true);
    HideAnswers();
}

void Window_info::Open_time(const std::string& message, int seconds) {
    Open(message);
    // Set after Open, which resets the count to 0. Three seconds give 180 updates; a count of zero
    // or less never closes the box by itself.
    frameCount = seconds * 60;
}

void Window_info::Open_choose(const std::string& message, const std::string& label1, const std::string& label2,
                              const std::string& label3) {
    Open(message);
    const std::pair<Bt_default*, const std::string*> answers[] = {{bt_yes, &label1}, {bt_no, &label2}, {bt_three, &label3}};
    for (const auto& [button, label] : answers) {
        // Open has just hidden all three buttons, so one skipped here stays hidden even if the
        // previous question showed it.
        if (!button || label->empty()) continue;
        button->SetVisible(true);
        button->SetText(*label);
    }
}

void Window_info::ForceClose() {
    frameCount = 0;
    if (image) image->SetEnabled(false);
    if (text) text->SetEnabled(false);
    HideAnswers();
}

bool Window_info::IsOpen() const { return image && image->IsEnabled(); }

void Window_info::OnUpdate() {
    if (frameCount <= 0) return;
    if (--frameCount == 0) ForceClose();
}

void Window_info::KeepHome() {
    // Only the first successful call records. A later one would take a moved box for the built
    // one.
    if (homeKept_) return;
    auto* box = GetComponent<engine::RectTransform>();
    if (!box) return;
    homeKept_ = true;
    homeAt_ = box->LocalPosition();
    homeSize_ = box->Size();
    if (auto* rt = text ? text->Object().GetComponent<engine::RectTransform>() : nullptr) {
        textOffset_ = rt->LocalPosition();
        textMargins_ = homeSize_ - rt->Size();
    }
    for (Bt_default* b : {bt_yes, bt_no, bt_three}) {
        if (auto* rt = b ? b->Object().GetComponent<engine::RectTransform>() : nullptr) {
            // With a box 200 high and an answer at y -130, the drop is -100 + 130 = 30; a box 300
            // high then puts the answer at -150 - 30 = -180.
            answerDrop_ = -homeSize_.y / 2.0f - rt->LocalPosition().y;
            break;
        }
    }
}

void Window_info::Place(glm::vec2 centre, glm::vec2 size) {
    KeepHome();
    auto* box = GetComponent<engine::RectTransform>();
    if (!box) return;
    box->SetLocalPosition(centre);
    box->SetSize(size);
    if (auto* rt = text ? text->Object().GetComponent<engine::RectTransform>() : nullptr) {
        rt->SetLocalPosition(textOffset_);
        // The margins stay fixed while the box changes size; a box smaller than its margins gives
        // the text a size of zero, not a negative one.
        rt->SetSize(glm::max(size - textMargins_, glm::vec2(0.0f)));
    }
    // The answers keep their row and their drop below the box's bottom edge.
    for (Bt_default* b : {bt_yes, bt_no, bt_three}) {
        auto* rt = b ? b->Object().GetComponent<engine::RectTransform>() : nullptr;
        if (rt) rt->SetLocalPosition({rt->LocalPosition().x, -size.y / 2.0f - answerDrop_});
    }
}

void Window_info::PlaceHome() {
    if (homeKept_) Place(homeAt_, homeSize_);
}
