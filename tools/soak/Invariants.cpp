// The soak's per-frame rules.
#include "tools/soak/Invariants.h"

#include <array>
#include <utility>

#include "core/data/GameDataLookup.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/SceneManager.h"
#include "menus/facility/BankWindowManager.h"
#include "menus/facility/ForgeWindowManager.h"
#include "menus/facility/ShopWindowManager.h"
#include "menus/facility/VekkelConnectWindowManager.h"
#include "menus/facility/WarehouseWindowManager.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/party/CustomEquipManager.h"
#include "menus/party/MemberChangeWindowManager.h"
#include "menus/party/PSkillWindowManager.h"
#include "menus/party/StatusWindowManager.h"
#include "menus/party/USkillWindowManager.h"
#include "menus/settings/SystemWindowManger.h"

namespace {

// Checks the game's model from the inside out: first the player state, then the dungeon scene with
// its battle, then the menu windows. Each check returns an empty text when its rules hold, or a
// sentence about the first one broken, and the caller passes that up at once, in places with a
// prefix that tells where. Later checks therefore run only on a state that passed the earlier
// ones. The game is only read; the one thing kept between calls is the reference to the dungeon
// scene.
bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

std::string Num(int v) { return std::to_string(v); }

// An item slot: empty, or a known id with a stack of 0..10 and memories that are known too.
std::string CheckItem(const ItemInstance& item, const std::string& where) {
    // An empty slot has no id to look up, so it passes before the other rules are applied.
    if (item.IsEmpty()) return {};
    const GameDataLookup& lookup = GameDataLookup::Current();
    if (!lookup.GetIBD(item.GetId())) return where + " holds the unknown id \"" + item.GetId() + "\"";
    if (!Within(item.GetStack(), 0, ItemInstance::kMaxStack))
        return where + " (" + item.GetId() + ") has a stack of " + Num(item.GetStack());
    if (!Within(item.GetDurability(), 0, ItemInstance::kMaxDurability))
        return where + " (" + item.GetId() + ") has a durability of " + Num(item.GetDurability());
    // An item may have unused memory slots; only the filled ones must name a known entry.
    for (const std::string& memory : item.GetMemorySlots())
        if (!memory.empty() && !lookup.GetSbd(memory))
            return where + " (" + item.GetId() + ") holds the unknown memory \"" + memory + "\"";
    return {};
}

// Slots of a container: the usable ones checked, the rest empty.
template <class Slots>
std::string CheckSlots(const Slots& slots, int usable, const char* name) {
    // Slots count from 0, so with 12 usable ones slot 11 may hold an item and slot 12 must be
    // empty. The whole list is walked, not just the usable part, so that an item past the limit is
    // noticed.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const ItemInstance& item = slots[static_cast<std::size_t>(i)];
        const std::string where = std::string(name) + " slot " + Num(i);
        if (i >= usable && !item.IsEmpty())
            return where + " holds \"" + item.GetId() + "\" beyond the " + Num(usable) + " usable slots";
        if (std::string broken = CheckItem(item, where); !broken.empty()) return broken;
    }
    return {};
}

// States that make sense only at the home base; CheckDungeon reports them on a floor.
bool OnlyAtHome(DungeonState s) { return s == DungeonState::GOTODUNGEON; }

// The opposite group: states that need a dungeon floor. A state in neither group, such as MAIN or
// EVENT, is accepted in both places, and so is a newly added one until it is listed here.
bool OnlyOnFloors(DungeonState s) {
    switch (s) {
        case DungeonState::ENCOUNTING:
        case DungeonState::BATTLE:
        case DungeonState::STEPCHECK:
        case DungeonState::EXITCHECK:
        case DungeonState::TELEPORTERCHECK:
        case DungeonState::TRESUREBOX:
            return true;
        default:
            return false;
    }
}

// States that are declared and that nothing enters.
bool NeverEntered(DungeonState s) {
    switch (s) {
        case DungeonState::WAIT:
        case DungeonState::CHOOSE:
        case DungeonState::STATUSMENU:
        case DungeonState::PSKILLVIEW:
        case DungeonState::USKILLVIEW:
        case DungeonState::CUSTOMEQUIP_MAIN:
        case DungeonState::CUSTOMEQUIP_ITEM:
            return true;
        default:
            return false;
    }
}

std::string StateText(DungeonState s) { return std::string(StateName(s)); }

}  // namespace

