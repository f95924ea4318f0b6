// The treasure-box window of a locked box. Until its rules come it stands empty: it opens
// over the floor and its close button hands the scene back.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

class SCmng_dungeon;

class TreasureBoxManager : public engine::Component {
public:
    WindowCore core;
    SCmng_dungeon* scm = nullptr;

    void SetAppear();
    void SetHide();
    // The close button: hides the window and returns the scene to walking.
    void Close();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
