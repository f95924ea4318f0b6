// Placement of interface rectangles.
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

glm::vec2 RectTransform::LocalPosition() const {
    const auto& p = Object().GetTransform().LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetLocalPosition(glm::vec2 p) {
    auto& t = Object().GetTransform();
    // Keeps z, which the rectangle does not use.
    t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
}

CanvasRect RectTransform::Place(const CanvasRect& parent) const {
    const Transform& t = Object().GetTransform();
    const glm::vec2 local{t.LocalPosition().x, t.LocalPosition().y};
    const glm::vec2 scale = parent.scale * glm::vec2(t.LocalScale().x, t.LocalScale().y);
    // The parent's placed size already includes its scale. Dividing that out gives unscaled units,
    // since the scale is multiplied in again below; the lower bound avoids dividing by zero.
    const glm::vec2 parentSize = parent.Size() / glm::max(parent.scale, glm::vec2(1e-6f));
    const glm::vec2 size = stretch_ ? parentSize + size_ : size_;
    const glm::vec2 anchorPoint = parent.min + anchor_ * parent.Size();
    // The offset uses the parent's scale only, so an element's own scale grows it around its pivot
    // without moving it. Centred in 960 x 540 with local x 100, size 200 x 100 and scale 2, the
    // pivot is at (580, 270) and the rectangle runs from (380, 170) to (780, 370).
    const glm::vec2 pivotPoint = anchorPoint + local * parent.scale;
    CanvasRect r;
    r.min = pivotPoint - pivot_ * size * scale;
    r.max = r.min + size * scale;
    r.scale = scale;
    return r;
}

CanvasRect RectTransform::CanvasBounds() { return {{0.0f, 0.0f}, {Canvas::kWidth, Canvas::kHeight}, {1.0f, 1.0f}}; }

CanvasRect RectTransform::InParent(const SceneObject& object, const CanvasRect& parent) {
    if (const auto* rt = object.GetComponent<RectTransform>()) return rt->Place(parent);
    CanvasRect r = parent;
    const auto& p = object.GetTransform().LocalPosition();
    r.min += glm::vec2(p.x, p.y) * parent.scale;
    r.max += glm::vec2(p.x, p.y) * parent.scale;
    return r;
}

// Climbs to the nearest canvas or the root, then places each level on the way back down. Nothing
// is cached, so every call pays for the depth of the tree.
CanvasRect RectTransform::WorldRect(const SceneObject& object) {
    if (object.GetComponent<Canvas>()) return CanvasBounds();
    if (!object.Parent()) {
        const auto* rt = object.GetComponent<RectTransform>();
        return rt ? rt->Place(CanvasBounds()) : CanvasBounds();
    }
    return InParent(object, WorldRect(*object.Parent()));
}

glm::vec2 RectTransform::CanvasPosition(const SceneObject& object) {
    const CanvasRect r = WorldRect(object);
    const auto* rt = object.GetComponent<RectTransform>();
    // A canvas takes the centre even if it has a RectTransform, because WorldRect ignores that one
    // as well.
    const glm::vec2 pivot = rt && !object.GetComponent<Canvas>() ? rt->Pivot() : glm::vec2(0.5f);
    return r.min + pivot * r.Size();
}

glm::vec2 RectTransform::CanvasToLocal(const SceneObject& object, glm::vec2 canvasPoint) {
    const auto& p = object.GetTransform().LocalPosition();
    if (object.GetComponent<Canvas>()) return {p.x, p.y};  // a canvas always covers the whole canvas
    const glm::vec2 parentScale = object.Parent() ? WorldRect(*object.Parent()).scale : glm::vec2(1.0f);
    glm::vec2 scale = parentScale;
    if (std::fabs(scale.x) < 1e-6f) scale.x = 1.0f;  // a parent squashed flat: no place is better
    if (std::fabs(scale.y) < 1e-6f) scale.y = 1.0f;
    // Moving the local position by d moves the pivot by d times the parent's scale, hence the
    // division: under scale 2, a point 40 units to the right adds 20 to local x.
    const glm::vec2 offset = (canvasPoint - CanvasPosition(object)) / scale;
    return glm::vec2(p.x, p.y) + offset;
}

}  // namespace engine
