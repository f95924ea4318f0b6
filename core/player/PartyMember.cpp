/*
 * Holds the rules of one party member: equipment, the skills drawn from its memories, HP, skill
 * points and battle flags. Changing equipment rebuilds the skill list, and the stat getters
 * compute their values afresh from that list, the worn pieces and the ailments. The list must
 * therefore be rebuilt before HP is compared with the maximum. Slot 0 supplies attack and hit
 * rate, slot 1 defence and evasion, and slot 2 holds the amulet.
 */
#include "core/player/PartyMember.h"

#include <algorithm>

#include "core/data/CharaDef.h"
#include "core/data/CharaIds.h"
#include "core/data/GameDataLookup.h"
#include "core/data/ItemDef.h"
#include "core/data/MemoryDef.h"
#include "core/player/PlayerContext.h"
#include "engine/core/Log.h"

namespace {
// The highest number SumFamily looks for behind a prefix; a memory numbered above it would add
// nothing.
constexpr int kFamilyTop = 20;

int MemoryParam(std::string_view id, int j) { return GameDataLookup::Current().MemoryParam(id, j); }
int ItemParam(std::string_view id, int j) { return GameDataLookup::Current().ItemParam(id, j); }

// Truncated product in single precision.
int Scaled(int value, float factor) { return static_cast<int>(static_cast<float>(value) * factor); }
}  // namespace

PartyMember::PartyMember() { Reset(); }

PartyMember::PartyMember(int cnum) {
    // The character must be set before Reset, which fills the skill points from that character's
    // definition.
    SetCnum(cnum);
    Reset();
}

// Every member is first default-initialised, the ailment state owned by this member; the
// assignment then copies the counts but not the owner.
PartyMember::PartyMember(const PartyMember& other) { *this = other; }

PartyMember::PartyMember(PartyMember&& other) noexcept { *this = std::move(other); }

bool PartyMember::ValidSlot(int k, const char* operation) {
    if (k >= 0 && k < kEquipSlots) return true;
    engine::Log::Error(std::string("PartyMember.") + operation + ": slot " + std::to_string(k) +
                       " is not 0..2; nothing changed");
    return false;
}

// Skills and equipment go first, because FullRecover ends by setting HP to a maximum that depends
// on both.
void PartyMember::Reset() {
    skills.clear();
    for (ItemInstance& item : equip) item.Clear();
    skillPoint.fill(0);
    FullRecover();
}

void PartyMember::FullRecover() {
    ailments.ClearAll();
    RefillSkillPoints();
    down = guarding = acted = false;
    battleMarkA = decoy = maxHpBoost = counter = battleMarkB = attackBoost = false;
    nextAttackRate = 1.0f;
    // After the flags: the boosted maximum is gone.
    hp = GetMaxHp();
}

// Leaves ailments, skill points and the down flag alone, unlike FullRecover.
void PartyMember::ClearBattleFlags() {
    counter = battleMarkB = attackBoost = guarding = acted = battleMarkA = decoy = false;
    nextAttackRate = 1.0f;
    if (maxHpBoost) {
        maxHpBoost = false;
        // HP is cut only when the boost was active. A member at 130 whose maximum falls back to
        // 100 ends at 100; one at 70 keeps 70.
        hp = std::min(hp, GetMaxHp());
    }
}

void PartyMember::Equip(int k, const ItemInstance& item, bool keepHp) {
    if (!ValidSlot(k, "Equip")) return;
    equip[static_cast<std::size_t>(k)].CopyFrom(item);
    // Must precede the HP cap, since the new memories can change the maximum.
    RebuildSkills();
    if (!keepHp) hp = std::min(hp, GetMaxHp());
    // At home a change of equipment also refills HP, by up to 999 and no further than the maximum.
    if (PlayerContext::Current().IsHome()) Heal(999);
}

void PartyMember::Unequip(int k) {
    if (!ValidSlot(k, "Unequip")) return;
    equip[static_cast<std::size_t>(k)].Clear();
    RebuildSkills();
    hp = std::min(hp, GetMaxHp());
    if (PlayerContext::Current().IsHome()) Heal(999);
}

// A heal never lowers HP: a member standing above its maximum (a boost that ended, equipment
// changed away from home) keeps what it has.
void PartyMember::Heal(int n) {
    const int healed = std::max(std::min(hp + n, GetMaxHp()), 0);
    hp = n >= 0 ? std::max(hp, healed) : healed;
}

// Unlike Heal, this pulls HP down to the maximum when it stands above it.
void PartyMember::SetHp(int n) { hp = std::min(std::max(n, 0), GetMaxHp()); }

// Damage never heals: a negative amount counts as none.
void PartyMember::Damage(int n) { hp = std::max(hp - std::max(n, 0), 0); }

// Stops at 1, but never lifts a member already at 0 back to 1.
void PartyMember::DamageNonLethal(int n) { hp = std::max(hp - std::max(n, 0), std::min(hp, 1)); }

