// The battle window. For now it only takes the hand-offs of the item window (a card on every
// enemy, and the enemy picks for a card, a thrown food item and a thrown disc); the phase
// machine comes with the battle.
#pragma once
#include "engine/core/Component.h"

class BattleManager : public engine::Component {
public:
    void ActCardEffect() {}
    void CardEnemySelect() {}
    void DataThrowSelect() {}
    void DiscThrowSelect() {}
};
