// The player state's queries: leader and active members, party skills, volumes, battle
// pauses and the cell under the player.
#include <gtest/gtest.h>

#include "PlayerTestWorld.h"
#include "engine/core/Log.h"

namespace {

// Builds a new game, or just the static function or settings object a check needs, sets a few
// fields and compares what the player state derives from them. The party queries depend on who is
// down and on the member's cnum, and the cell query depends on the position and the grid together.
TEST(PlayerStateTest, LeaderAndActiveMembers) {
    PlayerTestGame game;
    PlayerState& s = game.state;
    ItemInstance sword;
    sword.ID = "sword";
    sword.memoryMax = 2;
    sword.memorySlot = {"hpp1", "hpp1"};
    for (int i = 0; i < 3; ++i) s.GetCd(i).Equip(0, sword, true);
    // Each of the three swords holds the memory twice, so the party total is 3 * 2 = 6.
    EXPECT_EQ(s.GetActSkillParty("hpp1"), 6);

    s.GetCd(0).SetDown(true);
    s.GetCd(1).SetDown(true);
    EXPECT_EQ(s.GetLeader_num(), 2);
    EXPECT_EQ(&s.GetLeader(), &s.GetCd(2));
    EXPECT_EQ(s.GetActSkillParty("hpp1"), 2);  // the fallen members' memories do not count
    s.GetCd(2).SetDown(true);
    // With nobody standing the leader falls back to member 0, so GetLeader() still has a member to
    // return.
    EXPECT_EQ(s.GetLeader_num(), 0);
    EXPECT_EQ(s.WhatNumPartyAlive(), 0);

    s.GetCd(0).SetDown(false);
    s.GetCd(2).SetDown(false);
    s.GetCd(1).SetDown(false);
    // A negative cnum takes a member out of the count even when standing: three are up, two are
    // counted.
    s.GetCd(1).cnum = -1;
    EXPECT_EQ(s.WhatNumPartyAlive(), 2);
}

TEST(PlayerStateTest, VolumesAndBattlePauses) {
    const std::vector<std::pair<int, float>> volumes{{0, 0.0f}, {1, 0.3f}, {2, 0.6f}, {3, 1.0f}, {5, 1.0f}, {-1, 1.0f}};
    for (const auto& [step, volume] : volumes) EXPECT_FLOAT_EQ(PlayerState::VolumeOfStep(step), volume) << step;
    MPD_SYSTEMS systems;
    const std::vector<std::pair<int, int>> pauses{{0, 60}, {1, 40}, {2, 30}, {3, 20}, {7, 20}};
    for (const auto& [speed, frames] : pauses) {
        systems.SetBattleSpeed(speed);
        EXPECT_EQ(systems.GetBattleWaitFrames(), frames) << speed;
    }
}

TEST(PlayerStateTest, TheCellUnderThePlayer) {
    PlayerTestGame game;
    PlayerState& s = game.state;
    s.SetMapData(PlayerState::Grid(9, std::vector<MapCell>(5)));
    s.GetDataPD().SetPy(8);
    s.GetDataPD().SetPx(2);
    EXPECT_EQ(&s.GetNowMapData(), &s.GetMapdata()[8][2]);

    std::string log;
    {
        engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) { log += line; });
        s.GetDataPD().SetPx(5);
        s.GetNowMapData().kind = CellKind::BOX;  // a scratch cell, not outside the grid
    }
    EXPECT_NE(log.find("outside the grid"), std::string::npos);
    // Px is still 5, so this call lands outside the grid again. The BOX written before must not
    // show up here.
    EXPECT_EQ(s.GetNowMapData().kind, CellKind::NONE);
}

}  // namespace