// Returns the empty text both when the rules hold and when there is nothing to check yet, so an
// empty answer early in a life does not mean that the rules were tested.
std::string Invariants::Check() {
    const MasterPlayerData* master = MasterPlayerData::Find();
    if (!master || !master->HasState()) return {};
    const PlayerState& state = master->State();
    if (std::string broken = CheckPlayer(state); !broken.empty()) return broken;
    // The search runs only while the reference is empty; once the scene is found, later frames
    // reuse it.
    if (!scm_) scm_ = engine::FindObjectOfType<SCmng_dungeon>();
    SCmng_dungeon* scm = scm_.Get();
    if (!scm) {
        // With no dungeon scene there is nothing that could run a battle, so the mark must be off.
        // This is the one scene rule that can be tested here.
        if (state.IsOnBattle()) return "a battle is marked as running without a dungeon scene";
        return {};
    }
    // Until its start step the scene has not placed the party nor made its floor.
    if (!scm->IsStarted()) return {};
    if (std::string broken = CheckDungeon(*scm, state); !broken.empty()) return "dungeon: " + broken;
    return CheckWindows(*scm);
}

std::string Invariants::CheckPlayer(const PlayerState& state) {
    if (!Within(state.GetMoney(), 0, PlayerState::kMaxMoney)) return "money is " + Num(state.GetMoney());
    if (!Within(state.GetBankMoney(), 0, PlayerState::kMaxMoney)) return "bank money is " + Num(state.GetBankMoney());
    // The usable counts are checked before the slots, since CheckSlots takes them as its limits: a
    // wrong count would otherwise show up as a misplaced item.
    if (!Within(state.GetMax_bag(), PlayerState::kStartBag, PlayerState::kBagSlots))
        return "the bag has " + Num(state.GetMax_bag()) + " usable slots";
    if (!Within(state.GetCount_wareHouseExtend(), 0, PlayerState::kMaxWarehouseExtend))
        return "the warehouse has " + Num(state.GetCount_wareHouseExtend()) + " extensions";
    if (std::string broken = CheckSlots(state.GetBag(), state.GetMax_bag(), "bag"); !broken.empty()) return broken;
    if (std::string broken = CheckSlots(state.GetWareHouse(), state.GetMax_wareHouse(), "warehouse"); !broken.empty())
        return broken;
    for (int i = 0; i < PlayerState::kPartySize; ++i) {
        const PartyMember& m = state.GetCd()[static_cast<std::size_t>(i)];
        const std::string who = "member " + Num(i);
        // 0 HP is a valid value, and only a negative one breaks the rule. No upper limit is tested
        // here.
        if (m.GetHp() < 0) return who + " has " + Num(m.GetHp()) + " HP";
        for (int k = 0; k < PartyMember::kSkillCount; ++k)
            if (m.GetSkillPoints()[static_cast<std::size_t>(k)] < 0)
                return who + " has " + Num(m.GetSkillPoints()[static_cast<std::size_t>(k)]) + " points of skill " + Num(k);
        for (int j = 0; j < PartyMember::kEquipSlots; ++j)
            if (std::string broken = CheckItem(m.GetEquip()[static_cast<std::size_t>(j)], who + " equipment " + Num(j));
                !broken.empty())
                return broken;
    }
    // The floor's items are checked at home as well as in the dungeon. A grid without rows simply
    // passes.
    const auto& grid = state.GetMapdata();
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            if (std::string broken = CheckItem(grid[r][c].item, "floor cell " + Num(int(r)) + "," + Num(int(c)));
                !broken.empty())
                return broken;
    return {};
}

