// The battle window. Until the battle itself comes it stands in: opened by the dungeon scene,
// it shows that a battle takes place and after a short while ends it as won. It also takes
// the item window's hand-offs (a card on every enemy, and the enemy picks for a card, a thrown
// food item and a thrown disc), which do nothing yet.
#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class SCmng_dungeon;

class BattleManager : public engine::Component {
public:
    // Frames the stand-in battle lasts before it is won.
    static constexpr int kStandInFrames = 90;

    SCmng_dungeon* scm = nullptr;
    // Where the stand-in window shows; it waits parked below the screen.
    glm::vec2 shownAt{0.0f, 0.0f};

    // Whether a battle runs now.
    bool IsRunning() const { return frames_ >= 0; }

    void SetAppear();
    void StartEvent();
    void EndEvent();
    void ActChoose(int answer);
    void End();

    void ActCardEffect() {}
    void CardEnemySelect() {}
    void DataThrowSelect() {}
    void DiscThrowSelect() {}

protected:
    void OnUpdate() override;

private:
    void Place(glm::vec2 at);
    int frames_ = -1;  // frames shown; -1 while no battle runs
    bool paused_ = false;  // a story event holds the battle
};
