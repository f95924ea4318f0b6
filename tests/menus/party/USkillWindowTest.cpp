// The unique-skill window on the real hub with its windows, the party panels and the message
// box over a new game: what each target kind does with the point and where it hands over, the
// roster view from the member change, and a heal on an ally picked by tapping its panel, as a
// player does it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/CharaIds.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerContext.h"
#include "dungeon/panels/PartyPanels.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/party/MemberChangeWindowManager.h"
#include "menus/party/USkillWindowLayout.h"
#include "menus/party/USkillWindowManager.h"
#include "../hub/HubWorld.h"

namespace {

using State = USkillWindowManager::USkillWindowState;
using Layout = USkillWindowLayout;

// Presses the skill window's buttons and the party panels on a real hub, then reads back the
// window's state, the hub's state and notice, the points and the sounds. A skill goes from OpenFor
// to a press on its use button; a skill for one ally then waits for a panel press, which reaches
// the hub through SetSelCharaNum. Heard() hands over the sounds so far and forgets them, so
// calling it after the set-up leaves just those of the presses under test. Each test or table row
// builds its own world, so no points or notices carry over.
class USkillWorld : public HubWorld {
public:
    // The references skills and p point into objects the HubWorld base has already built, and
    // context is made from p, so it must stay declared after it.
    USkillWorld() : HubWorld({"pi", "spot", "cancel", "cur", "heal", "skill"}), skills(*hub->uswm), p(*state) {
        p.GetDataPD().SetNowFloor(3);
        // The scene binds each party panel to the hub's pick.
        for (int slot = 0; slot < PartyPanels::kPanels; ++slot)
            WindowSkin::OnClick(*driver.Find(Panel(slot)), [this, slot] { hub->SetSelCharaNum(slot); });
        Heard();
    }

    PartyMember& Seat(int slot, const char* id) {
        PartyMember& m = p.GetCd(slot);
        m.SetCnum(CharaIds::IndexOf(id));
        m.FullRecover();
        return m;
    }
    // The skills of the member in that slot, opened from the status page.
    void OpenFor(int slot) {
        // Set before the windows open, because they are opened for the member selected in the hub.
        hub->SelCharaNum = slot;
        hub->Open_StatusWindow();
        hub->Open_USkillWindow();
        hub->UpdateSVM();
        // Opening leaves its own notice behind; clearing it means a notice found later came from
        // the press.
        hub->notif = MenuNotice::NONE;
        Heard();
    }
    static std::string Path(const char* control) { return WindowPath(MenuWindows::kUSkill, control); }
    static std::string Panel(int slot) { return "Canvas/" + PartyPanels::PanelName(slot); }
    // Counts as shown only when picture and caption are both enabled.
    bool UseShown(int k) const {
        const Bt_default* button = skills.bt_uskill_use[static_cast<std::size_t>(k)];
        return button->image->IsEnabled() && button->caption->IsEnabled();
    }
    // A closed box gives an empty string, so text left in it from earlier cannot pass for a new
    // message.
    std::string Message() const { return wim->IsOpen() && wim->text ? wim->text->text : std::string(); }

    USkillWindowManager& skills;
    PlayerState& p;
    PlayerContext::Scoped context{p};
};

}  // namespace

