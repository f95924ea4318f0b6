/*
 * Fills an enemy record from values already parsed: the texts arrive by value and are moved into
 * the fields, while the drop list is copied.
 */
#include "core/data/EnemyDef.h"

EnemyDef::EnemyDef(std::string name, std::string id, Element element, int hp, int attack, int defence,
                   int money, const std::vector<std::string>& drops, std::string description,
                   std::string specialText)
    : name(std::move(name)),
      id(std::move(id)),
      element(element),
      hp(hp),
      attack(attack),
      defence(defence),
      money(money),
      drops(drops),
      description(std::move(description)),
      specialText(std::move(specialText)) {}
