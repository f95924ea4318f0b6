// The battle window of the dungeon scene and the battle itself: one party of three against one
// to three enemies, from the end of the encounter banner to the tap on the result panel. It
// runs the phases frame by frame (the waits by the battle-speed setting, the alternating turns,
// the start-of-turn ticks, the check for fallen combatants), carries out the party's and the
// enemies' actions, answers the five commands, the cancel button, the enemy taps and the
// escape question, reads the menu hub's notices while a window is open, and gives the rewards
// or the losses. It stays switched off outside battle.
//
// The code is split by topic: BattleManager.cpp (set-up, phases, turns, the check for fallen
// combatants), BattleManagerAttack.cpp (hits, enemy actions, ailments), BattleManagerCommands.cpp
// (commands, escape, notices, the command sheet), BattleManagerSkills.cpp (unique skills, cards,
// discs, thrown food), BattleManagerResults.cpp (victory, defeat, escape result, the tap on the
// result panel) and BattleManagerSupport.cpp (what the others share).
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <glm/vec2.hpp>

#include "core/data/Element.h"
#include "core/data/TalkKind.h"
#include "core/player/AilmentKind.h"
#include "dungeon/battle/BattlePhase.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class Bt_default;
class EnemyClass;
class FloorDef;
class HPTexManager;
class MasterDataTables;
class MenusManager;
class PartyMember;
class PlayerState;
class SCmng_dungeon;
class StatusVisualManager;
class Window_info;