// Does not check k; callers pass an index from 0 to kSkillCount - 1.
int PartyMember::SkillMax(int k) const {
    const CharaDef* chara = GetCharaDef();
    return chara ? chara->GetSkills()[static_cast<std::size_t>(k)].maxPoints : 0;
}

void PartyMember::AddSkillPoint(int k, int n) {
    if (k < 0 || k >= kSkillCount) return;
    int& points = skillPoint[static_cast<std::size_t>(k)];
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered
    // bounds. Without a character definition the maximum is 0, so the points become 0.
    points = std::clamp(points + n, 0, std::max(SkillMax(k), 0));
}

void PartyMember::UseSkillPoint(int k, int n) {
    if (k < 0 || k >= kSkillCount) return;
    int& points = skillPoint[static_cast<std::size_t>(k)];
    points = std::max(points - n, 0);
}

void PartyMember::RefillSkillPoints() {
    // Without a character definition the points stay as they are.
    if (!GetCharaDef()) return;
    for (int k = 0; k < kSkillCount; ++k) skillPoint[static_cast<std::size_t>(k)] = SkillMax(k);
}

// Builds the list from nothing in slot order, then sorts it by definition index. Call it after any
// change to a worn piece, its memories or its broken state, or the stats keep using the old
// skills.
void PartyMember::RebuildSkills() {
    skills.clear();
    const GameDataLookup& data = GameDataLookup::Current();
    std::vector<int> order;
    for (int i = 0; i < kEquipSlots; ++i) {
        ItemInstance& item = equip[static_cast<std::size_t>(i)];
        // A broken piece's memories do not work, as its detail tells the player.
        if (item.GetDurability() <= 0) continue;
        const int usable = item.GetMemorySlotCount();
        for (int j = 0; j < usable; ++j) {
            const std::string& id = item.GetMemorySlots()[static_cast<std::size_t>(j)];
            if (id.empty()) continue;
            const MemoryDef* def = data.GetSbd(id);
            if (!def) {
                engine::Log::Warning("PartyMember: no memory definition for id \"" + id + "\"; it is ignored");
                continue;
            }
            // A memory set into a piece of the wrong slot stays there but has no effect.
            if (!def->FitsSlot(i)) continue;
            // HasSkill searches the list built so far, so a memory without the flag counts once
            // across all pieces. Flagged ones are entered repeatedly, and CountSkill then adds up
            // the copies.
            if (!def->GetFlag() && HasSkill(id)) continue;
            skills.push_back(id);
            order.push_back(def->GetIndex());
        }
    }
    // Sorts both lists together, smallest index first, so order[p] keeps describing skills[p]:
    // indices 5, 2, 9 become 2, 5, 9.
    for (std::size_t p = 0; p + 1 < skills.size(); ++p) {
        for (std::size_t q = p + 1; q < skills.size(); ++q) {
            if (order[q] < order[p]) {
                std::swap(order[p], order[q]);
                std::swap(skills[p], skills[q]);
            }
        }
    }
}

std::vector<int> PartyMember::WornSlots() const {
    std::vector<int> worn;
    for (int k = 0; k < kEquipSlots; ++k)
        if (!equip[static_cast<std::size_t>(k)].IsEmpty()) worn.push_back(k);
    return worn;
}

void PartyMember::WearEquip(int k) {
    if (k < 0 || k >= kEquipSlots) return;
    ItemInstance& item = equip[static_cast<std::size_t>(k)];
    if (item.IsEmpty()) return;
    item.DamageDurability(1);
    // A broken piece stays in its slot, but its memories must leave the skill list.
    if (item.GetDurability() <= 0) RebuildSkills();
}

void PartyMember::WearAllEquip() {
    for (int k = 0; k < kEquipSlots; ++k) WearEquip(k);
}

void PartyMember::SetCnum(int value) {
    // -1 is accepted and stands for no character; GetCharaDef then returns null.
    if (value < -1 || value >= CharaIds::Count()) {
        engine::Log::Error("PartyMember.SetCnum: " + std::to_string(value) +
                           " is no character number; it stays " + std::to_string(cnum));
        return;
    }
    cnum = value;
}

const CharaDef* PartyMember::GetCharaDef() const {
    if (cnum < 0) return nullptr;
    return GameDataLookup::Current().GetCharaAt(cnum);
}

std::string PartyMember::GetFaceText(TalkKind situation) const {
    const CharaDef* chara = GetCharaDef();
    return chara ? chara->GetTalk(situation) : std::string();
}

float PartyMember::GetHpRatio() const {
    const int max = GetMaxHp();
    if (max <= 0) return 0.0f;
    // Can exceed 1, because HP may stand above the maximum.
    return static_cast<float>(hp) / static_cast<float>(max);
}

int PartyMember::CountSkill(std::string_view id) const {
    return static_cast<int>(std::count(skills.begin(), skills.end(), id));
}

bool PartyMember::HasSkill(std::string_view id) const {
    return std::find(skills.begin(), skills.end(), id) != skills.end();
}