TEST(USkillWindow, EachTargetKindSpendsThePointOrHandsItOverAsItShould) {
    struct Case {
        const char* what;
        const char* chara;
        int k;
        bool onBattle;
        int presses;
        State after;
        MenuWindowKind hubAfter;
        MenuNotice notice;
        int pointsSpent;
        std::vector<std::string> heard;
    };
    // The point is spent here when the skill acts at once or needs no further choice. While a
    // target is still to be picked it stays: an ally is picked in this window, an enemy in battle.
    // The same party skill ends in CLOSE on the field and in USKILL_BATTLEALLYONE in battle,
    // healing and spending 1 point both times.
    const Case cases[] = {
        {"one ally: the pick starts", "vekkel", 0, false, 1, State::SELECT_ALLYONE, MenuWindowKind::USKILL,
         MenuNotice::NONE, 0, {"pi"}},
        {"one ally, then やめる", "vekkel", 0, false, 2, State::MAIN, MenuWindowKind::USKILL, MenuNotice::NONE, 0,
         {"pi", "cancel"}},
        {"the party, on the field", "morqetta", 0, false, 1, State::HIDE, MenuWindowKind::NONE, MenuNotice::CLOSE, 1,
         {"heal"}},
        {"the party, in battle: acts here, battle goes on", "morqetta", 0, true, 1, State::HIDE, MenuWindowKind::NONE,
         MenuNotice::USKILL_BATTLEALLYONE, 1, {"heal"}},
        {"one enemy: battle picks it and spends", "zelbra", 0, true, 1, State::HIDE, MenuWindowKind::NONE,
         MenuNotice::USKILL_ONE, 0, {"pi"}},
        {"every enemy", "morqetta", 1, true, 1, State::HIDE, MenuWindowKind::NONE, MenuNotice::USKILL_ALL, 1, {}},
        {"oneself", "dravix", 1, true, 1, State::HIDE, MenuWindowKind::NONE, MenuNotice::USKILL_ALL, 1, {}},
        {"no target, in battle", "perumo", 1, true, 1, State::HIDE, MenuWindowKind::NONE, MenuNotice::USKILL_ALL, 1, {}},
        {"no target, on the field", "perumo", 1, false, 1, State::HIDE, MenuWindowKind::NONE, MenuNotice::CLOSE, 1,
         {"skill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        USkillWorld w;
        // Set before the window opens, since the use buttons shown depend on being in battle.
        w.p.SetOnBattle(c.onBattle);
        const PartyMember& m = w.Seat(0, c.chara);
        // Copied now, because m refers to the live member whose points the press lowers.
        const int before = m.skillPoint[static_cast<std::size_t>(c.k)];
        w.OpenFor(0);
        ASSERT_TRUE(w.UseShown(c.k));
        // Two presses hit the same button: the first starts the pick and turns it into やめる, the
        // second calls the pick off.
        for (int n = 0; n < c.presses; ++n) ASSERT_TRUE(w.driver.Press(USkillWorld::Path(Layout::kUses[c.k])));
        EXPECT_EQ(w.skills.GetState(), c.after);
        EXPECT_EQ(w.hub->state, c.hubAfter);
        EXPECT_EQ(w.hub->notif, c.notice);
        // The chosen skill stays set even when the window has closed, so the hub still tells which
        // one was used.
        EXPECT_EQ(w.hub->SelSkillNum, c.k);
        EXPECT_EQ(before - m.skillPoint[static_cast<std::size_t>(c.k)], c.pointsSpent);
        EXPECT_EQ(w.Heard(), c.heard);
    }
}

TEST(USkillWindow, PickingAnAllyShowsOnlyTheStopButtonAndStopGivesTheListBack) {
    USkillWorld w;
    w.Seat(0, "vekkel");
    w.OpenFor(0);
    EXPECT_EQ(w.driver.TextOf(USkillWorld::Path(Layout::kUpper)), "ドルンべっけるの固有スキル一覧");
    // "焼き芋差し入れ" (both), "クラッキング" (special), "フロアサーチ" (field).
    EXPECT_TRUE(w.UseShown(0));
    // A special skill has no use button, even with a point left.
    EXPECT_FALSE(w.UseShown(1));
    EXPECT_TRUE(w.UseShown(2));

    ASSERT_TRUE(w.driver.Press(USkillWorld::Path(Layout::kUses[0])));
    EXPECT_EQ(w.driver.TextOf(USkillWorld::Path(Layout::kUpper)), USkillWindowManager::kPickAlly);
    EXPECT_EQ(w.skills.bt_uskill_use[0]->caption->text, "やめる");
    // The pressed button is the one that stays, under a new caption. With the close button gone
    // too, the window offers no way out of the pick but this one.
    EXPECT_TRUE(w.UseShown(0));
    EXPECT_FALSE(w.UseShown(2));
    EXPECT_FALSE(w.skills.bt_close->image->IsEnabled());

    ASSERT_TRUE(w.driver.Press(USkillWorld::Path(Layout::kUses[0])));
    EXPECT_EQ(w.skills.GetState(), State::MAIN);
    EXPECT_EQ(w.driver.TextOf(USkillWorld::Path(Layout::kUpper)), "ドルンべっけるの固有スキル一覧");
    EXPECT_EQ(w.skills.bt_uskill_use[0]->caption->text, "使う");
    EXPECT_TRUE(w.UseShown(2));
    EXPECT_TRUE(w.skills.bt_close->image->IsEnabled());
}

TEST(USkillWindow, TheRosterViewShowsFullCountsNoUseButtonsAndClosesBackToTheMemberChange) {
    USkillWorld w;
    // In the dungeon, with a party member that could use them, the roster's skills are still
    // for reading; the counts are the roster character's maxima, not the member's points.
    w.Seat(0, "lume");
    w.hub->SelCharaNum = 0;
    w.hub->Open_MemberChange();
    w.hub->Open_UskillInMemberChange(CharaIds::IndexOf("tarvessa"));
    EXPECT_TRUE(w.skills.comeMemberChange);
    EXPECT_EQ(w.driver.TextOf(USkillWorld::Path(Layout::kUpper)), "豊穣神タルヴェッサの固有スキル一覧");
    // Tarvessa's own maxima. Lume sits in slot 0 and is selected, so counts taken from the member
    // would show up here.
    const std::string counts[] = {"使用可能回数：3/3\n", "使用可能回数：1/1\n", "使用可能回数：1/1\n"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NE(w.skills.text_uskill_detail[static_cast<std::size_t>(k)]->text.find(counts[k]), std::string::npos) << k;
        EXPECT_FALSE(w.UseShown(k)) << k;
    }
    // Cleared so that the START checked below must come from closing the skill list.
    w.hub->notif = MenuNotice::NONE;
    ASSERT_TRUE(w.driver.Press(USkillWorld::Path(Layout::kClose)));
    EXPECT_EQ(w.hub->state, MenuWindowKind::MEMBERCHANGE);
    EXPECT_EQ(w.hub->notif, MenuNotice::START);
    EXPECT_EQ(w.skills.GetState(), State::HIDE);
    // The member change window must be back in its shown place; the hub's state alone would not
    // prove that.
    EXPECT_EQ(HubWorld::Position(w.hub->mcwm->core), WindowCore::kShown);
}

TEST(USkillWindow, AHealOnAnAllyPickedByItsPanelOutsideBattle) {
    USkillWorld w;
    PartyMember& vekkel = w.Seat(0, "vekkel");
    PartyMember& lume = w.Seat(1, "lume");
    PartyMember& zelbra = w.Seat(2, "zelbra");
    // Both start below their maximum of 40, so the ally's full heal and the giver's 20 can be told
    // apart.
    vekkel.SetHp(10);
    lume.SetHp(5);
    zelbra.SetHp(0);
    zelbra.SetDown(true);
    w.OpenFor(0);
    ASSERT_TRUE(w.driver.Press(USkillWorld::Path(Layout::kUses[0])));
    w.Heard();

    // A down member is no target: the pick goes on.
    ASSERT_TRUE(w.driver.Press(USkillWorld::Panel(2)));
    EXPECT_EQ(w.skills.GetState(), State::SELECT_ALLYONE);
    EXPECT_EQ(vekkel.skillPoint[0], 1);

    ASSERT_TRUE(w.driver.Press(USkillWorld::Panel(1)));
    // The ally goes from 5 to the full 40, the giver from 10 to 30.
    EXPECT_EQ(lume.GetHp(), 40);
    EXPECT_EQ(vekkel.GetHp(), 30);
    EXPECT_EQ(vekkel.skillPoint[0], 0);
    // Read from the panel itself: the heal must redraw it, not just change the member.
    EXPECT_EQ(w.driver.TextOf(USkillWorld::Panel(1) + "/Body/HPText"), "40/40");
    EXPECT_EQ(w.Message(), "べっけるはルメちゃんに\n焼き芋差し入れを発動した。\nルメちゃんは完全回復した！");
    EXPECT_EQ(w.hub->state, MenuWindowKind::NONE);
    EXPECT_EQ(w.hub->notif, MenuNotice::CLOSE);
    EXPECT_EQ(HubWorld::Position(w.skills.core), WindowCore::kParked);
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"heal"});
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}
