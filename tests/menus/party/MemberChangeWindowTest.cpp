// The member change window on the real hub with the party panels over a new game at the home
// base, pressed as a player would: the main sheet's controls for the picked slot, a join, the
// release with the curse rule, the roster's paging and its page kept across a reopen, and the
// way back from a character's unique skills.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../hub/HubWorld.h"
#include "core/data/CharaDef.h"
#include "core/player/AilmentKind.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/party/MemberChangeLayout.h"
#include "menus/party/MemberChangeWindowManager.h"
#include "menus/party/USkillWindowManager.h"

namespace {

using L = MemberChangeLayout;
using State = MemberChangeWindowManager::MemberChangeState;
using Heard = std::vector<std::string>;
using Lit = std::vector<bool>;

// Adds paths, presses and equipment helpers for the member change window to HubWorld. Each test
// builds its own world, so a picked slot, a roster page or a cue name from one case can't leak
// into the next.
class MemberWorld : public HubWorld {
public:
    // The base class is constructed before mc, so hub already exists when the reference is bound.
    // HubWorld's constructor must have set mcwm by then.
    MemberWorld() : HubWorld({"pi", "spot", "cancel", "cur", "boo", "miss", "achieve"}), mc(*hub->mcwm) {}

    static std::string Path(const char* sheet, const std::string& control) {
        return WindowPath(MenuWindows::kMemberChange, sheet, control);
    }
    // A row's controls lie one level deeper than the sheet's own, beneath the row object. Their
    // names carry the row index too, so k has to match the index given to RowText, RowSkill or
    // RowJoin.
    static std::string RowPath(int k, const std::string& control) {
        return WindowPath(MenuWindows::kMemberChange, L::kSheetSelect, L::Row(k), control);
    }
    bool PressMain(const char* control) { return driver.Press(Path(L::kSheetMain, control)); }
    bool PressRoster(const char* control) { return driver.Press(Path(L::kSheetSelect, control)); }
    bool PressRow(int k, const std::string& control) { return driver.Press(RowPath(k, control)); }

    std::string PageLine() const { return mc.text_mcs_info->text; }
    // An identified copy of that equipment, cursed or not, worn in slot k of the member.
    void Wear(int member, int k, const char* id, bool cursed) {
        // Builds a fresh item and overwrites the slot, so whatever was worn there is dropped. k
        // indexes the equipment array directly and must be 0 to 2.
        ItemInstance item;
        item.Init(id, 0);
        item.SetIdentified(true);
        item.SetCursed(cursed);
        state->GetCd(member).GetEquip()[static_cast<std::size_t>(k)] = item;
    }
    void Curse(int member, bool cursed) {
        // Empty slots are skipped, so a member wearing nothing ends up without any cursed piece.
        for (ItemInstance& item : state->GetCd(member).GetEquip())
            if (!item.IsEmpty()) item.SetCursed(cursed);
    }
    // Returns copies of the IDs, so a result taken before a join or release can be compared with
    // one taken after it.
    std::array<std::string, 3> EquipIds(int member) {
        std::array<std::string, 3> ids;
        for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = state->GetCd(member).GetEquip()[k].ID;
        return ids;
    }
    // The panel's shake asked for, or (a frame later) playing.
    bool Shaken(int slot) const {
        const engine::Animator& a = *hub->svm[static_cast<std::size_t>(slot)]->animator;
        return a.IsTriggerSet(StatusVisualManager::kTriggerDmg) || a.CurrentState() == StatusVisualManager::kTriggerDmg;
    }

    MemberChangeWindowManager& mc;
};

}  // namespace

