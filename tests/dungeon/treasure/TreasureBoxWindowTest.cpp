// The treasure-box window in the dungeon scene: the party walks onto a locked box and the
// window opens; the open, code, skill and cancel buttons each hand the scene back, with the
// box gained, lost to a trap, or kept for another try; which buttons can be pressed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/player/RecordClass.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/treasure/TreasureBoxLayout.h"
#include "dungeon/treasure/TreasureTraps.h"
#include "engine/ui/Button.h"
#include "menus/kit/Bt_default.h"
#include "BoxWorld.h"

namespace {

// Reads the flag that decides whether the button reacts to a press. The faded look checked by
// LooksDisabled comes from the caption's alpha, so a test that cares about both has to check both.
bool Pressable(const Bt_default* button) { return button->button->interactable; }
// The disabled look: the caption faded.
bool LooksDisabled(const Bt_default* button) { return button->caption->color.a < 0.5f; }

}  // namespace

// Runs the whole path: a real step from column 0 to the box in column 1, the arrival that opens
// the window, then the open button. The other tests mostly skip the walk by calling OpenOnTheBox.
TEST(TreasureBoxWindow, AStepOntoALockedBoxOpensTheWindowAndAnOpenedBoxWalksOn) {
    BoxWorld w;
    w.scm->SetInput_Front();
    // The step takes a number of frames, so the scene is run until its state changes. The limit of
    // 120 makes a step that never arrives fail here instead of looping on.
    ASSERT_TRUE(w.driver.RunUntil([&] { return w.scm->state == DungeonState::TRESUREBOX; }, 120));
    EXPECT_TRUE(w.WindowShown());
    EXPECT_EQ(w.Shown(), "鍵付きの宝箱を発見した。");
    const std::string window = BoxWorld::kWindow;
    EXPECT_EQ(w.driver.TextOf(window + TreasureBoxLayout::kTitle), "宝箱");
    EXPECT_EQ(w.driver.TextOf(window + TreasureBoxLayout::kRate), "開錠成功確率：100%");
    for (const char* name : {TreasureBoxLayout::kOpen, TreasureBoxLayout::kCode, TreasureBoxLayout::kSkill,
                             TreasureBoxLayout::kCancel})
        EXPECT_TRUE(w.driver.IsActive(window + name)) << name;
    EXPECT_FALSE(Pressable(w.tbm->bt_code)) << "no code in the bag";
    EXPECT_TRUE(Pressable(w.tbm->bt_skill)) << "the mechanic is in the party with her points";
    // The walk has made sounds of its own, so just the last one is compared. Reading the list also
    // empties it, which is why the later check sees nothing but "box".
    EXPECT_EQ(w.Heard().back(), "spot");

    // A chance of 100 opens on the highest draw.
    w.Script().Expect(0, 100, 99);
    // The draw of 99 is below the chance of 100, so the lock opens. The draws that pick the item
    // are not scripted and answer their lowest value.
    ASSERT_TRUE(w.driver.Press(window + TreasureBoxLayout::kOpen));
    EXPECT_EQ(w.scm->state, DungeonState::MAIN);
    EXPECT_FALSE(w.WindowShown());
    EXPECT_EQ(w.Box().kind, CellKind::NONE);
    EXPECT_FALSE(w.sign) << "the box's sign is gone";
    EXPECT_EQ(w.ItemsInBag(), 1);
    EXPECT_EQ(w.state->record.OpenBox(), 1);
    // The bag was emptied by BoxWorld, so the item lands in slot 0. The expected message is built
    // from that item's own name, which keeps the test independent of the item tables.
    const ItemInstance& gained = w.state->GetBag()[0];
    EXPECT_EQ(w.Shown(), std::string("開錠に成功した！\n") + gained.GetDisplayName(true, true, true) + "を手に入れた。");
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"box"});
}

