// The passive-skill window: the skills in effect of the member the status window shows, six a
// page; a touched skill shows its description.
#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "menus/kit/WindowCore.h"
#include "menus/party/PSkillPaging.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class PartyMember;

class PSkillWindowManager : public engine::Component {
public:
    enum class PSkillWindowState : int {
        WAIT = WindowCore::WAIT,
        MAIN = WindowCore::MAIN,
        HIDE = WindowCore::HIDE,
    };
    static constexpr int kPanels = PSkillPaging::kPanels;
    // A selected panel's colour; the others are clear.
    static constexpr engine::Color kSelected{0.0f, 0.50980395f, 1.0f, 1.0f};

    // The state, the hub, the window's rectangle and its hidden count.
    WindowCore core;
    int selCnum = 0;
    // The selected panel position, -1 for none; it stays when the page changes.
    int selnum = 0;
    int page = 0;
    engine::Text* text_main = nullptr;
    engine::Text* text_page = nullptr;
    engine::Text* text_detail = nullptr;
    // The touchable panels and their labels (the first text below each panel).
    std::array<engine::Image*, kPanels> panel_pskill{};
    std::array<engine::Text*, kPanels> text_pskill{};

    PSkillWindowState GetState() const { return static_cast<PSkillWindowState>(core.state); }
    // Shows the skills of the member in `SelCharaNum` from the first page, none selected.
    void SetAppear();
    void SetHide();
    // Panel i touched.
    void SetSkillSelNum(int i);
    void PlusPage();
    void MinusPage();
    int GetLastPage() const;
    // The title, the panels of this page, the selected skill's description and the page text.
    void UpdatePSkillsView();
    // Bound to a control of the scene: WAIT, where it stands.
    void SetCloseWindow();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The member shown; none without a hub.
    const PartyMember* Member() const;
    int SkillCount() const;
};
