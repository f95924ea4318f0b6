// A battle on the real dungeon scene for the effects a window hands over (unique skills, cards,
// discs): one to three enemies of a kind ("bugmaru", neutral to every element, by default)
// with 500 HP and no defence, so a neutral hit does its power exactly; member 0 acts, played
// by the character given, at full HP with full skill points, and item kinds start unknown.
// Every rule draw after the set-up must be scripted; the floating numbers, the talk balloons
// and the effects heard can be read back.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "core/data/CharaDef.h"
#include "core/data/CharaIds.h"
#include "core/player/PartyMember.h"
#include "dungeon/panels/DamageTextScript.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Bt_default.h"

class EffectBattle {
public:
    static constexpr int kFoeHp = 500;

    struct Shown {
        std::string text;
        engine::Color colour;
        glm::vec2 at;
    };

    explicit EffectBattle(const char* chara = "lume", int foes = 1, const char* foe = "bugmaru") {
        world.state->SetNoIdfItems();  // food, disc and card kinds start unknown
        world.StartAgainst(std::vector<std::string>(static_cast<std::size_t>(foes), foe));
        PartyMember& m = Member(0);
        m.SetCnum(CharaIds::IndexOf(chara));
        m.RefillSkillPoints();
        m.hp = m.GetMaxHp();
        for (int k = 0; k < BattleManager::kSlots; ++k) {
            EnemyClass& e = Foe(k);
            if (!e.IsExist()) continue;
            e.hp = e.maxHp = kFoeHp;
            e.def = 0;
        }
        EXPECT_EQ(Btm().phase, BattlePhase::TURN_PLAYER);
        EXPECT_EQ(Btm().actingMember, 0);
        world.Heard();
        world.problems.clear();
        world.Script();
    }

    BattleManager& Btm() { return *world.btm; }
    MenusManager& Hub() { return *world.scm->mem; }
    PartyMember& Member(int k) { return world.state->GetCd(k); }
    EnemyClass& Foe(int k) { return world.btm->Enemy(k); }
    // The slots the foes stand in: one foe in the middle, two at the sides, three in all.
    static std::vector<int> Slots(int foes) {
        if (foes == 1) return {1};
        if (foes == 2) return {0, 2};
        return {0, 1, 2};
    }
    // A power written as a rate of member 0's attack.
    int Power(float rate) { return static_cast<int>(rate * static_cast<float>(Member(0).GetAttack())); }

    // Draws 0..99 answered in this order.
    EffectBattle& Draws(std::initializer_list<int> values) { return Draws(std::vector<int>(values)); }
    EffectBattle& Draws(const std::vector<int>& values) {
        for (int v : values) world.Script().Expect(0, 100, v);
        return *this;
    }
    bool AllDrawsTaken() const { return world.rules.Remaining() == 0; }

    // Puts a stack of the item into bag slot 0 and hands it over, as the bag window does.
    ItemInstance& Hand(const char* id, int stack = 1) {
        ItemInstance& slot = world.state->GetBag()[0];
        slot.Init(id, 0);
        slot.SetStack(stack);
        Hub().TmpItemData = &slot;
        return slot;
    }

    // The table's value of a skill or an item, retuned for this world's own tables.
    SkillDef& SkillOf(const char* chara, int k) {
        return const_cast<CharaDef*>(world.data.GetCbd(chara))->skills[static_cast<std::size_t>(k)];
    }
    ItemDef& ItemOf(const char* id) { return const_cast<ItemDef&>(*world.data.GetIBD(id)); }

    // The numbers floating now.
    std::vector<Shown> Numbers() {
        std::vector<Shown> shown;
        for (DamageTextScript* n : Btm().hpTex->pool)
            if (n->Acted) shown.push_back({n->text->text, n->text->color, n->rectTransform->LocalPosition()});
        return shown;
    }

    // Empties every talk balloon, so that Said tells what is said from here on.
    void Hush() {
        for (StatusVisualManager* panel : Btm().svms) panel->text_talk->text.clear();
    }
    // Whether member k's balloon holds one of its character's lines for the situation.
    bool Said(int k, TalkKind kind) {
        const std::string& said = Btm().svms[static_cast<std::size_t>(k)]->text_talk->text;
        const auto& lines = Member(k).GetCharaDef()->talkLines[static_cast<std::size_t>(kind)];
        return !said.empty() && std::find(lines.begin(), lines.end(), said) != lines.end();
    }
    bool Silent(int k) { return Btm().svms[static_cast<std::size_t>(k)]->text_talk->text.empty(); }

    BattleWorld world;
};
