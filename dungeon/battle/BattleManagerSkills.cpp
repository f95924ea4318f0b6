// Unique skills, cards, discs and thrown food in battle: the enemy picks the windows ask for
// and the effects they hand over. Thrown food is played out here; the skill, card and disc
// effects stand empty until their windows hand them over.
#include <optional>
#include <string>
#include <string_view>

#include "core/data/ItemDef.h"
#include "core/player/AilmentTable.h"
#include "core/player/ItemInstance.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/Log.h"
#include "menus/hub/MenusManager.h"

namespace {

constexpr int kThrowInflictChance = 80;
constexpr int kEffectSeconds = 2;

// The first ailment, in kind order, whose word a food's special text names.
std::optional<AilmentKind> FirstAilmentIn(std::string_view text) {
    for (int k = 0; k < AilmentTable::KindCount(); ++k) {
        const auto kind = static_cast<AilmentKind>(k);
        if (text.find(AilmentTable::Word(kind)) != std::string_view::npos) return kind;
    }
    return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- enemy picks

void BattleManager::Uskill_Select() { AskForEnemy(BattlePhase::USKILL_SELECT, "どの敵にスキルを使用？"); }

void BattleManager::CardEnemySelect() { AskForEnemy(BattlePhase::CARD_ENEMYSELECT, "どの敵に使う？"); }

void BattleManager::DataThrowSelect() { AskForEnemy(BattlePhase::DATA_ENEMYSELECT, "どの敵に投げつける？"); }

void BattleManager::DiscThrowSelect() { AskForEnemy(BattlePhase::DISC_ENEMYSELECT, "どの敵に投げつける？"); }

// ---------------------------------------------------------------- effects

void BattleManager::ActUskill() {}
void BattleManager::ActCardEffect() {}
void BattleManager::ActDiscEffect() {}

void BattleManager::ActDataThrowEffect() {
    MenusManager* hub = Hub();
    ItemInstance* food = hub ? hub->TmpItemData : nullptr;
    if (!food || food->IsEmpty()) {
        engine::Log::Warning("BattleManager.ActDataThrowEffect: no food handed over; nothing happens");
        return;
    }
    if (!InSlots(targetIndex) || !InSlots(actingMember)) {
        engine::Log::Warning("BattleManager.ActDataThrowEffect: no target or actor; nothing happens");
        return;
    }
    EnemyClass& target = Enemy(targetIndex);
    const ItemDef* def = food->GetDef();
    const int p0 = def ? def->GetParams()[0] : 0;
    const std::string special = def ? def->GetSpecialText() : std::string();

    PlayerData().Release_NAname(food->GetId());
    phase = BattlePhase::ATTACKING_PLAYER;
    std::string message = MemberName(actingMember);
    message += "は";
    message += EnemyName(targetIndex);
    message += "に\n";
    message += food->GetDisplayName(true, false, true);
    message += "を投げつけた！";

    if (p0 > 0) {
        target.PlusHP(p0);
        target.UpdateAll();
        Number(std::to_string(p0), target.GetCenter(), kHealColor);
        Sound("heal");
    } else if (p0 < 0) {
        target.MinusHP(-p0);
        Number(std::to_string(-p0), target.GetCenter(), kDamageColor);
        target.Animate_dmg();
        Sound("beat");
    }

    // A cure word clears the ailment it names (or all of them with "全"); the named ailment
    // is then tried again, so such food both cures and inflicts.
    const std::optional<AilmentKind> named = FirstAilmentIn(special);
    if (special.find("解除") != std::string::npos) {
        if (named) target.badstc.Clear(*named);
        else if (special.find("全") != std::string::npos) target.badstc.ClearAll();
        target.UpdateBadst();
        Sound("skill");
    }
    if (named) InflictOnEnemy(targetIndex, *named, kThrowInflictChance, actingMember, false);

    Talk(actingMember, TalkKind::DISC_THROW);
    MessageFor(message, kEffectSeconds);
    ShowCancel(false);
    if (StatusVisualManager* panel = Panel(actingMember)) panel->SetHighLight(false);
    food->Clear();
    hub->TmpItemData = nullptr;
}
