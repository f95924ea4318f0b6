// One of the battle window's three enemy slots: the live state of the enemy in it (its id, the
// stats rolled for this battle, HP, the acted and fallen flags, its ailments, its own turn
// count and the marks party actions leave for enemy actions and rewards) and its look: the
// picture with its animations ("start", "dmg", "atk", "dead"), the HP bar that shows only once
// the enemy's information is revealed, and the ailment icons packed from the left. It has no
// per-frame work; the battle drives it. Every piece of the look may be missing (a bare slot in
// a test), the state works alike.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <glm/vec2.hpp>

#include "core/player/AilmentState.h"
#include "core/player/AilmentTable.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Image;
class Random;
class RectTransform;
class Slider;
class Sprite;
}  // namespace engine
class BattleManager;
class EnemyDef;
class MasterDataTables;

class EnemyClass : public engine::Component {
public:
    static constexpr const char* kTriggerStart = "start";
    static constexpr const char* kTriggerDmg = "dmg";
    static constexpr const char* kTriggerAtk = "atk";
    static constexpr const char* kTriggerDead = "dead";
    // The stat draws of a new enemy lie between this and 1.2 (both ends possible).
    static constexpr float kBossLowest = 1.0f;
    static constexpr float kLowest = 0.8f;
    static constexpr float kHighest = 1.2f;

    BattleManager* btm = nullptr;
    // The tables the enemy's definition is read from; the master game data's when unset.
    const MasterDataTables* data = nullptr;

    std::string id;  // empty: an empty slot
    bool acted = false;
    int hp = 1;
    int maxHp = 1;
    bool isDead = false;
    int atk = 1;
    int def = 1;
    AilmentState badstc;  // without owner: no resistance applies
    engine::Image* img_enemy = nullptr;
    engine::Slider* hpbar = nullptr;
    std::array<engine::Image*, AilmentTable::KindCount()> img_badst{};
    std::array<std::shared_ptr<engine::Sprite>, AilmentTable::KindCount()> ailmentIcons{};
    bool infoRevealed = false;
    engine::Animator* animator = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    int turnCount = 0;
    bool trueCookieDrop = false;
    bool ItemAbsDrop = false;
    int RevengeTargetNum = -1;

    // An empty slot: stats and HP 1, no id, no ailments, no marks, picture and HP bar off.
    void Reset();
    // Fills the slot for a new battle: three draws between the lower bound (1.0 for a boss,
    // 0.8 otherwise) and 1.2 give maximum HP, attack and defence in that order, from the
    // rules' stream unless a source is given. An id the tables lack is logged and leaves the
    // slot empty.
    void SetPrepare(const std::string& enemyId, bool boss);
    void SetPrepare(const std::string& enemyId, bool boss, engine::Random& random);

    // The definition of the id; none for an empty slot or an unknown id.
    const EnemyDef* GetEbd() const;
    const std::string& GetID() const { return id; }
    bool IsExist() const { return !id.empty(); }
    bool IsAlived() const { return IsExist() && !isDead; }
    bool IsActed() const { return acted; }
    void SetActed(bool value) { acted = value; }
    void SetDead(bool value) { isDead = value; }
    int GetHP() const { return hp; }
    int GetHPMAX() const { return maxHp; }
    float GetHPratio() const;
    // The attack, cut to 0.8 (truncated) while the enemy suffers misfortune.
    int GetATK() const;
    int GetDEF() const { return def; }
    // HP down by n, not below 0.
    void MinusHP(int n);
    // HP down by n, not below 1 (poison cannot fell an enemy).
    void MinusHP_dontd(int n);
    // HP up by n, not above the maximum.
    void PlusHP(int n);
    void PlusTurnCount() { ++turnCount; }
    int GetTurnCount() const { return turnCount; }
    void SetViewInfo(bool value);
    bool IsViewInfo() const { return infoRevealed; }
    void UpdateAll();
    void UpdateHpBar();
    void UpdateBadst();
    void Animate_dmg();
    void Animate_atk();
    // The fall: trigger "dead", the HP bar hidden, ailments cleared.
    void Animate_dead();
    // The slot's local position in the battle window, and (its x, 0).
    glm::vec2 GetPos() const;
    glm::vec2 GetCenter() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    const MasterDataTables* Tables() const;
    void ShowPicture(bool on);
};
