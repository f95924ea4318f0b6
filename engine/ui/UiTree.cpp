// Drawing order and hit-testing of the interface.
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Flattens the canvas trees into one list of elements with their rectangles, back to front.
// Collect picks and sorts the outermost canvases, and Walk goes down from each, deriving a child's
// rectangle from its parent's. AppendDraws turns the list into draws, while HitTest searches it
// from the end. It is rebuilt on each call and holds plain pointers, so it must not outlive the
// objects.
bool HasCanvasAbove(const SceneObject& o) {
    for (const SceneObject* p = o.Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return true;
    return false;
}

void Walk(const SceneObject& o, const CanvasRect& parent, bool isRoot, std::vector<UiElement>& out) {
    // This cuts off the whole subtree, whereas a disabled graphic is left out alone and its
    // children are still walked.
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    const CanvasRect rect = isRoot ? RectTransform::CanvasBounds() : RectTransform::InParent(o, parent);
    for (Graphic* g : o.GetComponents<Graphic>())
        if (g->IsEnabled()) out.push_back({g, rect});
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(o.Child(i), rect, false, out);
}

}  // namespace

std::vector<UiElement> UiTree::Collect(const SceneManager& scenes) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : scenes.FindObjectsOfType<Canvas>())
        if (c->IsEnabled() && !HasCanvasAbove(c->Object())) canvases.push_back(c);
    // Stable, so canvases with equal sortOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<UiElement> out;
    for (const Canvas* c : canvases) Walk(c->Object(), RectTransform::CanvasBounds(), true, out);
    return out;
}

void UiTree::AppendDraws(const SceneManager& scenes, DrawList& out) {
    for (const UiElement& e : Collect(scenes)) {
        UiDraw d;
        d.min = e.rect.min;
        d.max = e.rect.max;
        d.color = e.graphic->color;
        if (auto* img = dynamic_cast<const Image*>(e.graphic)) {
            d.kind = UiDraw::Kind::Image;
            d.sprite = img->sprite.get();
            d.borderScale = e.rect.scale.x;
        } else if (auto* txt = dynamic_cast<const Text*>(e.graphic)) {
            d.kind = UiDraw::Kind::Text;
            d.text = txt->text;
            d.fontSize = txt->fontSize * e.rect.scale.y;
            d.alignment = txt->alignment;
            d.richText = txt->richText;
            d.lineSpacing = txt->lineSpacing;
        } else {
            // Other graphics draw nothing but stay in the list of Collect, so they can still take
            // presses.
            continue;
        }
        out.ui.push_back(std::move(d));
    }
}

Graphic* UiTree::HitTest(const SceneManager& scenes, glm::vec2 point) {
    const auto all = Collect(scenes);
    // The last element drawn lies on top, so the first match from the end wins.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->graphic->raycastTarget && it->rect.Contains(point)) return it->graphic;
    return nullptr;
}

}  // namespace engine
