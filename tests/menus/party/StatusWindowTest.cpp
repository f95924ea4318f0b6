// The status, passive-skill and custom-equipment windows on the real hub with its windows, the
// party panels (bound to the hub as the dungeon scene binds them) and the message box over a
// new game at the home base: taking equipment off and its refusals, a member's page reached
// and left as a player would, the battle's limits, the passive-skill pages, and the custom
// view with its return to the status window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../hub/HubWorld.h"
#include "core/data/MemoryDef.h"
#include "core/player/ItemInstance.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerContext.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/Window_info.h"
#include "menus/party/CustomEquipLayout.h"
#include "menus/party/CustomEquipManager.h"
#include "menus/party/PSkillWindowLayout.h"
#include "menus/party/PSkillWindowManager.h"
#include "menus/party/StatusWindowLayout.h"
#include "menus/party/StatusWindowManager.h"

namespace {

using Status = StatusWindowLayout;
using State = StatusWindowManager::StatusWindowState;
using Heard = std::vector<std::string>;

// Adds the party, a player context and panel taps to HubWorld. The context is a member, so it
// lasts as long as the world and is destroyed before the base class's state that it was built
// from.
class StatusWorld : public HubWorld {
public:
    // Each click handler captures i by value, because the loop variable is gone by the time a
    // panel is pressed.
    StatusWorld() : HubWorld({"pi", "spot", "cancel", "cur", "box", "boo"}), p(*state), context(*state) {
        // A panel tap reaches the hub, as in the dungeon scene.
        for (int i = 0; i < 3; ++i)
            WindowSkin::OnClick(hub->svm[static_cast<std::size_t>(i)]->Object(), [this, i] { hub->SetSelCharaNum(i); });
        // Drops whatever was heard during construction, so a test's first comparison starts from
        // nothing.
        services.Heard();
    }

    // An identified piece in equipment slot k of party slot `slot`, its skills rebuilt.
    ItemInstance& Wear(int slot, int k, const char* id, int memorySlots = 0, std::vector<const char*> memories = {}) {
        // The returned reference points at the live equipment slot, so a test can curse the piece
        // or set a memory later, and can see the slot become empty when it is taken off. The list
        // of memories must fit the item's slots.
        PartyMember& member = p.GetCd(slot);
        ItemInstance& item = member.GetEquip()[static_cast<std::size_t>(k)];
        // Starting from a blank item keeps a former curse or memory from carrying over into the
        // new piece.
        item = ItemInstance();
        item.ID = id;
        item.found = true;
        item.memoryMax = memorySlots;
        for (std::size_t i = 0; i < memories.size(); ++i) item.memorySlot[i] = memories[i];
        // Memories grant their skills through this rebuild. Writing memorySlot alone would leave
        // HasSkill() and the maximum HP as they were.
        member.RebuildSkills();
        return item;
    }

    static std::string StatusPath(const std::string& control) { return WindowPath(MenuWindows::kStatus, control); }
    // The boxes' controls are numbered as well, so i must match the index in the control's name.
    static std::string EquipPath(int i, const std::string& control) {
        return StatusPath(Status::EquipBox(i) + "/" + control);
    }
    // The panels hang directly under the canvas and not inside a window, which is why a tap can
    // reach the hub while the status window is open.
    static std::string PanelPath(int i) { return "Canvas/" + PartyPanels::PanelName(i); }
    // A closed box gives an empty string, so text left from an earlier message is not mistaken for
    // a current one.
    std::string Message() const { return wim->IsOpen() && wim->text ? wim->text->text : std::string(); }
    // A button counts as shown by its image being enabled, not by its object being active.
    static bool Shows(const Bt_default* button) { return button->image->IsEnabled(); }

