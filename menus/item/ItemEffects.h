// What a used item does outside battle, and what food does in battle too: food eaten by one
// party member acts by its first number and its special-effect text, discs on the floor or on
// another item and codes act by their id. Each operation returns the sentence the item window
// puts into its closing message, possibly empty. The screen and the scene are reached through
// the host; the used item itself is left to the caller, which uses it up whatever the result.
#pragma once
#include <string>

#include "engine/render/Color.h"

namespace engine { class Random; }
class GameDataLookup;
class ItemEffectHost;
class ItemInstance;
class PlayerState;

class ItemEffects {
public:
    // The floating numbers' colours: the battle's heal and damage colours.
    static constexpr engine::Color kHealColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kDamageColor{1.0f, 0.0f, 0.0f, 1.0f};
    // What "stealthwalk" and "noisywalk" set on the walk record.
    static constexpr int kStealthSteps = 40;
    static constexpr int kNoisyEncounterCount = 20;
    static constexpr int kNoisySteps = 3;

    // `random` draws the count of "creater".
    ItemEffects(PlayerState& player, const GameDataLookup& data, ItemEffectHost& host, engine::Random& random);

    // Food eaten by the member of party slot `slot` (0..2); `onBattle` while a battle runs.
    std::string Food(const ItemInstance& food, int slot, bool onBattle);
    // A disc on the floor (no target) or on the target item.
    std::string Disc(const ItemInstance& disc, ItemInstance* target);
    std::string Code(const ItemInstance& code);

private:
    std::string FieldDisc(const std::string& id);
    std::string TargetDisc(const std::string& id, ItemInstance& target);
    // The target turned into a new item of that kind (its bag slot freed first).
    std::string Transform(ItemInstance& target, const char* newId, const char* sentence);

    PlayerState& player_;
    const GameDataLookup& data_;
    ItemEffectHost& host_;
    engine::Random& random_;
};
