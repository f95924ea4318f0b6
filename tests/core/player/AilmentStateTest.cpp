/*
 * Checks how ailments are set, refused, counted down and cleared, with scripted draws in place of
 * chance. The fixture makes its random source the current one, and Try queues the single draw a
 * case expects, then verifies that it was used. Remaining time is kept in tenths of a turn: a turn
 * takes 10 and a step takes 1. Some tests use a bare AilmentState, while the resistance test uses
 * the one inside a PartyMember, where gear, memories and guarding also decide the outcome.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ItemInstanceTestWorld.h"
#include "core/player/AilmentState.h"
#include "core/player/PartyMember.h"
#include "engine/core/Random.h"

using engine::ScriptedRandom;

namespace {
class AilmentStateTest : public ::testing::Test {
protected:
    AilmentStateTest() : scope_(random) {
        world.AddChara("lume");
        // The 15 is what each equipped copy takes off an ailment's chance.
        world.AddMemory("protarmor", true, -1, 15);
        world.AddItem("koukinnogohu", ItemCategory::AMULET);
        world.AddItem("mahisirazu", ItemCategory::ARMOR);
    }

    // A scripted draw is queued only when one is expected: an unexpected draw throws.
    bool Try(AilmentState& state, AilmentKind kind, int chance, std::optional<int> draw) {
        if (draw) random.Expect(0, 100, *draw);  // a draw of 0 to 99 against the chance
        const bool set = state.TryInflict(kind, chance);
        // This covers the opposite mistake: a refusal made before drawing would leave the queued
        // value behind.
        EXPECT_EQ(random.Remaining(), 0u) << "unused draw";
        return set;
    }

    static ItemInstance Gear(const std::string& id) {
        ItemInstance item;
        item.ID = id;
        return item;
    }

    ItemInstanceTestWorld world;
    ScriptedRandom random;

private:
    // Declared after random, so the source exists before the scope refers to it and is destroyed
    // only after the scope has ended.
    engine::ScopedRules scope_;
};

// The enum value is the index into the counts, so kind must be one of the four real kinds.
int Count(const AilmentState& s, AilmentKind kind) { return s.GetCounts()[static_cast<std::size_t>(kind)]; }
}  // namespace

TEST(AilmentTable, Durations) {
    EXPECT_EQ(AilmentTable::KindCount(), 4);
    EXPECT_EQ(AilmentTable::Duration(AilmentKind::POISON), 4);
    EXPECT_EQ(AilmentTable::Duration(AilmentKind::MAHI), 3);
    EXPECT_EQ(AilmentTable::Duration(AilmentKind::FUIN), 3);
    EXPECT_EQ(AilmentTable::Duration(AilmentKind::YAKU), 4);
    // A value outside the table gives 0 turns.
    EXPECT_EQ(AilmentTable::Duration(static_cast<AilmentKind>(7)), 0);
}

// An ailment is set when the draw is below the chance: at 40, a draw of 39 sets it and 40 does
// not. A chance of 0 or less never succeeds, yet still uses up its draw.
TEST_F(AilmentStateTest, ChanceAgainstTheDraw) {
    struct Case {
        AilmentKind kind;
        int chance, draw;
        bool set;
    };
    const std::vector<Case> cases = {
        {AilmentKind::POISON, 100, 99, true}, {AilmentKind::MAHI, 0, 0, false},  {AilmentKind::FUIN, 40, 39, true},
        {AilmentKind::FUIN, 40, 40, false},   {AilmentKind::YAKU, -5, 0, false}, {AilmentKind::YAKU, 1, 0, true},
    };
    for (const Case& c : cases) {
        AilmentState enemy;
        EXPECT_EQ(Try(enemy, c.kind, c.chance, c.draw), c.set) << c.chance << " vs " << c.draw;
        EXPECT_EQ(Count(enemy, c.kind), c.set ? AilmentTable::Duration(c.kind) * 10 : 0);
        EXPECT_EQ(enemy.Has(c.kind), c.set);
    }

    AilmentState enemy;
    // Half a turn is left; setting the ailment again replaces it, giving 30 and not 35.
    enemy.count = {0, 5, 0, 0};
    EXPECT_TRUE(Try(enemy, AilmentKind::MAHI, 100, 0));
    EXPECT_EQ(Count(enemy, AilmentKind::MAHI), 30);  // a fresh full duration
    // Kind 4 is one past the last and is refused before any draw.
    EXPECT_FALSE(Try(enemy, static_cast<AilmentKind>(4), 100, std::nullopt));
}

TEST_F(AilmentStateTest, OwnerResistancesAndBlocks) {
    PartyMember member;
    ItemInstance chips;
    chips.ID = "koukinnogohu";
    chips.memoryMax = 2;
    chips.GetMemorySlots() = {"protarmor", "protarmor"};
    member.Equip(2, chips, false);
    // The chances below depend on both copies being counted, so the test stops here if they are
    // not.
    ASSERT_EQ(member.CountSkill("protarmor"), 2);
    AilmentState& state = member.ailments;

    // Two copies at 15 each: 40% becomes 10%.
    EXPECT_TRUE(Try(state, AilmentKind::FUIN, 40, 9));
    // With the chance at 10, the 9 above is the highest draw that sets and 10 the lowest that
    // fails.
    EXPECT_FALSE(Try(state, AilmentKind::YAKU, 40, 10));
    EXPECT_FALSE(Try(state, AilmentKind::YAKU, 30, 0));  // reduced to 0: never
    // The amulet blocks poison only, before any draw.
    EXPECT_FALSE(Try(state, AilmentKind::POISON, 100, std::nullopt));
    // 100 less 30 leaves 70, and 50 is below it.
    EXPECT_TRUE(Try(state, AilmentKind::MAHI, 100, 50));

    // Taking off the amulet removes its poison block and both memories held in its slots.
    member.Unequip(2);
    member.Equip(1, Gear("mahisirazu"), false);
    state.ClearAll();
    EXPECT_FALSE(Try(state, AilmentKind::MAHI, 100, std::nullopt));
    EXPECT_TRUE(Try(state, AilmentKind::POISON, 100, 0));

    member.SetGuarding(true);
    for (AilmentKind kind : {AilmentKind::POISON, AilmentKind::MAHI, AilmentKind::FUIN, AilmentKind::YAKU}) {
        EXPECT_FALSE(Try(state, kind, 100, std::nullopt));
    }
    // Poison keeps the 40 it got before guarding began: guarding refuses new ailments but does not
    // cure old ones.
    EXPECT_EQ(state.GetCounts(), (AilmentState::Counts{40, 0, 0, 0}));
}

// Counts stop at 0: the turn takes MAHI from 6 to 0, not to -4, and Has is then false.
TEST_F(AilmentStateTest, TurnsAndStepsCountDown) {
    AilmentState state;
    state.count = {40, 7, 0, 25};
    state.TickStep();
    EXPECT_EQ(state.GetCounts(), (AilmentState::Counts{39, 6, 0, 24}));
    state.TickTurn();
    EXPECT_EQ(state.GetCounts(), (AilmentState::Counts{29, 0, 0, 14}));
    EXPECT_FALSE(state.Has(AilmentKind::MAHI));
    state.Clear(AilmentKind::POISON);
    EXPECT_EQ(state.GetCounts(), (AilmentState::Counts{0, 0, 0, 14}));
    state.ClearAll();
    EXPECT_EQ(state.GetCounts(), (AilmentState::Counts{0, 0, 0, 0}));

    const std::vector<int> shortList{3, 4};
    state.SetCounts(shortList);
    EXPECT_EQ(state.GetCounts(), (AilmentState::Counts{3, 4, 0, 0}));
    // Entries past the fourth are ignored.
    const std::vector<int> longList{1, 2, 3, 4, 5, 6};
    state.SetCounts(longList);
    EXPECT_EQ(state.GetCounts(), (AilmentState::Counts{1, 2, 3, 4}));
}
