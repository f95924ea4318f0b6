// The ailment counters of one combatant: the remaining duration of each ailment in tenths
// of a battle turn (0 = absent), the attempt to inflict one, and the countdown per battle
// turn and per step on the field. A party member's state consults its owner's resistances;
// an enemy's has no owner.
#pragma once
#include <array>
#include <span>

#include "core/player/AilmentKind.h"
#include "core/player/AilmentTable.h"

class PartyMember;

class AilmentState {
public:
    using Counts = std::array<int, AilmentTable::KindCount()>;

    explicit AilmentState(const PartyMember* owner = nullptr) : owner(owner) {}
    AilmentState(const AilmentState& other) = default;
    // Assignment copies the counts only: a state stays with the combatant that owns it.
    AilmentState& operator=(const AilmentState& other) noexcept {
        count = other.count;
        return *this;
    }

    // Sets the ailment at its full duration with the given chance in percent. Resistance
    // memories lower the chance; guarding and the blocking armour or amulet refuse it
    // without a draw.
    bool TryInflict(AilmentKind kind, int chance);
    // One battle turn: every present ailment loses 10.
    void TickTurn();
    // One step on the field: every present ailment loses 1.
    void TickStep();
    bool Has(AilmentKind kind) const;
    void Clear(AilmentKind kind);
    void ClearAll();
    const Counts& GetCounts() const { return count; }
    // Copies the given values entry by entry; missing entries keep their value, surplus
    // ones are ignored.
    void SetCounts(std::span<const int> values);

    const PartyMember* GetOwner() const { return owner; }

    Counts count{};
    const PartyMember* owner = nullptr;
};
