/*
 * Keeps a combatant's ailments as countdowns in tenths of a turn, so one counter serves both
 * battle turns and field steps. An attempt to inflict one passes the owner's resistances first and
 * a random draw last, then writes the full duration from the ailment table.
 */
#include "core/player/AilmentState.h"

#include <algorithm>

#include "core/data/GameDataLookup.h"
#include "core/data/MemoryDef.h"
#include "core/player/PartyMember.h"
#include "engine/core/Random.h"

namespace {
// Does no range check; callers test IsKind first.
std::size_t Index(AilmentKind kind) { return static_cast<std::size_t>(kind); }
}  // namespace

bool AilmentState::TryInflict(AilmentKind kind, int chance) {
    if (!AilmentTable::IsKind(kind)) return false;
    if (owner) {
        const int resist = owner->CountSkill("protarmor");
        if (resist >= 1) {
            const MemoryDef* def = GameDataLookup::Current().GetSbd("protarmor");
            // Each copy of the memory counts: with a parameter of 20, two copies take a chance of
            // 50 down to 10.
            if (def) chance -= resist * def->GetParams()[0];
        }
        if (owner->IsGuarding()) return false;
        const auto& equip = owner->GetEquip();
        if (kind == AilmentKind::POISON && equip[2].GetId() == "koukinnogohu") return false;
        if (kind == AilmentKind::MAHI && equip[1].GetId() == "mahisirazu") return false;
    }
    // The draw comes last, so a refusal above leaves the random stream where it was.
    if (engine::Random::Rules().Range(0, 100) >= chance) return false;
    // Restarts the duration instead of adding to it. Poison gets 4 * 10 = 40, which is 4 battle
    // turns or 40 steps.
    count[Index(kind)] = AilmentTable::Duration(kind) * 10;
    return true;
}

void AilmentState::TickTurn() {
    for (int& c : count) {
        // Field steps can leave a remainder below 10; a counter of 3 ends at 0, not at -7.
        if (c > 0) c = std::max(c - 10, 0);
    }
}

void AilmentState::TickStep() {
    for (int& c : count) {
        if (c > 0) c = std::max(c - 1, 0);
    }
}

bool AilmentState::Has(AilmentKind kind) const { return AilmentTable::IsKind(kind) && count[Index(kind)] > 0; }

void AilmentState::Clear(AilmentKind kind) {
    if (AilmentTable::IsKind(kind)) count[Index(kind)] = 0;
}

void AilmentState::ClearAll() { count.fill(0); }

void AilmentState::SetCounts(std::span<const int> values) {
    const std::size_t n = std::min(values.size(), count.size());
    for (std::size_t i = 0; i < n; ++i) count[i] = values[i];
}
