// What the parts of the battle share: the player state and tables in use, names and
// parameters looked up, the panels' places and talk lines, floating numbers, sounds, the
// message box and the cancel button.
#include "dungeon/battle/BattleManager.h"

#include <stdexcept>
#include <string>

#include "core/data/CharaDef.h"
#include "core/data/EnemyDef.h"
#include "core/data/FloorDef.h"
#include "core/data/MasterDataTables.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PartyMember.h"
#include "core/services/SoundManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/panels/HPTexManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/Window_info.h"

// Finds the battle's state and tables, then turns slots and texts into what the player sees and
// hears. The player state and the tables come from the first source that is set: the manager's own
// pointer, then the dungeon scene, then the master data. Floor and the parameter lookups go
// through the same chain, so replacing a source redirects them too. The display helpers skip a
// widget that is not set, so the battle's rules run on without it.
PlayerState& BattleManager::PlayerData() const {
    if (player) return *player;
    if (scm) return scm->PlayerData();
    // StateOr gets null as its fallback, so a missing state ends in the throw below and the caller
    // always receives a real reference.
    PlayerState* state = MasterPlayerData::StateOr(nullptr);
    if (!state) throw std::logic_error("BattleManager: there is no player state");
    return *state;
}

MasterDataTables& BattleManager::Data() const {
    if (data) return *data;
    if (scm) return scm->Data();
    return *MasterGameData::It();
}

const FloorDef* BattleManager::Floor() const { return Data().FloorAt(PlayerData().GetNowFloor()); }

MenusManager* BattleManager::Hub() const { return scm ? scm->mem : nullptr; }

bool BattleManager::LivingEnemy(int slot) const {
    // The order matters: the range check guards the index, and the null check guards the call on
    // the enemy.
    return InSlots(slot) && enemy[static_cast<std::size_t>(slot)] && Enemy(slot).IsAlived();
}

std::string BattleManager::MemberName(int slot) const {
    if (!InSlots(slot)) return {};
    const CharaDef* chara = party[static_cast<std::size_t>(slot)]->GetCharaDef();
    return chara ? chara->GetName() : std::string();
}

std::string BattleManager::EnemyName(int slot) const {
    if (!InSlots(slot)) return {};
    const EnemyDef* def = enemy[static_cast<std::size_t>(slot)]->GetEbd();
    return def ? def->GetName() : std::string();
}

int BattleManager::MemoryParam(std::string_view memoryId, int k) const { return Data().MemoryParam(memoryId, k); }

int BattleManager::ItemParam(std::string_view itemId, int k) const { return Data().ItemParam(itemId, k); }

glm::vec2 BattleManager::PanelPos(int slot) const {
    const StatusVisualManager* panel = Panel(slot);
    // Without a panel the place is the origin, so a number for that member is still drawn, at 0,
    // 0.
    return panel ? panel->GetPos() : glm::vec2{0.0f, 0.0f};
}

void BattleManager::Talk(int slot, TalkKind kind) {
    if (StatusVisualManager* panel = Panel(slot)) panel->ActTalk(kind);
}

void BattleManager::HealMember(int slot, int amount) {
    if (!InSlots(slot)) return;
    party[static_cast<std::size_t>(slot)]->Heal(amount);
    // The number shows the amount asked for, not the HP gained.
    Number(std::to_string(amount), PanelPos(slot), kHealColor);
    // Refreshed after Heal, so that the panel reads the new HP.
    if (StatusVisualManager* panel = Panel(slot)) panel->UpdateAll();
}

void BattleManager::Number(const std::string& text, glm::vec2 at, engine::Color color, bool critical) {
    if (hpTex) hpTex->SetHPText(text, at, color, critical);
}

void BattleManager::Sound(const std::string& name) { SoundManager::Effect(name); }

void BattleManager::Message(const std::string& text) {
    if (wm) wm->Open(text);
}

void BattleManager::MessageFor(const std::string& text, int seconds) {
    if (wm) wm->Open_time(text, seconds);
}

void BattleManager::CloseMessage() {
    if (wm) wm->ForceClose();
}

// The phase alone tells some picks apart: thrown food and thrown discs ask the very same question.
// The cancel button shown here stays until ClosePick hides it.
void BattleManager::AskForEnemy(BattlePhase pick, const std::string& question) {
    phase = pick;
    Message(question);
    ShowCancel(true);
}

void BattleManager::ClearPartyBattleFlags() {
    for (int k = 0; k < kSlots; ++k) {
        party[static_cast<std::size_t>(k)]->ClearBattleFlags();
        if (StatusVisualManager* panel = Panel(k)) panel->UpdateAll();
    }
}

void BattleManager::ShowCancel(bool shown) {
    if (bt_cancel) bt_cancel->SetVisible(shown);
}

void BattleManager::ShowResult(const std::string& text) {
    if (text_result) text_result->text = text;
    if (go_result) go_result->SetActive(true);
}

// Only logs; the caller must return by itself. The skill and item effects refuse before they
// change the phase or spend anything, which keeps "nothing happens" true.
void BattleManager::Refuse(const char* operation, std::string_view what) {
    std::string line = "BattleManager.";
    line += operation;
    line += ": ";
    line += what;
    line += "; nothing happens";
    engine::Log::Warning(line);
}

// With "ActCardEffect", "no living enemy in slot" and 1 it logs "BattleManager.ActCardEffect: no
// living enemy in slot 1; nothing happens".
void BattleManager::Refuse(const char* operation, std::string_view what, int slot) {
    std::string text(what);
    text += " ";
    text += std::to_string(slot);
    Refuse(operation, text);
}

void BattleManager::MoveTo(engine::RectTransform* rect, glm::vec2 at) {
    if (rect) rect->SetLocalPosition(at);
}
