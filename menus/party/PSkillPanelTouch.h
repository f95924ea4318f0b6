// The touch handler of one passive-skill panel: a press beginning on the panel selects the
// panel's position in its window.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PSkillWindowManager;

class PSkillPanelTouch : public engine::Component {
public:
    int index = 0;
    engine::Ref<PSkillWindowManager> window;

    void OnPointerDown();
};
