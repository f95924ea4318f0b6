// One enemy slot of the battle window: its live state for the current battle and its look.
#include "dungeon/battle/EnemyClass.h"

#include <algorithm>

#include "core/data/EnemyDef.h"
#include "core/data/MasterDataTables.h"
#include "core/data/MasterGameData.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {
// The product is truncated: an attack of 11 gives 8.8 and so 8, and an attack of 1 gives 0.
constexpr float kUnluckyAttack = 0.8f;
}  // namespace

// Pieces already bound by the window's builder are kept; the lookups only fill what is unset. The
// animator is sought on the picture's object, the rectangle on the slot's own.
void EnemyClass::OnCreate() {
    badstc.owner = nullptr;  // an enemy resists nothing
    Reset();
    if (!animator && img_enemy) animator = img_enemy->GetComponent<engine::Animator>();
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
}

// Until this runs the icon sprites are null. The Reset in OnCreate already passes them on, but
// with all ailments cleared.
void EnemyClass::OnStart() { ailmentIcons = StatusVisualManager::GetSpBadst(); }

// Leaves the animator in its current state, since the picture is switched off anyway. The closing
// UpdateAll comes after the ailments are cleared, so that the icons follow.
void EnemyClass::Reset() {
    acted = false;
    hp = maxHp = atk = def = 1;
    id.clear();
    badstc.ClearAll();
    ShowPicture(false);
    if (hpbar) hpbar->Object().SetActive(false);
    isDead = false;
    infoRevealed = false;
    turnCount = 0;
    trueCookieDrop = false;
    ItemAbsDrop = false;
    RevengeTargetNum = -1;
    UpdateAll();
}

void EnemyClass::SetPrepare(const std::string& enemyId, bool boss) { SetPrepare(enemyId, boss, engine::Random::Rules()); }

// On success the fallen flag, ailments, revealed state and marks stay as they are; only Reset
// clears them all.
void EnemyClass::SetPrepare(const std::string& enemyId, bool boss, engine::Random& random) {
    // Set before the lookup because GetEbd reads the member; on an unknown id Reset empties it
    // again.
    id = enemyId;
    const EnemyDef* ebd = GetEbd();
    if (!ebd) {
        std::string line = "EnemyClass: no enemy \"";
        line += enemyId;
        line += "\" in the tables; the slot stays empty";
        engine::Log::Warning(line);
        Reset();
        return;
    }
    const float lowest = boss ? kBossLowest : kLowest;
    // Results are truncated: a base of 7 with a draw of 1.1 gives 7. The floor of 1 matters for
    // small bases, as 1 * 0.8 would become 0; attack and defence have no such floor. Reordering
    // the three draws changes the stats a given random sequence yields.
    maxHp = std::max(1, static_cast<int>(random.Range(lowest, kHighest) * static_cast<float>(ebd->GetHp())));
    atk = static_cast<int>(random.Range(lowest, kHighest) * static_cast<float>(ebd->GetAtk()));
    def = static_cast<int>(random.Range(lowest, kHighest) * static_cast<float>(ebd->GetDef()));
    hp = maxHp;
    acted = false;

    if (img_enemy) {
        std::shared_ptr<engine::Sprite> picture;
        if (btm) {
            const auto& sprites = btm->GetSpriteEnemy();
            if (const auto it = sprites.find(id); it != sprites.end()) picture = it->second;
        }
        // Assigned even when null, so the previous occupant's picture cannot remain.
        img_enemy->sprite = picture;
        if (picture) {
            img_enemy->SetNativeSize();
            img_enemy->color = engine::Color::White();
        } else {
            // It still fights; it is only not seen.
            std::string line = "EnemyClass: no picture for enemy \"";
            line += id;
            line += "\"";
            engine::Log::Warning(line);
        }
        ShowPicture(picture != nullptr);
    }

    // Also leads the animator out of "gone" when the slot's last enemy fell.
    if (animator) animator->SetTrigger(kTriggerStart);
    turnCount = 0;
    UpdateAll();
}

// Looks in the slot's own pointer first, then the battle's tables, then the global ones. The
// battle is asked only when it has tables or a scene manager set.
const MasterDataTables* EnemyClass::Tables() const {
    if (data) return data;
    if (btm && (btm->data || btm->scm)) return &btm->Data();
    return MasterGameData::Find();
}

const EnemyDef* EnemyClass::GetEbd() const {
    if (id.empty()) return nullptr;
    const MasterDataTables* tables = Tables();
    return tables ? tables->GetEbd(id) : nullptr;
}

// Both sides are cast before dividing: 30 of 40 gives 0.75, where whole numbers would give 0.
float EnemyClass::GetHPratio() const {
    return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
}

int EnemyClass::GetATK() const {
    if (badstc.Has(AilmentKind::YAKU)) return static_cast<int>(static_cast<float>(atk) * kUnluckyAttack);
    return atk;
}

// Changes only the number. Marking the enemy dead and refreshing the bar are separate calls.
void EnemyClass::MinusHP(int n) { hp = std::max(hp - n, 0); }

// Meant for a living enemy: HP already at 0 would come back as 1.
void EnemyClass::MinusHP_dontd(int n) { hp = std::max(hp - n, 1); }

void EnemyClass::PlusHP(int n) { hp = std::min(hp + n, maxHp); }

// The flag is set before UpdateAll, which skips the bar while it is false; the bar thus appears
// with the current HP.
void EnemyClass::SetViewInfo(bool value) {
    infoRevealed = value;
    if (hpbar) hpbar->Object().SetActive(value);
    UpdateAll();
}

void EnemyClass::UpdateAll() {
    if (infoRevealed) UpdateHpBar();
    UpdateBadst();
}

void EnemyClass::UpdateHpBar() {
    if (hpbar) hpbar->SetValue(GetHPratio());
}

void EnemyClass::UpdateBadst() { StatusVisualManager::PackAilmentIcons(img_badst, badstc.GetCounts(), ailmentIcons); }

// HP should be changed before this call, as the refresh draws the value of that moment.
void EnemyClass::Animate_dmg() {
    if (animator) animator->SetTrigger(kTriggerDmg);
    UpdateAll();
}

void EnemyClass::Animate_atk() {
    if (animator) animator->SetTrigger(kTriggerAtk);
}

// Ailments are cleared before SetViewInfo, whose refresh then removes the icons. The picture stays
// enabled so that the fade can play, and isDead is left to SetDead.
void EnemyClass::Animate_dead() {
    if (animator) animator->SetTrigger(kTriggerDead);
    badstc.ClearAll();
    SetViewInfo(false);  // refreshes the slot
}

// Reads the slot's rectangle, not the picture's, so a running animation does not shift the result.
glm::vec2 EnemyClass::GetPos() const { return rectTransform ? rectTransform->LocalPosition() : glm::vec2{0.0f, 0.0f}; }

glm::vec2 EnemyClass::GetCenter() const { return {GetPos().x, 0.0f}; }

void EnemyClass::ShowPicture(bool on) {
    if (img_enemy) img_enemy->SetEnabled(on);
}