// Compares three separate records of what is going on: the scene's state, the player's place and
// battle mark, and the battle manager's phase. The sentence it returns names the scene state where
// that helps to tell which of them is off.
std::string Invariants::CheckDungeon(const SCmng_dungeon& scm, const PlayerState& state) {
    const DungeonState s = scm.state;
    if (NeverEntered(s)) return "the scene is in " + StateText(s) + ", which nothing enters";
    if (state.IsHome() && OnlyOnFloors(s)) return "the scene is in " + StateText(s) + " at home";
    if (!state.IsHome() && OnlyAtHome(s))
        return "the scene is in " + StateText(s) + " on floor " + Num(state.GetNowFloor());
    // An event can interrupt a battle without ending it, so in EVENT the state before it decides.
    // BATTLE then EVENT still counts as a battle; MAIN then EVENT does not.
    const bool inBattle = s == DungeonState::BATTLE ||
                          (s == DungeonState::EVENT && scm.stateBeforeEvent == DungeonState::BATTLE);
    // Tested in both directions: a mark left on after a battle is as wrong as a battle running
    // without it.
    if (state.IsOnBattle() != inBattle)
        return std::string("a battle is ") + (state.IsOnBattle() ? "" : "not ") + "marked as running in " +
               StateText(s) + (s == DungeonState::EVENT ? " (before it " + StateText(scm.stateBeforeEvent) + ")" : "");
    if (const BattleManager* btm = scm.btm) {
        const BattlePhase p = btm->phase;
        const int phase = static_cast<int>(p);
        if (p == BattlePhase::MAIN || p == BattlePhase::EVENT)
            return "the battle is in phase " + Num(phase) + ", which nothing enters";
        // With no battle running, the manager may only be hidden or waiting; any other phase means
        // that a fight was left half finished.
        if (!state.IsOnBattle() && p != BattlePhase::HIDE && p != BattlePhase::WAIT)
            return "the battle is in phase " + Num(phase) + " while no battle runs (scene " + StateText(s) + ")";
        // Applies only while the scene itself is in BATTLE. During an event inside a battle a
        // hidden phase is accepted.
        if (s == DungeonState::BATTLE && p == BattlePhase::HIDE) return "the battle is hidden in the scene's BATTLE";
    }
    // The position is tested only in MAIN on a floor; at home and in the other states it is not
    // judged. The message gives the row (y) first, then the column (x).
    if (s == DungeonState::MAIN && !state.IsHome() && !state.StandsOnGrid())
        return "the party stands outside the floor at " + Num(state.GetDataPD().GetPy()) + "," +
               Num(state.GetDataPD().GetPx());
    return {};
}

// The hub and each of its windows may be absent, and an absent one is passed over.
std::string Invariants::CheckWindows(const SCmng_dungeon& scm) {
    const MenusManager* hub = scm.mem;
    if (!hub) return {};
    if (hub->state == MenuWindowKind::USKILL_CHARASELECT) return "menus: the hub's front window is USKILL_CHARASELECT";
    // Every window of the hub: its state one of its own, and switched off only when hidden.
    struct Window {
        const char* name;
        const engine::Component* component;
        const WindowCore* core;
        // The highest state number the window may have. The range test starts at 0, so it relies
        // on the window's states being numbered upwards with this one last. Where HIDE is given,
        // the window has no states of its own beyond the shared ones; a state added after the last
        // one must be entered in the table below.
        int lastState;
    };
    // Generic because the windows are different classes with different state enums; it reduces
    // each to the same plain record. A null window gives a null core, so the one test of the
    // component in the loop covers both pointers.
    auto window = [](const char* name, const auto* w, auto last) {
        return Window{name, w, w ? &w->core : nullptr, static_cast<int>(last)};
    };
    using Item = ItemWindowManager::ItemWindowState;
    // Built anew on each call, so the pointers are the ones the hub holds in this frame.
    const Window windows[] = {
        window("item", hub->iwm, Item::USECHECK_ITEM),
        window("custom equipment", hub->cem, WindowCore::HIDE),
        window("status", hub->stwm, StatusWindowManager::StatusWindowState::CHECK_PSKILL),
        window("passive skills", hub->pswm, WindowCore::HIDE),
        window("unique skills", hub->uswm, USkillWindowManager::USkillWindowState::SELECT_ALLYONE),
        window("settings", hub->sywm, WindowCore::HIDE),
        window("bank", hub->bwm, BankWindowManager::BankWindowState::SELECT),
        window("warehouse", hub->whwm, WindowCore::HIDE),
        window("member change", hub->mcwm, MemberChangeWindowManager::MemberChangeState::SELECT),
        window("forge", hub->fwm, ForgeWindowManager::ForgeWindowState::INFO),
        window("shop", hub->shwm, WindowCore::HIDE),
        window("mechanic", hub->vcwm, VekkelConnectWindowManager::VekkelConnectWindowState::MOVE),
    };
    for (const Window& w : windows) {
        if (!w.component) continue;
        if (!Within(w.core->state, 0, w.lastState))
            return std::string("menus: the ") + w.name + " window is in state " + Num(w.core->state);
        // Works one way only: a window that is switched on but in HIDE passes, while one switched
        // off in any other state is reported.
        if (!w.component->Object().ActiveSelf() && w.core->state != WindowCore::HIDE)
            return std::string("menus: the ") + w.name + " window is switched off in state " + Num(w.core->state);
    }
    return {};
}
