// The pool of floating numbers over the panels and the enemies: ten copies of the number
// template made once, each taken while idle and freed by its own animation's end. With all
// ten showing, a further number is dropped.
#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

class DamageTextScript;
class PlayerState;

class HPTexManager : public engine::Component {
public:
    static constexpr int kPoolSize = 10;
    static constexpr float kFontSizeFixed = 30.0f;
    static constexpr float kFontSizeLarge = 45.0f;

    std::string go_DamageText = "prefab/go_DamageText";
    std::vector<DamageTextScript*> pool;
    // Whose settings choose the font size; the master player data's when left unset.
    PlayerState* player = nullptr;

    void SetHPText(const std::string& text, glm::vec2 position, engine::Color color, bool crit);

protected:
    void OnCreate() override;
};
