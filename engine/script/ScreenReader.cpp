// What the interface shows.
#include "engine/script/ScreenReader.h"

#include <algorithm>
#include <map>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr std::size_t kSummaryItems = 8;
constexpr std::size_t kSummaryLetters = 24;

// The text in double quotes (built by appending: GCC 12 warns falsely on a literal plus a
// temporary string).
std::string Quoted(const std::string& text) { return std::string("\"").append(text).append("\""); }

// The root counts as within itself, and a null object is within nothing.
bool IsWithin(const SceneObject* o, const SceneObject* root) {
    for (; o; o = o->Parent())
        if (o == root) return true;
    return false;
}

// Strict comparisons: a rectangle that only touches the canvas edge is off it, and one without
// width or height is not shown.
bool OnCanvas(const CanvasRect& r) {
    const CanvasRect canvas = RectTransform::CanvasBounds();
    return r.max.x > canvas.min.x && r.min.x < canvas.max.x && r.max.y > canvas.min.y && r.min.y < canvas.max.y &&
           r.max.x > r.min.x && r.max.y > r.min.y;
}

}  // namespace

// Holds plain pointers to components, so a reader describes one moment. Make a new one after the
// scenes change, as the script runner does for each look.
ScreenReader::ScreenReader(const SceneManager& scenes) {
    // A button stands where its topmost shown element is drawn.
    std::map<Button*, std::size_t> topmost;
    std::size_t index = 0;
    for (const UiElement& e : UiTree::Collect(scenes)) {
        if (e.graphic->color.a <= 0.0f || !OnCanvas(e.rect)) continue;
        if (const Text* text = dynamic_cast<const Text*>(e.graphic)) {
            std::string plain = text->PlainText();
            // An empty text is skipped entirely, so it does not lift its button in the order
            // either.
            if (plain.empty()) continue;
            texts_.push_back({text, std::move(plain)});
        }
        // Later elements overwrite earlier ones. A button with its background at 3 and its caption
        // at 5 ends up at 5.
        if (Button* b = UiEvents::ButtonOf(e.graphic->Object())) topmost[b] = index;
        ++index;
    }
    // The map is ordered by address, so the buttons are sorted again by index. An index belongs to
    // one element and so to one button at most, which leaves no ties.
    std::vector<std::pair<std::size_t, Button*>> order;
    for (const auto& [button, at] : topmost) order.emplace_back(at, button);
    std::sort(order.begin(), order.end());
    for (const auto& [at, b] : order) {
        const Text* caption = TextOf(b->Object());
        buttons_.push_back({b, caption ? caption->PlainText() : std::string(), b->interactable && b->IsActiveAndEnabled()});
    }
}

Button* ScreenReader::FindButton(std::string_view name) const {
    // Goes from the topmost down and passes over buttons that are not enabled, so one of those
    // does not hide an enabled button of the same name further down.
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it)
        if (it->enabled && (it->button->Object().Name() == name || it->caption == name)) return it->button;
    return nullptr;
}

const Text* ScreenReader::FindText(std::string_view part) const {
    for (const ShownText& t : texts_)
        if (t.plain.find(part) != std::string::npos) return t.text;
    return nullptr;
}

// Counts decoded characters, not bytes, so a cut does not split a UTF-8 sequence. Line breaks and
// tabs become spaces, and runs of them shrink to one: "Two", two line breaks and "words" give "Two
// words" at 24 letters and "Two w…" at 5.
std::string ScreenReader::Shorten(std::string_view text, std::size_t maxLetters) {
    std::string out;
    std::size_t letters = 0;
    bool blank = false;
    for (char32_t c : Utf8::Decode(text)) {
        if (c == U'\n' || c == U'\r' || c == U'\t') c = U' ';
        if (c == U' ' && (blank || out.empty())) continue;
        blank = c == U' ';
        if (letters == maxLetters) return out + "…";
        out += Utf8::Encode(c);
        ++letters;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string ScreenReader::Summary() const {
    // Eleven items give the first eight, then ", +3 more".
    auto list = [](std::size_t count, auto item) {
        if (count == 0) return std::string("none");
        std::string out;
        for (std::size_t i = 0; i < count && i < kSummaryItems; ++i) out.append(i ? ", " : "").append(item(i));
        if (count > kSummaryItems) out += ", +" + std::to_string(count - kSummaryItems) + " more";
        return out;
    };
    const std::string texts =
        list(texts_.size(), [&](std::size_t i) { return Quoted(Shorten(texts_[i].plain, kSummaryLetters)); });
    const std::string buttons = list(buttons_.size(), [&](std::size_t i) {
        const ShownButton& b = buttons_[i];
        std::string item = b.button->Object().Name();
        if (!b.caption.empty()) item.append(" ").append(Quoted(Shorten(b.caption, kSummaryLetters)));
        if (!b.enabled) item += " (not enabled)";
        return item;
    });
    return "texts " + texts + "; buttons " + buttons;
}

// The centre is written to `point` even when the element is covered, but not when it is switched
// off.
std::string ScreenReader::PressProblem(const SceneManager& scenes, const SceneObject& element, glm::vec2* point) {
    if (!element.ActiveInHierarchy()) return "it is switched off";
    const glm::vec2 centre = RectTransform::WorldRect(element).Center();
    if (point) *point = centre;
    const Graphic* hit = UiTree::HitTest(scenes, centre);
    // The tap must land on the element (or something of its own) and, when a tap on the
    // element itself would reach a handler, reach that same one.
    const SceneObject* handler = UiEvents::HandlerOf(element);
    // Being inside the element is not enough. If a smaller button within it lies over the centre,
    // the tap would go to that button's handler, so the outer element is reported as covered. An
    // element without a handler needs only the first test.
    if (hit && IsWithin(&hit->Object(), &element) && (!handler || UiEvents::HandlerOf(hit->Object()) == handler))
        return "";
    return hit ? "covered by " + hit->Object().Path() : std::string("nothing there takes presses");
}

const Text* ScreenReader::TextOf(const SceneObject& element) {
    if (!element.ActiveInHierarchy()) return nullptr;
    // Its own Text wins even when disabled; the result is then nullptr, and the texts below are
    // not tried.
    const Text* t = element.GetComponent<Text>();
    if (!t) t = element.GetComponentInChildren<Text>();
    return t && t->IsEnabled() ? t : nullptr;
}

}  // namespace engine