// Each way of opening the box, and its counterpart of the same press.
TEST(TreasureBoxWindow, ThreeCodesAreUsedUpForOneItem) {
    BoxWorld w;
    auto& bag = w.state->GetBag();
    // The three codes lie in slots that are not adjacent, so using them up has to search the bag
    // and cannot rely on neighbouring slots.
    for (int i : {0, 4, 9}) bag[static_cast<std::size_t>(i)] = ItemInstance("crackcode", 0);
    w.OpenOnTheBox();
    ASSERT_TRUE(Pressable(w.tbm->bt_code));
    // Nothing is expected by name, but installing the script still makes the draws for the gained
    // item repeatable.
    w.Script();
    ASSERT_TRUE(w.driver.Press(std::string(BoxWorld::kWindow) + TreasureBoxLayout::kCode));
    EXPECT_FALSE(w.state->IsHaveThatItem("crackcode"));
    // Three codes go out and one item comes in, so 3 - 3 + 1 leaves exactly one item.
    ASSERT_EQ(w.ItemsInBag(), 1);
    EXPECT_EQ(w.Box().kind, CellKind::NONE);
    EXPECT_EQ(w.state->record.OpenBox(), 1);
    EXPECT_EQ(w.scm->state, DungeonState::MAIN);
    EXPECT_TRUE(w.Shown().starts_with("コードを使用し安全に開錠した。\n")) << w.Shown();
}

// Checks the button's condition row by row on a single window, then presses the button once to see
// what the skill costs.
TEST(TreasureBoxWindow, TheSkillButtonWantsAnActiveUnsealedMechanicWithAPoint) {
    struct Case {
        const char* name;
        std::function<void(PlayerState&)> change;
        bool available;
    };
    // The mechanic starts in slot 1, and the points that count are those at index 1: {1, 0, 3} is
    // refused although the other two have points. Swapping her into slot 0 keeps the button
    // available, so the search goes by member and not by slot.
    const Case cases[] = {
        {"ready", [](PlayerState&) {}, true},
        {"sealed", [](PlayerState& p) { p.GetCd(1).ailments.count[static_cast<std::size_t>(AilmentKind::FUIN)] = 30; },
         false},
        {"poisoned", [](PlayerState& p) { p.GetCd(1).ailments.count[static_cast<std::size_t>(AilmentKind::POISON)] = 30; },
         true},
        {"down", [](PlayerState& p) { p.GetCd(1).SetDown(true); }, false},
        {"absent", [](PlayerState& p) { p.GetCd(1) = PartyMember(3); }, false},
        {"no point left", [](PlayerState& p) { p.GetCd(1).GetSkillPoints()[1] = 0; }, false},
        {"points only in her other skills", [](PlayerState& p) { p.GetCd(1).GetSkillPoints() = {1, 0, 3}; }, false},
        {"in another slot", [](PlayerState& p) { std::swap(p.GetCd(0), p.GetCd(1)); }, true},
    };
    BoxWorld w;
    w.Stand(0, 1);
    // A copy of the untouched party. Each row changes the live party, so it is put back from here
    // before the next change.
    const PlayerState::Party party = w.state->GetCd();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.state->GetCd() = party;
        c.change(*w.state);
        // Refreshes the window's buttons from the present party without going through an arrival.
        w.tbm->SetAppear();
        EXPECT_EQ(Pressable(w.tbm->bt_skill), c.available);
        EXPECT_EQ(LooksDisabled(w.tbm->bt_skill), !c.available);
        // Opening and cancelling do not depend on the mechanic, so they stay pressable in each
        // row.
        EXPECT_TRUE(Pressable(w.tbm->bt_open));
        EXPECT_TRUE(Pressable(w.tbm->bt_cancel));
    }

    // The last row left the members swapped. Without this restore, the checks below on slot 1
    // would look at the wrong member.
    w.state->GetCd() = party;
    w.tbm->SetAppear();
    // The window was refreshed directly and not through ArriveAtBox, so the state is set by hand.
    // The return to MAIN after the press is then a real change.
    w.scm->state = DungeonState::TRESUREBOX;
    const int points = party[1].GetSkillPoints()[1];
    w.Script();
    ASSERT_TRUE(w.driver.Press(std::string(BoxWorld::kWindow) + TreasureBoxLayout::kSkill));
    EXPECT_EQ(w.state->GetCd(1).GetSkillPoints()[1], points - 1);
    EXPECT_EQ(w.state->GetCd(1).GetSkillPoints()[0], party[1].GetSkillPoints()[0]);
    EXPECT_EQ(w.ItemsInBag(), 1);
    EXPECT_EQ(w.scm->state, DungeonState::MAIN);
    EXPECT_TRUE(w.Shown().starts_with("クラッキングを発動し安全に開錠した。\n")) << w.Shown();
}

