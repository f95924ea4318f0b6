// One floating number of the pool: its label, shown by Set with the "act" or the "crt" clip,
// and freed again by AnimationEnd, which the clip calls at its end.
#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

class DamageTextScript : public engine::Component {
public:
    engine::Text* text = nullptr;
    engine::Animator* animator = nullptr;
    bool Acted = false;
    engine::RectTransform* rectTransform = nullptr;

    void Set(const std::string& label, glm::vec2 position, engine::Color color, bool crit);
    void AnimationEnd();

protected:
    void OnStart() override;

private:
    // Finds the label, the animation controller and the rectangle, and binds the clips' end.
    void Bind();
    bool bound_ = false;
};
