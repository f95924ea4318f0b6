// The live state of one party slot: which character stands in it, HP, the points of its
// three unique skills, its ailments, its three equipment items with the passive skills of
// the memories set into them, and the flags battle and the unique skills set during a
// fight. Every combat statistic is computed on demand from equipment and skills.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/AilmentState.h"
#include "core/player/ItemInstance.h"
#include "core/save/JsonRecord.h"
#include "core/data/TalkKind.h"

class CharaDef;

class PartyMember {
public:
    static constexpr int kEquipSlots = 3;
    static constexpr int kSkillCount = 3;

    // Character number 0.
    PartyMember();
    // Character number cnum, -1 for a slot without a character.
    explicit PartyMember(int cnum);
    // Copies keep their own ailment state pointing at themselves.
    PartyMember(const PartyMember& other);
    PartyMember(PartyMember&& other) noexcept;
    PartyMember& operator=(const PartyMember& other) = default;
    PartyMember& operator=(PartyMember&& other) noexcept = default;

    // No skills and no equipment, then a full recovery.
    void Reset();
    // HP to the max, no ailments, skill points refilled, every battle flag cleared.
    void FullRecover();
    // End of a battle: the battle flags go, a max-HP boost ends and cuts HP to the new max.
    void ClearBattleFlags();
    // Puts a copy of the item into equipment slot k. At home every change heals fully.
    void Equip(int k, const ItemInstance& item, bool keepHp);
    void Unequip(int k);
    // Up to the maximum HP; never lowers HP that stands above it.
    void Heal(int n);
    void SetHp(int n);
    void Damage(int n);
    // Damage that cannot knock out: HP stops at 1.
    void DamageNonLethal(int n);
    void AddSkillPoint(int k, int n);
    void UseSkillPoint(int k, int n);
    void RefillSkillPoints();
    // The skill list: the memory ids of the usable memory slots of the equipment that is not
    // broken, each counted per copy or once by its memory's flag, sorted by memory row order.
    void RebuildSkills();
    // The equipment slots that hold a piece, in slot order.
    std::vector<int> WornSlots() const;
    // One durability less on the worn piece of equipment slot k (none when the slot is empty);
    // a piece that breaks stops giving its memories' skills at once.
    void WearEquip(int k);
    // The same on every worn piece.
    void WearAllEquip();

    int GetCnum() const { return cnum; }
    // Accepts -1 (no character) or a character number; anything else is refused and logged.
    void SetCnum(int value);
    int GetHp() const { return hp; }
    std::array<ItemInstance, kEquipSlots>& GetEquip() { return equip; }
    const std::array<ItemInstance, kEquipSlots>& GetEquip() const { return equip; }
    std::vector<std::string>& GetSkills() { return skills; }
    const std::vector<std::string>& GetSkills() const { return skills; }
    std::array<int, kSkillCount>& GetSkillPoints() { return skillPoint; }
    const std::array<int, kSkillCount>& GetSkillPoints() const { return skillPoint; }
    bool IsDown() const { return down; }
    void SetDown(bool value) { down = value; }
    bool IsGuarding() const { return guarding; }
    void SetGuarding(bool value) { guarding = value; }
    bool HasActed() const { return acted; }
    void SetActed(bool value) { acted = value; }

    bool IsPresent() const { return cnum != -1; }
    bool IsActive() const { return IsPresent() && !down; }
    // The character at index cnum; none for an empty slot or an unknown number.
    const CharaDef* GetCharaDef() const;
    // A random talk line of the situation; empty without a character.
    std::string GetFaceText(TalkKind situation) const;
    float GetHpRatio() const;
    int CountSkill(std::string_view id) const;
    bool HasSkill(std::string_view id) const;
    bool HasCursedEquip() const;
    // Misfortune: the YAKU counter is at least 1.
    bool IsUnlucky() const;

    int GetMaxHp() const;
    int GetAttack() const;
    int GetDefence() const;
    int GetHitRate() const;
    int GetEvasion() const;
    int GetCriticalRate() const;

    int cnum = 0;
    int hp = 0;
    std::array<int, kSkillCount> skillPoint{};
    AilmentState ailments{this};
    std::vector<std::string> skills;
    std::array<ItemInstance, kEquipSlots> equip;
    bool down = false;
    bool guarding = false;
    bool acted = false;
    bool battleMarkA = false;
    bool decoy = false;
    bool maxHpBoost = false;
    bool counter = false;
    bool battleMarkB = false;
    bool attackBoost = false;
    float nextAttackRate = 1.0f;

    // The member's own stored fields; ailments and equipment are stored under keys of their own.
    JSON_RECORD(PartyMember, cnum, hp, skillPoint, battleMarkA, decoy, maxHpBoost, counter, battleMarkB,
                attackBoost, nextAttackRate)

private:
    // Σ over i = 1..20 of i times the copies of prefix + i.
    int SumFamily(std::string_view prefix) const;
    int SkillMax(int k) const;
    static bool ValidSlot(int k, const char* operation);
};
