// The bot's walking: on a floor towards what lies near the way, then the stairs (or the boss
// and the teleporter), and home by the return code or an exit when the party is weak; at the
// home base from facility to facility and out through the entrance.
#include <algorithm>

#include "core/data/GameDataLookup.h"
#include "core/data/MasterGameData.h"
#include "core/player/PlayerState.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/input/Input.h"
#include "tools/gamedriver/GameSession.h"
#include "tools/playbot/PlayBot.h"

namespace {
// How far off the way to the stairs the bot walks for an item or a box.
constexpr int kLootReach = 9;

WayFinder::Cell Here(const PlayerState& p) { return {p.GetDataPD().GetPy(), p.GetDataPD().GetPx()}; }

bool Plain(const MapCell& c) { return c.kind == CellKind::NONE || c.kind == CellKind::ITEM || c.kind == CellKind::BOX; }
}  // namespace

void PlayBot::ActWalking(SCmng_dungeon& d) {
    PlayerState* p = Player();
    if (!p || !p->StandsOnGrid()) return;
    // Between setting out (or a floor change) and the reload the scene still shows the old floor.
    if (!d.GetMapMng() || d.GetMapMng()->floorIndex != p->GetNowFloor()) return;
    if (!speedSet_) {
        speedSet_ = true;
        QueueBattleSpeed();
        return;
    }
    if (!d.canAct || d.isMoving || d.isTurning) return;
    if (d.menuOpen) {
        if (Press("bt_menu")) Pause(4);
        return;
    }
    if (p->IsHome()) WalkAtHome(d, *p);
    else WalkOnFloor(d, *p);
}

bool PlayBot::WayHome(const PlayerState& p) const {
    if (SlotOf(p, "returncode") >= 0) return true;
    const WayFinder finder(p.GetMapdata());
    return !finder
                .Nearest(
                    Here(p), [](const MapCell& c, WayFinder::Cell) { return c.kind == CellKind::EXIT; },
                    [](const MapCell& c, WayFinder::Cell) { return Plain(c); })
                .empty();
}

bool PlayBot::Weak(const PlayerState& p) const {
    int alive = 0, hp = 0, max = 0;
    for (const PartyMember& m : p.GetCd()) {
        if (!m.IsPresent()) continue;
        max += m.GetMaxHp();
        if (!m.IsActive()) continue;
        ++alive;
        hp += m.GetHp();
    }
    if (alive == 0 || max == 0) return true;
    // Food left that could still mend the party keeps it going.
    if (FoodSlot(p, false) >= 0 || FoodSlot(p, true) >= 0) return alive <= 1 && 3 * hp < max;
    return alive <= 1 || 10 * hp < 3 * max;
}

