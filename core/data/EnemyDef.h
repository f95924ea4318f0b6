// The unchanging base data of one kind of enemy.
#pragma once
#include <string>
#include <vector>

#include "core/data/Element.h"

// Plain value type whose fields are public beside the getters. MasterDataChecks reads id, hp and
// drops directly, so renaming one of those fields reaches beyond the getters.
class EnemyDef {
public:
    // Leaves hp at 0, a value MasterDataChecks::CheckEnemies refuses, so a default record must be
    // filled before it can pass as master data.
    EnemyDef() = default;
    EnemyDef(std::string name, std::string id, Element element, int hp, int attack, int defence,
             int money, const std::vector<std::string>& drops, std::string description,
             std::string specialText);

    const std::string& GetName() const { return name; }
    const std::string& GetId() const { return id; }
    Element GetElement() const { return element; }
    int GetHp() const { return hp; }
    int GetAtk() const { return attack; }
    int GetDef() const { return defence; }
    int GetMoney() const { return money; }
    // Refers into this record, so the reference lasts only as long as the record does.
    const std::vector<std::string>& GetDrops() const { return drops; }
    const std::string& GetDescription() const { return description; }
    const std::string& GetSpecialText() const { return specialText; }

    std::string name;
    std::string id;
    Element element = Element::KAMI;
    int hp = 0;
    int attack = 0;
    int defence = 0;
    int money = 0;
    // Item ids the enemy can drop.
    std::vector<std::string> drops;
    std::string description;
    std::string specialText;
};