    StatusWindowManager& status() { return *hub->stwm; }
    PSkillWindowManager& pskill() { return *hub->pswm; }
    CustomEquipManager& custom() { return *hub->cem; }
    // A control without text gives false, where dereferencing the empty optional would be
    // undefined.
    static bool StartsWith(const std::optional<std::string>& text, const std::string& start) {
        return text && text->rfind(start, 0) == 0;
    }
    PlayerState& p;
    // Equipment changes ask the current player context whether the party is at home.
    PlayerContext::Scoped context;
};

TEST(StatusWindow, TakingOffIsRefusedForACursedPieceAndIntoAFullBagAndOtherwiseHealsAtHome) {
    struct Case {
        const char* name;
        bool cursed, fullBag;
        const char* message;
        Heard heard;
    };
    const Case cases[] = {
        {"cursed", true, false, "（呪）鉄の剣は\n呪われているので外せなかった。", {"boo"}},
        {"bag full", false, true, "持ち物がいっぱいで\n鉄の剣を外せなかった。", {"boo"}},
        {"taken off", false, false, "べっけるは\n鉄の剣を外した。", {"box"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatusWorld w;
        ItemInstance& sword = w.Wear(1, 0, "tetsunoken", 1, {"atkp3"});
        // Set through the reference after Wear(), so the cursed case differs from the last one in
        // this flag alone.
        sword.Cursed = c.cursed;
        if (c.fullBag)
            for (int i = 0; i < w.p.GetMax_bag(); ++i) w.p.GetBag()[static_cast<std::size_t>(i)].ID = "cookie";
        PartyMember& member = w.p.GetCd(1);
        // 1 HP is low enough for the healing to be visible, yet above 0, where the release button
        // would be hidden.
        member.SetHp(1);
        // The window reads the selected slot while opening, so this must come first.
        w.hub->SelCharaNum = 1;
        w.hub->Open_StatusWindow();
        w.Heard();

        // The button is offered for a cursed piece and with a full bag too. The refusal comes at
        // the press, as a message.
        ASSERT_TRUE(w.driver.Press(StatusWorld::EquipPath(0, Status::ReleaseButton(0))));
        EXPECT_EQ(w.Message(), c.message);
        EXPECT_EQ(w.Heard(), c.heard);
        // Refused or not, the window closes with the message.
        EXPECT_EQ(w.hub->state, MenuWindowKind::NONE);
        EXPECT_EQ(w.hub->notif, MenuNotice::CLOSE);
        EXPECT_EQ(w.status().GetState(), State::HIDE);
        EXPECT_EQ(w.Lit(), std::vector<bool>(3, false));
        const bool done = !c.cursed && !c.fullBag;
        // sword still refers to the equipment slot, so it reads as empty once the piece has moved
        // to the bag.
        EXPECT_EQ(sword.IsEmpty(), done);
        // The memory's skill must go with the piece, which needs the member's skills to be rebuilt
        // when it is taken off.
        EXPECT_EQ(member.HasSkill("atkp3"), !done);
        const ItemInstance& first = w.p.GetBag()[0];
        if (done) {
            EXPECT_EQ(first.GetId(), "tetsunoken");
            // The memories travel with the item, and it lands in the bag and not in the warehouse.
            EXPECT_EQ(first.GetMemorySlots()[0], "atkp3");
            EXPECT_TRUE(w.p.GetWareHouse()[0].IsEmpty());
            // Unequip heals at the home base, and the member's panel shows it.
            EXPECT_EQ(member.GetHp(), member.GetMaxHp());
            EXPECT_EQ(w.hub->svm[1]->text_hp->text,
                      std::to_string(member.GetMaxHp()) + "/" + std::to_string(member.GetMaxHp()));
        } else {
            // A refusal must not heal, even though the party is at home.
            EXPECT_EQ(member.GetHp(), 1);
            EXPECT_EQ(first.GetId(), c.fullBag ? "cookie" : "");
        }
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(w.problems.empty()) << w.problems.front();
    }
}

TEST(StatusWindow, AMembersPageFromTheFirstOccupiedSlotToTheItemWindowSettingAMemory) {
    StatusWorld w;
    // Emptying slot 0 and then selecting it makes the window look for another member on opening.
    w.p.GetCd(0).SetCnum(-1);
    ItemInstance& sword = w.Wear(2, 0, "tetsunoken", 2, {"atkp3"});
    w.Wear(1, 2, "tairyokugohu");
    w.hub->SelCharaNum = 0;
    w.hub->Open_StatusWindow();

    // Slot 0 holds nobody: the first occupied slot is shown and written back.
    EXPECT_EQ(w.hub->SelCharaNum, 1);
    // The window's own number and the hub's must agree, since the panel highlight and the later
    // windows go by the selected member.
    EXPECT_EQ(w.status().selcnum, 1);
    EXPECT_TRUE(StatusWorld::StartsWith(w.driver.TextOf(StatusWorld::StatusPath(Status::kBase)), "ドルンべっける\n"));
    EXPECT_TRUE(w.driver.IsActive(StatusWorld::StatusPath(Status::kInfo)));
    EXPECT_EQ(w.Lit(), (std::vector<bool>{false, true, false}));
    // べっける wears only an amulet.
    EXPECT_EQ(*w.driver.TextOf(StatusWorld::EquipPath(0, Status::EquipText(0))), "装備無し");
    EXPECT_FALSE(StatusWorld::Shows(w.status().bt_eqdetail[0]));
    EXPECT_FALSE(StatusWorld::Shows(w.status().bt_eqcustom[0]));
    // The amulet has no memory slots, but it can still be taken off.
    EXPECT_TRUE(StatusWorld::Shows(w.status().bt_eqrelease[2]));
    w.Heard();

    // Another member's panel tapped: that member is shown.
    ASSERT_TRUE(w.driver.Press(StatusWorld::PanelPath(2)));
    EXPECT_EQ(w.Heard(), Heard{"cur"});
    EXPECT_EQ(w.hub->SelCharaNum, 2);
    EXPECT_TRUE(StatusWorld::StartsWith(w.driver.TextOf(StatusWorld::StatusPath(Status::kBase)), "剛鬼ゼルブラ\n"));
    EXPECT_TRUE(StatusWorld::StartsWith(w.driver.TextOf(StatusWorld::EquipPath(0, Status::EquipText(0))), "鉄の剣\n"));
    // The highlight moves with the selection, so the slot shown before goes dark.
    EXPECT_EQ(w.Lit(), (std::vector<bool>{false, false, true}));

    // The detail box over the window, closed by its back button.
    ASSERT_TRUE(w.driver.Press(StatusWorld::EquipPath(0, Status::DetailButton(0))));
    EXPECT_EQ(w.Heard(), Heard{"pi"});
    // The sword has two memory slots with one filled, and the detail lists just the filled one.
    EXPECT_EQ(*w.driver.TextOf(StatusWorld::StatusPath(std::string(Status::kDetailBox) + "/" + Status::kDetailText)),
              "鉄の剣\n【セットスキル】\n攻撃力＋3\n");
    ASSERT_TRUE(w.driver.Press(StatusWorld::StatusPath(std::string(Status::kDetailBox) + "/" + Status::kDetailClose)));
    EXPECT_FALSE(w.driver.IsActive(StatusWorld::StatusPath(Status::kDetailBox)));

    // The passive skills and back.
    ASSERT_TRUE(w.driver.Press(StatusWorld::StatusPath(Status::kPSkill)));
    EXPECT_EQ(w.hub->state, MenuWindowKind::PSKILL);
    // The status window hides while the passive skills are shown and returns to its main state
    // when they close, with the same member selected.
    EXPECT_EQ(w.status().GetState(), State::HIDE);
    EXPECT_EQ(w.pskill().text_main->text, "剛鬼ゼルブラの発動中スキル\nスキル名タッチでスキル詳細を見る");
    // This skill comes from the memory in the sword, so the list reflects worn equipment.
    EXPECT_EQ(w.pskill().text_pskill[0]->text, "攻撃力＋3");
    ASSERT_TRUE(w.driver.Press(StatusWorld::WindowPath(MenuWindows::kPSkill, PSkillWindowLayout::kClose)));
    EXPECT_EQ(w.hub->state, MenuWindowKind::STATUS);
    EXPECT_EQ(w.status().GetState(), State::MAIN);
    EXPECT_EQ(w.hub->SelCharaNum, 2);
    w.Heard();

    // Customising the weapon, then a slot touched: the item window sets a memory into it.
    ASSERT_TRUE(w.driver.Press(StatusWorld::EquipPath(0, Status::CustomButton(0))));
    EXPECT_EQ(w.Heard(), Heard{"box"});
    EXPECT_EQ(w.hub->state, MenuWindowKind::CUSTOMEQUIP);
    EXPECT_TRUE(w.hub->comingStatus);
    // The pointer is to the worn sword itself, not a copy, so a memory set later ends up in the
    // member's equipment.
    EXPECT_EQ(w.custom().eitem, &sword);
    EXPECT_EQ(w.custom().text_main->text, "鉄の剣 のカスタム");
    EXPECT_EQ(w.Lit(), std::vector<bool>(3, false));
    ASSERT_TRUE(w.driver.Press(StatusWorld::WindowPath(MenuWindows::kCustomEquip, CustomEquipLayout::Slot(1))));
    EXPECT_EQ(w.Heard(), Heard{"pi"});
    EXPECT_EQ(w.hub->state, MenuWindowKind::ITEM);
    EXPECT_EQ(w.hub->iwtype, ItemWindowMode::SET_MEMORY);
    // The item and slot number pass to the hub, because the custom window clears its own pointer
    // as it hides. The item window needs both to know where the memory goes.
    EXPECT_EQ(w.hub->CustomEquipKeep, &sword);
    EXPECT_EQ(w.hub->CustomSlotNumKeep, 1);
    EXPECT_EQ(w.custom().GetState(), CustomEquipManager::CustomEquipWindowState::HIDE);
    EXPECT_EQ(w.custom().eitem, nullptr);
    EXPECT_EQ(HubWorld::Position(w.hub->iwm->core), WindowCore::kShown);
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

TEST(StatusWindow, InBattleTheActingMemberStaysAndNothingIsTakenOffOrCustomised) {
    StatusWorld w;
    w.Wear(0, 0, "tetsunoken", 1);
    w.Wear(1, 0, "tetsunoken", 1);
    // Set before opening, since the buttons and the info line are chosen for the battle state
    // found then.
    w.p.SetOnBattle(true);
    w.hub->SelCharaNum = 0;
    w.hub->Open_StatusWindow();
    EXPECT_FALSE(w.driver.IsActive(StatusWorld::StatusPath(Status::kInfo)));
    EXPECT_TRUE(StatusWorld::Shows(w.status().bt_eqdetail[0]));
    EXPECT_FALSE(StatusWorld::Shows(w.status().bt_eqrelease[0]));
    EXPECT_FALSE(StatusWorld::Shows(w.status().bt_eqcustom[0]));
    // The button is hidden, so the action is called directly: it must refuse by itself and leave
    // the status window open.
    w.status().ActCustom(0);
    EXPECT_EQ(w.hub->state, MenuWindowKind::STATUS);
    w.Heard();
    // The press itself succeeds. The tap is then ignored, with no change of member and nothing
    // heard.
    ASSERT_TRUE(w.driver.Press(StatusWorld::PanelPath(1)));
    EXPECT_EQ(w.hub->SelCharaNum, 0);
    EXPECT_EQ(w.status().selcnum, 0);
    EXPECT_EQ(w.Heard(), Heard{});

    // Out of battle, a member at 0 HP may look but neither take off nor customise.
    w.hub->Close_StatusWindow();
    w.p.SetOnBattle(false);
    w.p.GetCd(1).SetHp(0);
    w.hub->SelCharaNum = 1;
    w.hub->Open_StatusWindow();
    EXPECT_TRUE(StatusWorld::Shows(w.status().bt_eqdetail[0]));
    EXPECT_FALSE(StatusWorld::Shows(w.status().bt_eqrelease[0]));
    EXPECT_FALSE(StatusWorld::Shows(w.status().bt_eqcustom[0]));
    // Again called past the hidden button. The sword must stay on and no message may close the
    // window.
    w.status().ReleaseEquip(0);
    EXPECT_FALSE(w.p.GetCd(1).GetEquip()[0].IsEmpty());
    EXPECT_EQ(w.hub->state, MenuWindowKind::STATUS);
}

TEST(PSkillWindow, SixSkillsAPageWrappingBothWaysWithTheSelectedPositionKept) {
    const char* const ids[] = {"hpp1", "hpp2", "hpp3", "hpp4", "hpp5", "hpp6", "hpp7", "hpp8"};
    // touch is a position on the page, while detail is an index into the whole skill list. They
    // are linked by detail = touch + 6 * page, with pages counted from 0.
    struct Case {
        int count;
        int touch;          // the panel touched on the first page, -1 none
        const char* pages;  // '+' next, '-' back
        const char* pageText;
        int panelsShown;
        int detail;  // the skill whose description shows, -1 none
    };
    // With 7 skills, position 0 on the second page is skill 0 + 6 = 6. With 8, position 1 gives 7,
    // but position 4 would be 10, past the end, so no description shows. No skills still count as
    // one page.
    const Case cases[] = {
        {0, -1, "", "1/1", 0, -1}, {0, -1, "+", "1/1", 0, -1},
        {6, 5, "", "1/1", 6, 5},   {6, 2, "+", "1/1", 6, 2},  // one page: next wraps to itself
        {7, 0, "+", "2/2", 1, 6},  {8, -1, "", "1/2", 6, -1},
        {8, 1, "+", "2/2", 2, 7},   // the eighth skill, at position 1 of page 2
        {8, 4, "+", "2/2", 2, -1},  // position 4 shows nothing on page 2
        {8, 4, "++", "1/2", 6, 4},  // past the last page to the first
        {8, 1, "-", "2/2", 2, 7},   // back from the first page to the last
        {8, 4, "+-", "1/2", 6, 4},
    };
    // One world serves all the cases, so opening the window has to reset both page and selection:
    // the 7-skill case ends on page 2, and the next one expects page 1.
    StatusWorld w;
    PSkillWindowManager& window = w.pskill();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " skills, panel " << c.touch << ", \"" << c.pages << "\"");
        std::vector<std::string>& skills = w.p.GetCd(0).GetSkills();
        // Replaces the list directly, without a rebuild that would derive it from equipment again.
        // A count of 0 leaves it empty.
        skills.assign(ids, ids + c.count);
        w.hub->SelCharaNum = 0;
        w.hub->Open_StatusWindow();
        w.hub->Open_PSkillWindow();
        EXPECT_EQ(window.selnum, -1);
        if (c.touch >= 0) {
            ASSERT_TRUE(w.driver.Press(StatusWorld::WindowPath(MenuWindows::kPSkill, PSkillWindowLayout::kList,
                                                               PSkillWindowLayout::Panel(c.touch))));
        }
        w.Heard();
        for (const char* step = c.pages; *step; ++step) {
            ASSERT_TRUE(w.driver.Press(StatusWorld::WindowPath(
                MenuWindows::kPSkill, *step == '+' ? PSkillWindowLayout::kPageNext : PSkillWindowLayout::kPagePrev)));
            // The cue comes even when the turn wraps a single page onto itself.
            EXPECT_EQ(w.Heard(), Heard{"cur"});
        }
        EXPECT_EQ(window.text_page->text, c.pageText);
        // Turning pages leaves the selected position alone, even where it has no skill, so going
        // back shows the same description again.
        EXPECT_EQ(window.selnum, c.touch);
        int shown = 0;
        for (int i = 0; i < PSkillWindowManager::kPanels; ++i) {
            const engine::Image* panel = window.panel_pskill[static_cast<std::size_t>(i)];
            const engine::Text* label = window.text_pskill[static_cast<std::size_t>(i)];
            EXPECT_EQ(panel->IsEnabled(), label->IsEnabled()) << i;
            // Hidden panels are skipped before the lookup, because their index may lie past the
            // end of the skill list.
            if (!panel->IsEnabled()) continue;
            ++shown;
            // Panel 1 on the second page is skill 1 + 1 * 6 = 7.
            EXPECT_EQ(label->text, w.data.GetSbd(skills[static_cast<std::size_t>(i + window.page * 6)])->GetName())
                << i;
            EXPECT_EQ(panel->color, i == c.touch ? PSkillWindowManager::kSelected : engine::Color::Clear()) << i;
        }
        EXPECT_EQ(shown, c.panelsShown);
        EXPECT_EQ(window.text_detail->IsEnabled(), c.detail >= 0);
        if (c.detail >= 0) {
            EXPECT_EQ(window.text_detail->text,
                      w.data.GetSbd(skills[static_cast<std::size_t>(c.detail)])->GetDescription());
        }
        // Closed in the reverse order of opening: the passive skills return to the status window,
        // which is then closed for the next case.
        w.hub->Close_PSkillWindow();
        w.hub->Close_StatusWindow();
    }
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

TEST(CustomEquipWindow, SlotsShownByTheItemAndTheReturnToTheStatusRebuildsAndHealsOnlyAtHome) {
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "at home" : "on a floor");
        StatusWorld w;
        // Moves the party off the home base before any window opens. This is the sole difference
        // between the two runs and decides whether closing the custom view heals.
        if (!home) w.p.GetDataPD().SetNowFloor(3);
        w.Wear(0, 2, "tairyokugohu");  // no memory slots
        ItemInstance& sword = w.Wear(0, 0, "tetsunoken", 3, {"", "atkp3"});
        PartyMember& member = w.p.GetCd(0);
        w.hub->SelCharaNum = 0;
        w.hub->Open_StatusWindow();

        // An item without memory slots shows none.
        w.status().ActCustom(2);
        for (int i = 0; i < CustomEquipManager::kSlots; ++i)
            EXPECT_FALSE(
                w.driver.IsActive(StatusWorld::WindowPath(MenuWindows::kCustomEquip, CustomEquipLayout::Slot(i))))
                << i;
        // Returns to the status window, from which the next piece can be customised.
        w.hub->Close_CustomEquipWindow();

        // The weapon: three slots, the empty ones in magenta.
        w.status().ActCustom(0);
        for (int i = 0; i < CustomEquipManager::kSlots; ++i)
            EXPECT_EQ(w.driver.IsActive(StatusWorld::WindowPath(MenuWindows::kCustomEquip, CustomEquipLayout::Slot(i))),
                      i < 3)
                << i;
        const auto& labels = w.custom().text_slots;
        EXPECT_EQ(labels[0]->text, "【空きスロット】");
        EXPECT_EQ(labels[0]->color, (engine::Color{1.0f, 0.0f, 1.0f, 1.0f}));
        EXPECT_EQ(labels[1]->text, "攻撃力＋3");
        EXPECT_EQ(labels[1]->color, engine::Color::White());

        // A memory set while customising (as the item window does) counts once the window closes.
        sword.memorySlot[0] = "hpp5";
        // Taken after the memory was written but before any rebuild, so this maximum doesn't
        // include its 5 HP yet.
        const int before = member.GetMaxHp();
        // 1 HP shows the difference between the runs: at home the close fills it to the new
        // maximum, on a floor it stays 1.
        member.SetHp(1);
        w.Heard();
        ASSERT_TRUE(w.driver.Press(StatusWorld::WindowPath(MenuWindows::kCustomEquip, CustomEquipLayout::kClose)));
        EXPECT_EQ(w.Heard(), Heard{"cancel"});
        EXPECT_EQ(w.hub->state, MenuWindowKind::STATUS);
        EXPECT_EQ(w.status().GetState(), State::MAIN);
        EXPECT_TRUE(member.HasSkill("hpp5"));
        // The memory takes effect here because closing the window rebuilds the member's skills.
        EXPECT_EQ(member.GetMaxHp(), before + 5);
        EXPECT_EQ(member.GetHp(), home ? member.GetMaxHp() : 1);
        const std::string hp = "HP " + std::to_string(member.GetHp()) + "/" + std::to_string(member.GetMaxHp());
        // The page must be redrawn after the rebuild and healing, or it would still show the
        // values from when it was opened.
        EXPECT_NE(w.status().text_base->text.find(hp), std::string::npos) << w.status().text_base->text;
        // The new memory and the one set at the start fill two of the three slots.
        EXPECT_NE(w.status().text_equip[0]->text.find("スロット 2/3"), std::string::npos);
        EXPECT_EQ(w.Lit(), (std::vector<bool>{true, false, false}));
        EXPECT_TRUE(w.problems.empty()) << w.problems.front();
    }
}

}  // namespace