bool PartyMember::HasCursedEquip() const {
    return std::any_of(equip.begin(), equip.end(),
                       [](const ItemInstance& item) { return !item.IsEmpty() && item.IsCursed(); });
}

// The counter is in tenths of a turn, so misfortune holds until the last tenth is gone.
bool PartyMember::IsUnlucky() const { return ailments.GetCounts()[static_cast<std::size_t>(AilmentKind::YAKU)] >= 1; }

// Adds up numbered memories, each worth its own number per copy: two "hpp3" and one "hpp5" give 3
// * 2 + 5 = 11. Ids are compared whole, so "hpp1" does not match "hpp10".
int PartyMember::SumFamily(std::string_view prefix) const {
    int sum = 0;
    std::string id(prefix);
    for (int i = 1; i <= kFamilyTop; ++i) {
        // Cuts off the previous number before the next one is appended.
        id.resize(prefix.size());
        id += std::to_string(i);
        sum += i * CountSkill(id);
    }
    return sum;
}

int PartyMember::GetMaxHp() const {
    int h = 40 + SumFamily("hpp");
    if (HasSkill("sozaihane")) h += MemoryParam("sozaihane", 0);
    if (HasSkill("kinzokubody")) h += MemoryParam("kinzokubody", 0);
    const std::string& amulet = equip[2].GetId();
    if (amulet == "tairyokugohu") h += ItemParam("tairyokugohu", 0);
    if (amulet == "kenkogohu") h += ItemParam("kenkogohu", 0);
    float m = 1.0f;
    if (maxHpBoost) {
        // The factor comes from the second skill of "zelbra", whichever member has the boost;
        // without that definition it stays 1.
        if (const CharaDef* zelbra = GameDataLookup::Current().GetCbd("zelbra")) m = zelbra->GetSkills()[1].rate;
    }
    // The boost multiplies the whole sum, bonuses included, and truncates: 55 at a factor of 1.5
    // gives 82.
    return Scaled(h, m);
}

int PartyMember::GetAttack() const {
    int a = 10 + SumFamily("atkp");
    if (HasSkill("perumotsubasa")) a += MemoryParam("perumotsubasa", 1);
    if (HasSkill("sozaihane")) a += MemoryParam("sozaihane", 0);
    if (HasSkill("ittenshuchu")) a -= MemoryParam("ittenshuchu", 0);
    if (equip[2].GetId() == "kinnikugohu") a += ItemParam("kinnikugohu", 0);
    if (!equip[0].IsEmpty()) a += equip[0].GetPower();
    if (attackBoost) {
        if (const CharaDef* pink = GameDataLookup::Current().GetCbd("pinkzelbra")) a += pink->GetSkills()[2].value;
    }
    // Halves after all additions, so the weapon and the boost are halved too. A sum of 41 becomes
    // 20, and misfortune then makes it 15.
    if (HasSkill("wideattack")) a /= 2;
    return std::max(Scaled(a, IsUnlucky() ? 0.75f : 1.0f), 1);
}

// Misfortune does not lower defence, unlike attack and hit rate.
int PartyMember::GetDefence() const {
    int d = 10 + SumFamily("defp");
    if (HasSkill("perumotsubasa")) d -= MemoryParam("perumotsubasa", 0);
    if (HasSkill("sozaihane")) d += MemoryParam("sozaihane", 0);
    if (HasSkill("kinzokubody")) d += MemoryParam("kinzokubody", 1);
    if (equip[2].GetId() == "kamegohu") d += ItemParam("kamegohu", 0);
    if (!equip[1].IsEmpty()) d += equip[1].GetPower();
    // Deductions cannot take defence below 1.
    return std::max(d, 1);
}

int PartyMember::GetHitRate() const {
    // Bare hands hit at 90. A cursed weapon's rate is already reduced by GetRate, so misfortune
    // comes on top: 80 becomes 60, then 45.
    int h = equip[0].IsEmpty() ? 90 : equip[0].GetRate();
    h += SumFamily("hitp");
    if (HasSkill("ittenshuchu")) h += MemoryParam("ittenshuchu", 1);
    return std::max(Scaled(h, IsUnlucky() ? 0.75f : 1.0f), 1);
}

int PartyMember::GetEvasion() const {
    const int e = (equip[1].IsEmpty() ? 0 : equip[1].GetRate()) + SumFamily("avdp");
    // A negative total counts as no evasion.
    return std::max(e, 0);
}

int PartyMember::GetCriticalRate() const {
    int c = 5;
    // These bonuses are fixed numbers, not table parameters; both together raise the 5 to 14.
    if (HasSkill("singan")) c += 5;
    if (HasSkill("perumotsubasa")) c += 4;
    if (equip[1].GetId() == "kengogohu") {
        if (GameDataLookup::Current().GetSbd("kengogohu")) c = MemoryParam("kengogohu", 0);
    }
    return std::max(c, 0);
}
