// The dungeon scene's controller. For now it only links the scene's battle to the windows
// that hand actions over to it; walking, foot events and the scene flow come with the scene.
#pragma once
#include "engine/core/Component.h"

class BattleManager;

class SCmng_dungeon : public engine::Component {
public:
    BattleManager* btm = nullptr;
};
