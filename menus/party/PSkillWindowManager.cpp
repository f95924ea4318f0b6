/*
 * Draws one member's skills as pages of touchable panels. OnCreate wires each panel's pointer-down
 * through a PSkillPanelTouch to SetSkillSelNum; that method, the page steps and SetAppear change
 * selCnum, selnum or page and then call UpdatePSkillsView, which redraws everything from those
 * three fields. The skills are read from the member at each redraw, so a change in them shows only
 * at the next one.
 */
#include "menus/party/PSkillWindowManager.h"

#include <string>

#include "core/data/CharaDef.h"
#include "core/data/GameDataLookup.h"
#include "core/data/MemoryDef.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "core/services/ComponentFinder.h"
#include "core/services/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/party/PSkillPanelTouch.h"
#include "menus/party/StatusText.h"

void PSkillWindowManager::OnCreate() {
    core.Create(*this);
    selCnum = 0;
    selnum = 0;
    page = 0;
    for (int i = 0; i < kPanels; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        engine::Image* panel = panel_pskill[n];
        if (!panel) continue;
        engine::SceneObject& o = panel->Object();
        engine::EventTrigger* trigger = o.GetComponent<engine::EventTrigger>();
        if (!trigger) trigger = &o.AddComponent<engine::EventTrigger>();
        auto& touch = o.AddComponent<PSkillPanelTouch>();
        touch.index = i;
        touch.window = engine::Ref<PSkillWindowManager>(*this);
        // The listener captures a Ref and tests it at each press, since a plain reference would
        // assume that the component outlives the trigger.
        engine::Ref<PSkillPanelTouch> handler(touch);
        trigger->AddPointerDown([handler](const engine::PointerEvent&) {
            if (handler) handler->OnPointerDown();
        });
        const auto labels = ComponentFinder::GetComponentsInChildrenExceptSelf<engine::Text>(o);
        // A panel without a text below it gets a null label, which the redraw skips.
        text_pskill[n] = labels.empty() ? nullptr : labels.front();
    }
}

void PSkillWindowManager::OnUpdate() { core.Tick(); }

const PartyMember* PSkillWindowManager::Member() const {
    // Without a hub or with a slot out of range there is no member, which the callers treat as
    // having no skills.
    if (!core.menus || selCnum < 0 || selCnum >= PlayerState::kPartySize) return nullptr;
    return &core.menus->Player().GetCd(selCnum);
}

int PSkillWindowManager::SkillCount() const {
    const PartyMember* member = Member();
    return member ? static_cast<int>(member->GetSkills().size()) : 0;
}

int PSkillWindowManager::GetLastPage() const { return PSkillPaging::LastPage(SkillCount()); }

void PSkillWindowManager::SetAppear() {
    core.Appear();
    // The slot has to be taken from the hub before the redraw below, or the previous member's
    // skills would show.
    if (core.menus) selCnum = core.menus->SelCharaNum;
    selnum = -1;
    page = 0;
    UpdatePSkillsView();
}

void PSkillWindowManager::SetHide() { core.Hide(); }

void PSkillWindowManager::SetSkillSelNum(int i) {
    // This is a position on the page, not a skill index: position 1 means skill 1 on page 0 and
    // skill 7 on page 1.
    selnum = i;
    UpdatePSkillsView();
    SoundManager::Effect("pi");
}

void PSkillWindowManager::PlusPage() {
    page = PageCycle::Next(page, GetLastPage());
    UpdatePSkillsView();
    SoundManager::Effect("cur");
}

void PSkillWindowManager::MinusPage() {
    page = PageCycle::Prev(page, GetLastPage());
    UpdatePSkillsView();
    SoundManager::Effect("cur");
}

void PSkillWindowManager::UpdatePSkillsView() {
    const PartyMember* member = Member();
    // Takes the place of a missing member's list; the count is then 0 and every panel goes off.
    static const std::vector<std::string> kNone;
    const std::vector<std::string>& skills = member ? member->GetSkills() : kNone;
    const int count = static_cast<int>(skills.size());
    if (text_main) {
        const CharaDef* chara = member ? member->GetCharaDef() : nullptr;
        text_main->text = chara ? chara->GetFullName() : std::string();
        text_main->text += "の発動中スキル\nスキル名タッチでスキル詳細を見る";
    }
    for (int i = 0; i < kPanels; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        const int k = PSkillPaging::SkillAt(count, page, i);
        engine::Image* panel = panel_pskill[n];
        engine::Text* label = text_pskill[n];
        if (panel) {
            panel->SetEnabled(k >= 0);
            panel->color = i == selnum ? kSelected : engine::Color::Clear();
        }
        if (label) {
            label->SetEnabled(k >= 0);
            // An index of -1 must not reach the list, so a switched-off label keeps its old text.
            if (k >= 0) label->text = StatusText::MemoryName(skills[static_cast<std::size_t>(k)]);
        }
    }
    // The selected position may have no skill on a short last page: with 8 skills, position 4 on
    // page 1 would be index 10, so this is -1 and the description goes off. The selection itself
    // stays and applies again on page 0.
    const int shown = PSkillPaging::SkillAt(count, page, selnum);
    if (text_detail) {
        text_detail->SetEnabled(shown >= 0);
        if (shown >= 0) {
            // An id that no memory has gives an empty description, although its panel still shows
            // the id.
            const MemoryDef* memory = GameDataLookup::Current().GetSbd(skills[static_cast<std::size_t>(shown)]);
            text_detail->text = memory ? memory->GetDescription() : std::string();
        }
    }
    if (text_page) text_page->text = PSkillPaging::PageText(page, count);
}

void PSkillWindowManager::SetCloseWindow() { core.state = WindowCore::WAIT; }
