// The shop front: opens the item window to buy or to sell.
#pragma once
#include "engine/core/Component.h"
#include "menus/kit/WindowCore.h"

namespace engine {
class Text;
}

class ShopWindowManager : public engine::Component {
public:
    enum class ShopWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
    };

    static constexpr const char* kTitleHome = "ふるもやショップ\nアイテムの売買ができます";
    static constexpr const char* kTitleDungeon = "ふるもやショップダンジョン支店\nアイテムの売買ができます";

    WindowCore core;
    engine::Text* text_shop_main = nullptr;

    ShopWindowState GetState() const { return static_cast<ShopWindowState>(core.state); }
    // Opens with the title of the home base's shop or of its dungeon branch.
    void SetAppear();
    void SetHide();
    // Steps aside for the item window; the item window's return opens the front anew.
    void SetEscape();
    void SetCall();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
