// The rectangle of an interface element in its parent's space, in canvas units. Its
// position and scale are those of the object's transform (local x and y), so moving the
// transform moves the rectangle: the pivot point sits at the anchor point of the parent's
// rectangle plus the local position. Anchor and pivot run from 0 to 1 (0.5 = centre). A
// stretched rectangle takes its parent's size plus `size` instead.
#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

struct CanvasRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 scale{1.0f};  // accumulated scale of the element and its parents
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
};

class RectTransform : public Component {
public:
    RectTransform() = default;
    explicit RectTransform(glm::vec2 size) : size_(size) {}

    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size) { size_ = size; }
    glm::vec2 Anchor() const { return anchor_; }
    void SetAnchor(glm::vec2 anchor) { anchor_ = anchor; }
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) { stretch_ = stretch; }

    // Shorthands for the transform's local x and y.
    glm::vec2 LocalPosition() const;
    void SetLocalPosition(glm::vec2 p);

    // This rectangle within a parent rectangle already placed in canvas units.
    CanvasRect Place(const CanvasRect& parent) const;
    // The rectangle of an object within its parent's placed rectangle: its own when it has
    // one, else the parent's moved by the object's local position.
    static CanvasRect InParent(const SceneObject& object, const CanvasRect& parent);
    // The rectangle of any object in canvas units, from its canvas down. An object
    // without a rectangle takes its parent's; outside a canvas the parent is the whole
    // reference canvas (Canvas::kWidth x kHeight).
    static CanvasRect WorldRect(const SceneObject& object);
    static CanvasRect CanvasBounds();
    // Where an object stands on the canvas, in canvas units: the pivot point of its rectangle
    // (the centre for an object without one).
    static glm::vec2 CanvasPosition(const SceneObject& object);
    // The local position (x, y) that would put the object at that canvas point, under its
    // present parent: for placing one element where another one is shown.
    static glm::vec2 CanvasToLocal(const SceneObject& object, glm::vec2 canvasPoint);

private:
    glm::vec2 size_{100.0f, 100.0f};
    glm::vec2 anchor_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    bool stretch_ = false;
};

}  // namespace engine