class BattleManager : public engine::Component {
public:
    static constexpr int kSlots = 3;
    // A hidden window switches itself off on this frame.
    static constexpr int kHideFrames = 61;
    static constexpr glm::vec2 kShownAt{0.0f, 0.0f};
    static constexpr glm::vec2 kHiddenAt{0.0f, 1200.0f};
    // Where the enemy slots stand for two and three enemies (one enemy keeps the middle
    // slot's place in the window).
    static constexpr glm::vec2 kPairLeft{-200.0f, 43.0f};
    static constexpr glm::vec2 kPairRight{200.0f, 43.0f};
    static constexpr glm::vec2 kTrioLeft{-330.0f, 43.0f};
    static constexpr glm::vec2 kTrioRight{330.0f, 43.0f};
    static constexpr engine::Color kBossTint{1.0f, 0.0f, 0.0f, 1.0f};
    // The floating numbers' colours: damage, heal, poison, a miss, an ailment that missed.
    static constexpr engine::Color kDamageColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kHealColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kPoisonColor{1.0f, 0.0f, 1.0f, 1.0f};
    static constexpr engine::Color kMissColor{1.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kInflictMissColor{1.0f, 0.3f, 0.5f, 1.0f};
    static constexpr engine::Color kNormalTint{0.0f, 0.6f, 1.0f, 1.0f};
    // The command sheet while hidden, and its two backgrounds parked out of view.
    static constexpr glm::vec2 kSheetAway{0.0f, -600.0f};
    static constexpr float kSheetY = -110.0f;
    static constexpr glm::vec2 kSmallParked{-1100.0f, 0.0f};
    static constexpr glm::vec2 kBigParked{-1100.0f, 14.0f};
    static constexpr const char* kEnemySpritePrefix = "image/enemy/img_enemy_";

    // ---- the battle's fields ----
    SCmng_dungeon* scm = nullptr;
    BattlePhase phase = BattlePhase::HIDE;
    std::map<std::string, std::shared_ptr<engine::Sprite>> enemySprites;
    Window_info* wm = nullptr;
    engine::Image* backPanel = nullptr;
    int delCount = 0;
    engine::RectTransform* rectTransform = nullptr;
    bool enemySideNext = true;
    int actingEnemy = 0;
    int actingMember = 0;
    std::array<EnemyClass*, kSlots> enemy{};
    std::array<PartyMember*, kSlots> party{};
    std::array<StatusVisualManager*, kSlots> svms{};
    engine::RectTransform* rt_shCommand = nullptr;
    engine::RectTransform* panel_shcom = nullptr;
    engine::RectTransform* panel_shcom_big = nullptr;
    Bt_default* bt_cancel = nullptr;
    int count_interval = 0;
    int waitFrames = 20;
    engine::SceneObject* go_result = nullptr;
    engine::Text* text_result = nullptr;
    int targetIndex = -1;
    bool wideAttack = false;
    BattlePhase savedPhase = BattlePhase::WAIT;

    // ---- set by the scene ----
    // The floating numbers over the panels and the enemies.
    HPTexManager* hpTex = nullptr;
    // The player state and tables; the scene controller's when unset (else the run's own).
    PlayerState* player = nullptr;
    MasterDataTables* data = nullptr;
    // Where the message box stands during a battle; it goes back to its own place afterwards.
    // Tall enough for three lines of body text (the font's line is about 1.45 of its size)
    // inside the box's margins, and as high as the canvas allows, over the enemies' heads.
    glm::vec2 messageAt{0.0f, 200.0f};
    glm::vec2 messageSize{760.0f, 136.0f};

    // ---- entry points from outside the battle ----
    void SetAppear();
    void SetHide();
    void StartEvent();
    void EndEvent();
    void End();
    const std::map<std::string, std::shared_ptr<engine::Sprite>>& GetSpriteEnemy() const { return enemySprites; }

    // ---- unique skills, cards, discs and thrown food: their selection and their effects ----
    void Uskill_Select();
    void ActUskill();
    void CardEnemySelect();
    void DataThrowSelect();
    void DiscThrowSelect();
    void ActCardEffect();
    void ActDiscEffect();
    void ActDataThrowEffect();

    // ---- phases and turns ----
    void PrepareBattle();
    void StartPlayerTurn();
    void StartEnemyTurn();
    void BeginEnemyAction();
    void CheckDeadStep();

    // ---- hits, enemy actions and ailments ----
    void ExecutePlayerAttack();
    void ActAllyAttack(int power = -1, bool fixed = false, const std::string& skillName = "", int hitChance = -1,
                       int criticalBonus = -1, Element element = Element::NONE);
    void EnemyAct();
    void PickEnemyTarget();
    void EnemySpecialAttackAll();
    void ActEnemyAttack(int mode);
    void ApplyEnemyHitEffects(int enemySlot, int memberSlot);
    void InflictOnMember(int chance, int memberSlot, AilmentKind kind);
    void InflictOnEnemy(int enemySlot, AilmentKind kind, int chance, bool silent);

    // ---- commands, escape and the command sheet ----
    void BtACT_Attack();
    void BtACT_Guard();
    void BtACT_Item();
    void BtACT_Status();
    void BtACT_Escape();
    void BtCancel();
    void SelEnemy(int k);
    void ActChoose(int answer);
    int GetEscapeChance() const;
    void TryEscape();
    void SetSheetCommand();

    // ---- results ----
    void GiveVictoryRewards();
    void ApplyDefeatPenalty();
    void ShowEscapeResult();
    void ResultEnd();

    // ---- what the parts above share ----
    PlayerState& PlayerData() const;
    MasterDataTables& Data() const;
    // The current floor's definition; none at home or past the table.
    const FloorDef* Floor() const;
    MenusManager* Hub() const;
    PartyMember& Actor() const { return *party[static_cast<std::size_t>(actingMember)]; }
    // Whether a number names a slot (0..2); a slot's party panel, none outside them.
    static bool InSlots(int slot) { return slot >= 0 && slot < kSlots; }
    StatusVisualManager* Panel(int slot) const { return InSlots(slot) ? svms[static_cast<std::size_t>(slot)] : nullptr; }
    EnemyClass& Enemy(int slot) const { return *enemy[static_cast<std::size_t>(slot)]; }
    // Whether a number names a slot with an enemy still standing in it.
    bool LivingEnemy(int slot) const;
    // The short name of a member, and an enemy's name.
    std::string MemberName(int slot) const;
    std::string EnemyName(int slot) const;
    // Param 0 (or 1) of a memory or an item definition; 0 when the tables lack it.
    int MemoryParam(std::string_view memoryId, int k = 0) const;
    int ItemParam(std::string_view itemId, int k = 0) const;
    // A party panel's place (none: the canvas centre), and a member's talk line.
    glm::vec2 PanelPos(int slot) const;
    void Talk(int slot, TalkKind kind);
    // Heals the member in a slot: the amount in green over its panel, the panel refreshed.
    void HealMember(int slot, int amount);
    // A floating number (or word) at a place, in a colour, marked critical or not.
    void Number(const std::string& text, glm::vec2 at, engine::Color color, bool critical = false);
    void Sound(const std::string& name);
    // The message box: a message that stays, one that closes after some seconds, closed.
    void Message(const std::string& text);
    void MessageFor(const std::string& text, int seconds);
    void CloseMessage();
    void ShowCancel(bool shown);
    // An enemy pick: the phase, its question (no timer) and the cancel button.
    void AskForEnemy(BattlePhase pick, const std::string& question);
    // The end of a battle for the party: every member's battle flags cleared, panels refreshed.
    void ClearPartyBattleFlags();
    // Logs that an operation found nothing to work on (or no such slot) and does nothing.
    static void Refuse(const char* operation, std::string_view what);
    static void Refuse(const char* operation, std::string_view what, int slot);
    // Puts a rectangle of the window in place (nothing without one).
    static void MoveTo(engine::RectTransform* rect, glm::vec2 at);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    // One frame of a wait: true on the frame the wait ends.
    bool WaitEnds();
    // Reads the menu hub's notice while the bag or the status window is open.
    void ReadMenuNotice();
    void LoadEnemySprites();
    void ShowResult(const std::string& text);
};
