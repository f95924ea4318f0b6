// The player's side of a turn: the five commands, cancel, the enemy taps, the escape question,
// the menu hub's notices while a window is open, and the command sheet's place.
#include "dungeon/battle/BattleManager.h"

#include <algorithm>
#include <string>

#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Window_info.h"

// ---------------------------------------------------------------- the five commands

void BattleManager::BtACT_Attack() {
    // The commands share this gate: they work in TURN_PLAYER alone, and each one moves on to
    // another phase, so a second tap in the same turn does nothing.
    if (phase != BattlePhase::TURN_PLAYER) return;
    MoveTo(rt_shCommand, kSheetAway);
    // Stored in the field because ExecutePlayerAttack reads it. A member with the skill hits all
    // living enemies, so no target is asked for.
    wideAttack = Actor().HasSkill("wideattack");
    if (wideAttack) {
        ExecutePlayerAttack();
        return;
    }
    AskForEnemy(BattlePhase::ATTACK_SELECT, "どの敵を攻撃？");
    Sound("pi");
}

void BattleManager::BtACT_Guard() {
    if (phase != BattlePhase::TURN_PLAYER) return;
    MoveTo(rt_shCommand, kSheetAway);
    // STANDBY without an attack means that guarding uses up the turn, just as a failed escape
    // does.
    phase = BattlePhase::STANDBY;
    Actor().SetGuarding(true);
    if (StatusVisualManager* panel = Panel(actingMember)) panel->SetHighLight(false);
    std::string text = MemberName(actingMember);
    text += "は防御状態になった。";
    Message(text);
    Talk(actingMember, TalkKind::GUARD);
    Sound("pi");
}

void BattleManager::BtACT_Item() {
    if (phase != BattlePhase::TURN_PLAYER) return;
    MoveTo(rt_shCommand, kSheetAway);
    // ReadMenuNotice carries on from this phase: closing the bag gives the turn back, while an
    // EXTRA notice ends it.
    phase = BattlePhase::ITEM;
    if (MenusManager* hub = Hub()) hub->Open_ItemWindow_BAG();
}

void BattleManager::BtACT_Status() {
    if (phase != BattlePhase::TURN_PLAYER) return;
    MoveTo(rt_shCommand, kSheetAway);
    phase = BattlePhase::STATUS;
    if (MenusManager* hub = Hub()) {
        // Set before the window is opened, so that the hub already has the acting member selected.
        hub->SelCharaNum = actingMember;
        hub->Open_StatusWindow();
    }
}

void BattleManager::BtACT_Escape() {
    if (phase != BattlePhase::TURN_PLAYER) return;
    MoveTo(rt_shCommand, kSheetAway);
    phase = BattlePhase::ESCAPE_CHECK;
    std::string question = "戦闘から逃走しますか？\n逃走成功確率 ";
    // The question shows the result of the same function that TryEscape draws against, so the two
    // cannot drift apart.
    question += std::to_string(GetEscapeChance());
    question += "%";
    if (wm) wm->Open_choose(question, "OK", "やめる", "");
    Sound("pi");
}

// ---------------------------------------------------------------- picks and cancel

void BattleManager::SelEnemy(int k) {
    targetIndex = k;
    if (!LivingEnemy(k)) return;
    // The phase tells which pick was waiting for a target; a tap in any other phase starts no
    // action.
    switch (phase) {
        case BattlePhase::ATTACK_SELECT: ExecutePlayerAttack(); return;
        case BattlePhase::USKILL_SELECT: ActUskill(); return;
        case BattlePhase::DATA_ENEMYSELECT: ActDataThrowEffect(); return;
        case BattlePhase::DISC_ENEMYSELECT: ActDiscEffect(); return;
        case BattlePhase::CARD_ENEMYSELECT: ActCardEffect(); return;
        default: return;
    }
}

// Each pick goes back to the step it came from: the command sheet, the unique skill window or the
// bag. The phase is restored too, because ReadMenuNotice and the commands depend on it.
void BattleManager::BtCancel() {
    MenusManager* hub = Hub();
    switch (phase) {
        case BattlePhase::ATTACK_SELECT:
            phase = BattlePhase::TURN_PLAYER;
            ShowCancel(false);
            CloseMessage();
            SetSheetCommand();
            Sound("cancel");
            return;
        case BattlePhase::USKILL_SELECT:
            phase = BattlePhase::STATUS;
            ShowCancel(false);
            CloseMessage();
            if (hub) hub->Open_USkillWindow();
            return;
        case BattlePhase::DATA_ENEMYSELECT:
        case BattlePhase::DISC_ENEMYSELECT:
        case BattlePhase::CARD_ENEMYSELECT:
            phase = BattlePhase::ITEM;
            ShowCancel(false);
            CloseMessage();
            if (hub) hub->Open_ItemWindow_BAG();
            return;
        default:
            return;
    }
}