void PlayBot::WalkOnFloor(SCmng_dungeon& d, PlayerState& p) {
    if (QueueFieldCareIfNeeded(d, p)) return;
    if (QueueMemoryIfNeeded(d, p)) return;
    if (!goingHome_ && Weak(p)) {
        goingHome_ = true;
        Say("weak: going home (" + PartyHp() + ")");
    }
    // Below the first boss a fallen member stays down until home, and the next boss would be
    // fought short of a member: home with the bag and the purse while a way is open.
    if (!goingHome_ && p.GetNowFloor() >= 5 && !(MasterGameData::IsBossFloor(p.GetNowFloor()) && p.IsBossDefeat())) {
        bool down = false;
        for (const PartyMember& m : p.GetCd()) down = down || (m.IsPresent() && !m.IsActive());
        if (down && WayHome(p)) {
            goingHome_ = true;
            Say("a member is down: going home (" + PartyHp() + ")");
        }
    }
    const WayFinder::Cell here = Here(p);
    const WayFinder finder(p.GetMapdata());
    auto skipped = [this](WayFinder::Cell c) { return std::find(skipped_.begin(), skipped_.end(), c) != skipped_.end(); };
    // A locked box left once is not crossed again: it would ask again.
    auto cross = [&](const MapCell& c, WayFinder::Cell at) { return Plain(c) && !(c.kind == CellKind::BOX && skipped(at)); };
    std::vector<WayFinder::Cell> way;
    if (goingHome_) {
        const int code = SlotOf(p, "returncode");
        if (code >= 0) {
            Say("home by the return code");
            OpenMenu(d);
            QueuePress("bt_item");
            QueueItemAct(code, "使う", -1);
            return;
        }
        way = finder.Nearest(here, [](const MapCell& c, WayFinder::Cell) { return c.kind == CellKind::EXIT; }, cross);
    }
    // Without a code and an exit the only way on is down, where an exit may stand.
    const bool homeBound = goingHome_ && !way.empty();
    // Standing on the stairs (or the boss, or the teleporter) whose question was put away:
    // the foot button asks again.
    const CellKind under = p.GetNowMapData().kind;
    // Below a beaten boss's teleporter the floors rarely offer a way home and the next boss is
    // fought as the party comes: it goes down fed, everyone standing and most of the HP,
    // else home by the teleporter. Checked on it and a step before it (stepping on asks).
    auto holdBeforeGoingDown = [&](bool atTeleporter) {
        if (goingHome_ || !atTeleporter || !p.IsBossDefeat() || p.GetNowFloor() + 1 >= 15) return false;
        if (session_.Frames() - lastCareFrame_ < 120 || QueueCare(d, p, 0.9f)) return true;
        int hp = 0, max = 0, down = 0;
        for (const PartyMember& m : p.GetCd()) {
            if (!m.IsPresent()) continue;
            max += m.GetMaxHp();
            hp += m.IsActive() ? m.GetHp() : 0;
            down += m.IsActive() ? 0 : 1;
        }
        if (down > 0 || 10 * hp < 6 * max) {
            goingHome_ = true;
            Say("too weak for the floors below: home by the teleporter (" + PartyHp() + ")");
        }
        return false;
    };
    if (holdBeforeGoingDown(under == CellKind::TELEPORTER)) return;
    if (!homeBound && (under == CellKind::STEP || (under == CellKind::TELEPORTER && p.IsBossDefeat()) ||
                        (under == CellKind::BOSS && !p.IsBossDefeat()))) {
        if (Press("bt_checkfoot")) Pause(6);
        return;
    }
    const bool bossFloor = MasterGameData::IsBossFloor(p.GetNowFloor());
    if (way.empty() && !goingHome_ && !p.IsFullBag()) {
        way = finder.Nearest(
            here,
            [&](const MapCell& c, WayFinder::Cell at) {
                return (c.kind == CellKind::ITEM || c.kind == CellKind::BOX) && !skipped(at);
            },
            cross);
        if (static_cast<int>(way.size()) - 1 > kLootReach) way.clear();
    }
    if (way.empty() && bossFloor && !p.IsBossDefeat())
        way = finder.Nearest(here, [](const MapCell& c, WayFinder::Cell) { return c.kind == CellKind::BOSS; }, cross);
    if (way.empty())
        way = finder.Nearest(
            here,
            [&](const MapCell& c, WayFinder::Cell) {
                return c.kind == CellKind::STEP || (c.kind == CellKind::TELEPORTER && p.IsBossDefeat());
            },
            cross);
    // A facility or an exit may stand in the only corridor: then the way crosses it (its
    // window is closed again as it opens).
    if (way.empty())
        way = finder.Nearest(
            here,
            [&](const MapCell& c, WayFinder::Cell) {
                return c.kind == CellKind::STEP || (c.kind == CellKind::TELEPORTER && p.IsBossDefeat()) ||
                       (c.kind == CellKind::BOSS && !p.IsBossDefeat());
            },
            [](const MapCell& c, WayFinder::Cell) { return c.kind != CellKind::STEP && c.kind != CellKind::BOSS; });
    if (way.size() == 2 &&
        holdBeforeGoingDown(p.GetMapdata()[static_cast<std::size_t>(way[1].row)][static_cast<std::size_t>(way[1].col)].kind ==
                            CellKind::TELEPORTER))
        return;
    // Before the boss the party is mended as far as the bag allows.
    if (!way.empty() && p.GetMapdata()[static_cast<std::size_t>(way.back().row)][static_cast<std::size_t>(way.back().col)]
                                .kind == CellKind::BOSS &&
        way.size() == 2) {
        if (QueueCareBeforeBoss(d, p)) return;
        // A party that food cannot mend goes home with what it carries rather than fall.
        int hp = 0, max = 0, down = 0;
        for (const PartyMember& m : p.GetCd()) {
            if (!m.IsPresent()) continue;
            max += m.GetMaxHp();
            hp += m.IsActive() ? m.GetHp() : 0;
            down += m.IsActive() ? 0 : 1;
        }
        // The boss is fought fresh: everyone standing and most of the HP, else home by the
        // code or an exit (a wipe would cost the bag and half the purse).
        if ((down > 0 || 10 * hp < 7 * max) && WayHome(p)) {
            goingHome_ = true;
            Say("too weak for the boss: going home (" + PartyHp() + ")");
            return;
        }
    }
    if (!StepAlong(d, p, way)) Stop("no way on floor " + std::to_string(here.row) + "," + std::to_string(here.col) + " " + std::to_string(p.GetNowFloor() + 1) + "; on screen: " + Screen());
}

void PlayBot::WalkAtHome(SCmng_dungeon& d, PlayerState& p) {
    if (!homeDone_) {
        homeDone_ = true;
        PlanHome(p);
    }
    if (QueueEquipIfNeeded(d, p)) return;
    if (QueueMemoryIfNeeded(d, p)) return;
    const WayFinder::Cell here = Here(p);
    while (!homeGoals_.empty()) {
        const WayFinder::Cell goal = homeGoals_.front();
        if (!(goal == here)) break;
        homeGoals_.erase(homeGoals_.begin());
    }
    const WayFinder::Cell goal = homeGoals_.empty() ? WayFinder::Cell{0, 2} : homeGoals_.front();
    const WayFinder finder(p.GetMapdata());
    const auto way = finder.Nearest(
        here, [goal](const MapCell&, WayFinder::Cell at) { return at == goal; },
        [](const MapCell& c, WayFinder::Cell) { return c.kind == CellKind::NONE; });
    if (!StepAlong(d, p, way)) Stop("no way at home; on screen: " + Screen());
}

bool PlayBot::StepAlong(SCmng_dungeon&, PlayerState& p, const std::vector<WayFinder::Cell>& way) {
    if (way.size() < 2) return false;
    const int want = WayFinder::FacingOf(way[0], way[1]);
    const int facing = p.GetDataPD().GetDirection();
    if (want == facing) Hands::Key(engine::Key::Up);
    else if ((want - facing + 4) % 4 == 3) Hands::Key(engine::Key::Left);
    else Hands::Key(engine::Key::Right);
    return true;
}