// Cancelling must leave both the box and its sign, so that a later step finds the same box.
TEST(TreasureBoxWindow, AGivenUpBoxStaysForAnotherTry) {
    BoxWorld w;
    w.OpenOnTheBox();
    // Drops the sounds of the opening, so that the check after the press hears the cancel alone.
    w.Heard();
    ASSERT_TRUE(w.driver.Press(std::string(BoxWorld::kWindow) + TreasureBoxLayout::kCancel));
    EXPECT_EQ(w.scm->state, DungeonState::MAIN);
    EXPECT_FALSE(w.WindowShown());
    EXPECT_EQ(w.Shown(), "宝箱をあきらめた。");
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(w.Box().kind, CellKind::BOX);
    EXPECT_TRUE(w.sign);
    EXPECT_EQ(w.ItemsInBag(), 0);

    // The next step onto the box opens the window again.
    w.Stand(0, 0);
    // The window has to come back through an ordinary step, which shows that the cell is still
    // treated as a locked box.
    w.scm->SetInput_Front();
    EXPECT_TRUE(w.driver.RunUntil([&] { return w.scm->state == DungeonState::TRESUREBOX; }, 120));
    EXPECT_TRUE(w.WindowShown());
}

// A failed try springs a trap and the box is lost: the draw equal to the chance fails.
TEST(TreasureBoxWindow, AFailedTryLosesTheBoxToATrap) {
    BoxWorld w;
    // Set before the window opens, because the caption with the rate is read from it below.
    w.Box().unlockRate = 30;
    w.OpenOnTheBox();
    EXPECT_EQ(w.driver.TextOf(std::string(BoxWorld::kWindow) + TreasureBoxLayout::kRate), "開錠成功確率：30%");
    w.Heard();
    const int hp = w.state->GetCd(1).GetHp();
    // The roll, the victim (べっける of three) and the first trap of the shallow floors.
    w.Script().Expect(0, 100, 30).Expect(0, 3, 1).Expect(0, 4, 0);
    ASSERT_TRUE(w.driver.Press(std::string(BoxWorld::kWindow) + TreasureBoxLayout::kOpen));
    // The roll, the victim and the trap were each drawn; a draw left over would mean that a step
    // had been skipped.
    EXPECT_EQ(w.rules.Remaining(), 0u);
    EXPECT_EQ(w.Shown(), std::string(TreasureTraps::kHeadline) + "べっけるは10ダメージを受けた。");
    EXPECT_EQ(w.state->GetCd(1).GetHp(), hp - 10);
    const PartyMember& victim = w.state->GetCd(1);
    EXPECT_EQ(w.scm->svm[1]->text_hp->text,
              std::to_string(victim.GetHp()) + "/" + std::to_string(victim.GetMaxHp()))
        << "the panels are refreshed";
    EXPECT_EQ(w.Box().kind, CellKind::NONE);
    EXPECT_FALSE(w.sign);
    EXPECT_EQ(w.ItemsInBag(), 0);
    // A box lost to a trap does not count as opened.
    EXPECT_EQ(w.state->record.OpenBox(), 0);
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"trap"});
    EXPECT_EQ(w.scm->state, DungeonState::MAIN);
    EXPECT_FALSE(w.WindowShown());
    EXPECT_FALSE(w.scm->CheckFoot(false)) << "nothing left underfoot";
}
