// The encounter banner: a band that sweeps across the screen before the battle opens, in red
// for a floor boss and green otherwise. The end of its animation starts the battle.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class SCmng_dungeon;

enum class EncountState : int { WAIT = 0, MAIN = 1, HIDE = 2 };

class EncountManager : public engine::Component {
public:
    // Frames the banner may show before the battle starts without its animation's end
    // (a clip that never reports its end must not hold the game in the encounter).
    static constexpr int kTimeoutFrames = 300;
    static constexpr int kHiddenFrames = 60;

    EncountState state = EncountState::HIDE;
    SCmng_dungeon* scm = nullptr;
    int delCount = 0;
    engine::RectTransform* rectTransform = nullptr;
    engine::Animator* animator = nullptr;
    engine::Image* panel = nullptr;
    engine::Text* text = nullptr;

    void SetAppear(bool boss);
    void CompleteAnimation();
    void SetHide();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    int mainFrames_ = 0;  // frames shown in MAIN
};