TEST(MemberChangeWindow, TheMainSheetsControlsFollowThePickedSlotAndTheRowsFollowSuit) {
    // party gives the character number in each slot, with -1 for an empty one. A touch of -1 picks
    // nothing, and a null rowCaption ends the case before the roster is opened.
    struct Case {
        const char* name;
        std::array<int, 3> party;
        int touch;
        bool change;
        const char* caption;
        bool release;
        Lit lit;
        const char* rowCaption;
    };
    // Release needs a second member to stay behind, so {0, -1, -1} offers the change but not the
    // release. An empty slot offers only the change, under its joining caption.
    const Case cases[] = {
        {"nothing picked", {0, 1, 2}, -1, false, "交代する", false, {false, false, false}, nullptr},
        {"a member of three", {0, 1, 2}, 1, true, "交代する", true, {false, true, false}, "交代する"},
        {"the only member", {0, -1, -1}, 0, true, "交代する", false, {true, false, false}, "交代する"},
        {"an empty slot", {0, 1, -1}, 2, true, "加入させる", false, {false, false, true}, "加入"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemberWorld w;
        for (int i = 0; i < 3; ++i) w.state->GetCd(i).SetCnum(c.party[static_cast<std::size_t>(i)]);
        w.hub->Open_MemberChange();
        // Heard() hands over the names collected so far and starts afresh. Calling it here drops
        // what opening the window produced, so the next comparison sees the touch alone.
        w.Heard();
        if (c.touch >= 0) {
            w.hub->SetSelCharaNum(c.touch);
            EXPECT_EQ(w.Heard(), Heard{"cur"});
        }
        EXPECT_EQ(w.mc.selNum, c.touch);
        EXPECT_EQ(MemberWorld::Enabled(w.mc.bt_main_change), c.change);
        EXPECT_EQ(w.mc.bt_main_change->caption->text, c.caption);
        EXPECT_EQ(MemberWorld::Enabled(w.mc.bt_main_release), c.release);
        EXPECT_TRUE(MemberWorld::Enabled(w.mc.bt_main_cancel));
        EXPECT_EQ(w.Lit(), c.lit);
        if (!c.rowCaption) continue;

        ASSERT_TRUE(w.PressMain(L::kChange));
        EXPECT_EQ(w.mc.GetState(), State::SELECT);
        // The two sheets trade places by position, one parked while the other is shown, so the
        // positions tell which one the player sees.
        EXPECT_EQ(w.mc.sheet_main->LocalPosition(), WindowCore::kParked);
        EXPECT_EQ(w.mc.sheet_select->LocalPosition(), WindowCore::kShown);
        EXPECT_EQ(w.Heard(), Heard{"pi"});
        // Page 1 lists characters 0 to 2: one already in the party cannot join again.
        for (int k = 0; k < 3; ++k) {
            // An empty slot's -1 never equals a row number. With {0, -1, -1}, row 0 is disabled
            // and rows 1 and 2 can join.
            const bool inParty = k == c.party[0] || k == c.party[1] || k == c.party[2];
            EXPECT_EQ(MemberWorld::Enabled(w.mc.bt_release[static_cast<std::size_t>(k)]), !inParty) << k;
            EXPECT_EQ(w.mc.bt_release[static_cast<std::size_t>(k)]->caption->text, c.rowCaption) << k;
        }
        // Panel touches wait until the main sheet is back.
        w.hub->SetSelCharaNum((c.touch + 1) % 3);
        // The slot just asked for differs from the picked one, for example (2 + 1) % 3 = 0 after
        // touch 2, so an unchanged selNum shows that the touch was ignored.
        EXPECT_EQ(w.mc.selNum, c.touch);
        EXPECT_EQ(w.Heard(), Heard{});
    }
}

TEST(MemberChangeWindow, AJoinRestoresTheSlotInTheEquipmentItHeld) {
    MemberWorld w;
    PartyMember& slot = w.state->GetCd(1);
    w.Wear(1, 2, "haganenoken", false);
    // Damage, an ailment, a spent skill point and a guard each leave a trace on the slot that the
    // join has to clear.
    slot.Damage(7);
    slot.ailments.TryInflict(AilmentKind::POISON, 100);
    slot.UseSkillPoint(0, 1);
    slot.SetGuarding(true);
    const std::array<std::string, 3> worn = w.EquipIds(1);
    // Confirms that the sword really is worn. Without this, the later comparison could pass on a
    // slot that held nothing.
    ASSERT_EQ(worn[2], "haganenoken");

    w.hub->Open_MemberChange();
    w.hub->SetSelCharaNum(1);
    ASSERT_TRUE(w.PressMain(L::kChange));
    ASSERT_TRUE(w.PressRoster(L::kPageNext));  // characters 3 to 5
    w.Heard();
    ASSERT_TRUE(w.PressRow(0, L::RowJoin(0)));

    // Three characters to a page, so row 0 of the second page is character 1 * 3 + 0 = 3.
    EXPECT_EQ(slot.GetCnum(), 3);
    EXPECT_EQ(slot.GetHp(), slot.GetMaxHp());
    EXPECT_FALSE(slot.ailments.Has(AilmentKind::POISON));
    EXPECT_FALSE(slot.IsGuarding());
    // Read after the join, so the skill points are measured against the newcomer's maxima and not
    // those of the character who left.
    const CharaDef& joined = *slot.GetCharaDef();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(slot.GetSkillPoints()[static_cast<std::size_t>(k)],
                  joined.GetSkills()[static_cast<std::size_t>(k)].maxPoints) << k;
    EXPECT_EQ(w.EquipIds(1), worn);
    // The panel shows the newcomer at full strength, saying its line.
    StatusVisualManager& panel = *w.hub->svm[1];
    EXPECT_EQ(panel.text_hp->text, std::to_string(slot.GetMaxHp()) + "/" + std::to_string(slot.GetMaxHp()));
    EXPECT_FALSE(panel.text_talk->text.empty());
    // Back on the main sheet, the slot still picked.
    EXPECT_EQ(w.mc.GetState(), State::MAIN);
    EXPECT_EQ(w.mc.sheet_main->LocalPosition(), WindowCore::kShown);
    EXPECT_EQ(w.mc.sheet_select->LocalPosition(), WindowCore::kParked);
    EXPECT_EQ(w.Lit(), (Lit{false, true, false}));
    // The order counts: leaving the roster gives "cancel", the same name its back button gives,
    // and the join's own "achieve" follows.
    EXPECT_EQ(w.Heard(), (Heard{"cancel", "achieve"}));
}

TEST(MemberChangeWindow, ReleaseKeepsOneMemberAndACurseHoldsOnlyTheActive) {
    MemberWorld w;
    // Slots 1 and 2 wear the same cursed sword. Slot 1 is then put at 0 HP and marked down, so its
    // condition is what separates the two outcomes below.
    w.Wear(2, 0, "haganenoken", true);
    w.Wear(1, 1, "haganenoken", true);
    w.state->GetCd(1).SetHp(0);
    w.state->GetCd(1).SetDown(true);
    w.hub->Open_MemberChange();
    w.Heard();

    // An active member in cursed equipment cannot be picked: the panel shakes, the member
    // refuses, "boo".
    ASSERT_TRUE(w.hub->svm[2]->text_talk->text.empty());
    // The talk line was empty just before this call, so any text found afterwards comes from the
    // refusal.
    w.hub->SetSelCharaNum(2);
    EXPECT_TRUE(w.Shaken(2));
    EXPECT_FALSE(w.hub->svm[2]->text_talk->text.empty());
    EXPECT_EQ(w.mc.selNum, -1);
    EXPECT_FALSE(MemberWorld::Enabled(w.mc.bt_main_change));
    EXPECT_EQ(w.Heard(), Heard{"boo"});

    // A down one can, and is released; its equipment stays in the slot.
    const std::array<std::string, 3> worn = w.EquipIds(1);
    w.hub->SetSelCharaNum(1);
    EXPECT_EQ(w.Heard(), Heard{"cur"});
    ASSERT_TRUE(w.PressMain(L::kRelease));
    EXPECT_EQ(w.state->GetCd(1).GetCnum(), -1);
    EXPECT_EQ(w.EquipIds(1), worn);
    EXPECT_FALSE(w.hub->svm[1]->text_hp->IsEnabled());
    // A release also drops the pick, which disables the button until another slot is chosen.
    EXPECT_EQ(w.mc.selNum, -1);
    EXPECT_EQ(w.Lit(), (Lit{false, false, false}));
    EXPECT_FALSE(MemberWorld::Enabled(w.mc.bt_main_release));
    EXPECT_EQ(w.Heard(), Heard{"miss"});

    // Picked, then cursed before the release: refused, nothing changes.
    w.hub->SetSelCharaNum(0);
    w.Heard();
    // Curse() marks just the pieces already worn, so the cursed sword put on next guarantees one
    // even if the member wore nothing.
    w.Curse(0, true);
    w.Wear(0, 2, "haganenoken", true);
    // The button was enabled when the slot was picked and still is, so the curse has to be checked
    // again at the press.
    ASSERT_TRUE(w.PressMain(L::kRelease));
    EXPECT_TRUE(w.Shaken(0));
    EXPECT_EQ(w.state->GetCd(0).GetCnum(), 0);
    // The refused release clears the pick as well, so the slot must be picked again before the
    // next attempt.
    EXPECT_EQ(w.mc.selNum, -1);
    EXPECT_EQ(w.Heard(), Heard{"boo"});

    // Of two members one can go; the last one stays.
    w.Curse(0, false);
    w.hub->SetSelCharaNum(0);
    // Slot 1 was emptied earlier, which leaves members 0 and 2. That is enough for one to go.
    EXPECT_TRUE(MemberWorld::Enabled(w.mc.bt_main_release));
    ASSERT_TRUE(w.PressMain(L::kRelease));
    EXPECT_EQ(w.state->GetCd(0).GetCnum(), -1);
    // Slot 2 has worn a cursed sword since the start and could not be picked without lifting the
    // curse.
    w.Curse(2, false);
    w.hub->SetSelCharaNum(2);
    EXPECT_EQ(w.mc.selNum, 2);
    EXPECT_TRUE(MemberWorld::Enabled(w.mc.bt_main_change));
    EXPECT_FALSE(MemberWorld::Enabled(w.mc.bt_main_release));
    // The button is disabled, so the action is called directly: it must refuse to empty the party
    // by itself.
    w.mc.ActRelease();
    EXPECT_EQ(w.state->GetCd(2).GetCnum(), 2);
}

TEST(MemberChangeWindow, PagesWrapAndThePageOutlivesTheWindow) {
    MemberWorld w;
    w.hub->Open_MemberChange();
    w.hub->SetSelCharaNum(0);
    ASSERT_TRUE(w.PressMain(L::kChange));
    // Three rows on each of three pages and one on the fourth make ten characters. The line counts
    // pages from 1.
    EXPECT_EQ(w.PageLine(), "ページ：1/4");
    // Page 3 holds the three locked characters of a new game: neither viewed nor joined.
    ASSERT_TRUE(w.PressRoster(L::kPageNext));
    ASSERT_TRUE(w.PressRoster(L::kPageNext));
    for (std::size_t k = 0; k < 3; ++k) {
        // rfind with position 0 can match only at the start of the text, so a result of 0 means
        // that the text begins with this prefix.
        EXPECT_EQ(w.mc.text_cdetail[k]->text.rfind("【？？？】\n", 0), 0u) << k;
        EXPECT_FALSE(MemberWorld::Enabled(w.mc.bt_skill[k])) << k;
        EXPECT_FALSE(MemberWorld::Enabled(w.mc.bt_release[k])) << k;
    }
    // The last page has one row.
    w.Heard();
    ASSERT_TRUE(w.PressRoster(L::kPageNext));
    EXPECT_EQ(w.PageLine(), "ページ：4/4");
    EXPECT_TRUE(w.driver.IsActive(MemberWorld::RowPath(0, L::RowText(0))));
    EXPECT_FALSE(w.driver.IsActive(MemberWorld::Path(L::kSheetSelect, L::Row(1))));
    EXPECT_FALSE(w.driver.IsActive(MemberWorld::Path(L::kSheetSelect, L::Row(2))));
    ASSERT_TRUE(w.PressRoster(L::kPageNext));
    EXPECT_EQ(w.PageLine(), "ページ：1/4");
    // The one-row page switched rows 1 and 2 off, so returning to a full page has to switch them
    // on again.
    EXPECT_TRUE(w.driver.IsActive(MemberWorld::Path(L::kSheetSelect, L::Row(2))));
    ASSERT_TRUE(w.PressRoster(L::kPagePrev));
    EXPECT_EQ(w.PageLine(), "ページ：4/4");
    EXPECT_EQ(w.Heard(), (Heard{"cur", "cur", "cur"}));

    ASSERT_TRUE(w.PressRoster(L::kSelectCancel));
    EXPECT_EQ(w.mc.GetState(), State::MAIN);
    EXPECT_EQ(w.Heard(), Heard{"cancel"});
    ASSERT_TRUE(w.PressMain(L::kCancel));
    EXPECT_EQ(w.hub->state, MenuWindowKind::NONE);
    // The hub's state changes at once, but the window's core goes off only after its hidden frames
    // have run. The two extra frames leave a margin.
    w.driver.RunFrames(WindowCore::kHiddenFrames + 2);
    EXPECT_FALSE(HubWorld::IsOn(w.mc.core));

    // The same window object is opened again: the pick and the sheet positions start over, while
    // the page is kept.
    w.hub->Open_MemberChange();
    EXPECT_EQ(w.mc.selNum, -1);
    EXPECT_EQ(w.mc.sheet_main->LocalPosition(), WindowCore::kShown);
    EXPECT_EQ(w.mc.sheet_select->LocalPosition(), WindowCore::kParked);
    w.hub->SetSelCharaNum(0);
    ASSERT_TRUE(w.PressMain(L::kChange));
    EXPECT_EQ(w.PageLine(), "ページ：4/4");
}

TEST(MemberChangeWindow, BackFromACharactersSkillsToTheRosterWithTheSlotStillLit) {
    MemberWorld w;
    w.hub->Open_MemberChange();
    w.hub->SetSelCharaNum(1);
    ASSERT_TRUE(w.PressMain(L::kChange));
    w.Heard();

    ASSERT_TRUE(w.PressRow(0, L::RowSkill(0)));
    EXPECT_EQ(w.hub->state, MenuWindowKind::USKILL);
    EXPECT_TRUE(w.hub->uswm->comeMemberChange);
    // The window waits instead of closing. Its whole core is parked and the panels go dark, but
    // the picked slot must survive for the return.
    EXPECT_EQ(w.mc.GetState(), State::WAIT);
    EXPECT_EQ(HubWorld::Position(w.mc.core), WindowCore::kParked);
    EXPECT_EQ(w.Lit(), (Lit{false, false, false}));
    EXPECT_EQ(w.Heard(), Heard{"pi"});

    w.hub->Close_USkillWindow();
    EXPECT_EQ(w.mc.GetState(), State::SELECT);
    EXPECT_EQ(HubWorld::Position(w.mc.core), WindowCore::kShown);
    EXPECT_EQ(w.mc.sheet_select->LocalPosition(), WindowCore::kShown);
    EXPECT_EQ(w.Lit(), (Lit{false, true, false}));
    EXPECT_EQ(w.mc.selNum, 1);
    // The roster still works on the picked slot.
    ASSERT_TRUE(w.PressRoster(L::kPageNext));
    ASSERT_TRUE(w.PressRow(0, L::RowJoin(0)));
    // Row 0 of page 2 is character 3. Its arrival in slot 1 proves that the pick made before the
    // detour is still the one acted on.
    EXPECT_EQ(w.state->GetCd(1).GetCnum(), 3);
}
