/*
 * Answers whether a way past the lock is open and takes its price, working straight on the player
 * state and keeping nothing of its own. HasCrackCode and CanCrackBySkill only read; UseCrackCodes
 * and UseCrackingSkill spend without asking first, so the caller decides beforehand.
 */
#include "dungeon/treasure/TreasureLock.h"

#include <algorithm>

#include "core/data/CharaDef.h"
#include "core/data/GameDataLookup.h"
#include "core/player/PlayerState.h"

namespace {

bool IsMechanic(const PartyMember& member) {
    const CharaDef* chara = member.GetCharaDef();
    return chara && chara->GetFullName() == TreasureLock::kMechanic;
}

}  // namespace

int TreasureLock::UnlockRate(const PlayerState& player, const MapCell& cell) {
    const int n = player.GetActSkillParty(kUnlockMemory);
    const int p = GameDataLookup::Current().MemoryParam(kUnlockMemory, 0);
    // With a base of 40, two copies and a parameter of 15 the chance is 70; with a base of 80 the
    // sum of 110 is cut to 100.
    return std::min(cell.unlockRate + n * p, 100);
}

bool TreasureLock::HasCrackCode(const PlayerState& player) { return player.IsHaveThatItem(kCrackCode); }

bool TreasureLock::CanCrackBySkill(const PlayerState& player) {
    return std::any_of(player.GetCd().begin(), player.GetCd().end(), [](const PartyMember& member) {
        return IsMechanic(member) && member.IsActive() &&
               member.GetSkillPoints()[static_cast<std::size_t>(kCrackingSkill)] >= 1 &&
               !member.ailments.Has(AilmentKind::FUIN);
    });
}

void TreasureLock::UseCrackCodes(PlayerState& player) {
    auto& bag = player.GetBag();
    // Only the first GetMax_bag() slots are visited, so the bag must hold at least that many.
    for (auto item = bag.begin(); item != bag.begin() + player.GetMax_bag(); ++item)
        if (item->GetId() == kCrackCode) item->Clear();
}

void TreasureLock::UseCrackingSkill(PlayerState& player) {
    for (PartyMember& member : player.GetCd())
        if (IsMechanic(member) && member.IsActive()) member.UseSkillPoint(kCrackingSkill, 1);
}