// ---------------------------------------------------------------- escape

void BattleManager::ActChoose(int answer) {
    if (phase != BattlePhase::ESCAPE_CHECK) return;
    if (answer == 0) {
        TryEscape();
        return;
    }
    CloseMessage();
    SetSheetCommand();
    // Declining costs nothing: the same member may choose a command again.
    phase = BattlePhase::TURN_PLAYER;
    Sound("cancel");
}

int BattleManager::GetEscapeChance() const {
    const int living = static_cast<int>(std::count_if(enemy.begin(), enemy.end(), [](const EnemyClass* e) { return e && e->IsAlived(); }));
    const int bonus = PlayerData().GetActSkillParty("nigeasi") * MemoryParam("nigeasi");
    // Each living enemy takes 25 off. Three enemies and no bonus give 25; a bonus of 20 makes it
    // 45. One enemy with a bonus of 40 would give 115, which the clamp cuts to 100.
    return std::clamp(100 - 25 * living + bonus, 0, 100);
}

void BattleManager::TryEscape() {
    const int chance = GetEscapeChance();
    // The strict comparison makes the chance exact: at 25 the draws 0 to 24 succeed, and at 0 none
    // does.
    if (engine::Random::Rules().Range(0, 100) < chance) {
        Message("逃走に成功した！");
        phase = BattlePhase::ESCAPE_SUCCUESS;
        Talk(actingMember, TalkKind::ESCAPE);
        Sound("escape");
    } else {
        Message("逃走に失敗した！");
        phase = BattlePhase::STANDBY;  // the turn is spent
        Sound("boo");
    }
}

// ---------------------------------------------------------------- the hub's notices

void BattleManager::ReadMenuNotice() {
    MenusManager* hub = Hub();
    if (!hub) return;
    const MenuNotice notice = hub->notif;
    if (notice == MenuNotice::CLOSE) {
        // The notice is cleared as soon as it is handled; otherwise the next read would act on it
        // again.
        hub->notif = MenuNotice::NONE;
        phase = BattlePhase::TURN_PLAYER;
        SetSheetCommand();
        return;
    }
    if (notice == MenuNotice::EXTRA) {
        hub->notif = MenuNotice::NONE;
        // The action has been spent inside the window, so the sheet stays away and the battle
        // moves on.
        phase = BattlePhase::STANDBY;
        return;
    }
    // The unique skill notices count for the status window alone; while the bag is open they are
    // left untouched in the hub.
    if (phase != BattlePhase::STATUS) return;
    switch (notice) {
        case MenuNotice::USKILL_BATTLEALLYONE:
            hub->notif = MenuNotice::NONE;
            phase = BattlePhase::STANDBY;
            return;
        case MenuNotice::USKILL_ONE:
            hub->notif = MenuNotice::NONE;
            // A skill for one enemy first needs a target, so this opens the pick, while USKILL_ALL
            // below acts at once.
            Uskill_Select();
            return;
        case MenuNotice::USKILL_ALL:
            hub->notif = MenuNotice::NONE;
            ActUskill();
            return;
        default:
            return;
    }
}

// ---------------------------------------------------------------- the command sheet

void BattleManager::SetSheetCommand() {
    // Per layout setting: the panel the sheet stands over, and which background it uses
    // where (the other one is parked out of view).
    struct Layout {
        int panel;  // -1: the acting member's
        bool wide;
        glm::vec2 at;
    };
    // The player's setting is the index into this table, so the order of the rows must not change.
    static constexpr Layout kLayouts[] = {
        {-1, false, {0.0f, 0.0f}}, {1, false, {0.0f, 0.0f}}, {1, true, {0.0f, 14.0f}},  {0, false, {0.0f, 0.0f}},
        {0, true, {60.0f, 14.0f}}, {2, false, {0.0f, 0.0f}}, {2, true, {-60.0f, 14.0f}},
    };
    const int setting = PlayerData().mpd_systems.GetBattleCommandPos();
    // A setting outside the table leaves the sheet and its backgrounds where they are.
    if (setting < 0 || setting >= static_cast<int>(std::size(kLayouts))) return;
    const Layout& layout = kLayouts[setting];
    // Setting 4, for example, puts the sheet over panel 0 with the big background at (60, 14) and
    // parks the small one; setting 0 follows the acting member with the small one.
    const int panel = layout.panel < 0 ? actingMember : layout.panel;
    MoveTo(rt_shCommand, {PanelPos(panel).x, kSheetY});
    MoveTo(panel_shcom, layout.wide ? kSmallParked : layout.at);
    MoveTo(panel_shcom_big, layout.wide ? layout.at : kBigParked);
}
