// The battle's set-up, its phases frame by frame, the turns and the check for fallen combatants.
#include "dungeon/battle/BattleManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/FloorDef.h"
#include "core/data/MasterDataTables.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "dungeon/battle/BattleDamage.h"
#include "dungeon/battle/EnemyClass.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/kit/Window_info.h"

namespace {

// A poison number is moved aside when a heal number stands at the same panel.
constexpr float kPoisonAside = 30.0f;

}  // namespace

// ---------------------------------------------------------------- life of the window

void BattleManager::OnCreate() {
    delCount = 0;
    phase = BattlePhase::HIDE;
    actingEnemy = 0;
    actingMember = 0;
    enemySideNext = true;
    count_interval = 0;
    // Unused resources are released before the enemy pictures are loaded, not after, so the two
    // need not be held together.
    engine::Resources::Current().UnloadUnused();
    enemySprites.clear();
    LoadEnemySprites();
    targetIndex = -1;
    wideAttack = false;
}

void BattleManager::OnStart() {
    auto& members = PlayerData().GetCd();
    for (std::size_t k = 0; k < party.size(); ++k) party[k] = &members[k];
    ShowCancel(false);
}

// The pictures of every enemy the floor can field, its table first, then its bosses; an id
// named twice is loaded once. At home there is none.
void BattleManager::LoadEnemySprites() {
    if (!player && !scm && !MasterPlayerData::StateOr(nullptr)) return;  // a window without a game
    const FloorDef* floor = Floor();
    if (!floor) return;
    // This is a copy, because the boss ids are appended to it and the floor's own table must stay
    // as it is.
    std::vector<std::string> ids = floor->GetEnemyTable();
    ids.insert(ids.end(), floor->GetBossList().begin(), floor->GetBossList().end());
    for (const std::string& id : ids) {
        if (enemySprites.count(id)) continue;
        std::string path = kEnemySpritePrefix;
        path += id;
        enemySprites.emplace(id, engine::Sprites::Load(path));
    }
}

void BattleManager::SetAppear() {
    phase = BattlePhase::TURN_PLAYER;
    delCount = 0;
    // OnUpdate switches the object off at the end of hiding, so it has to be active again for the
    // phases to run. The phase has already left HIDE, which stops that countdown.
    Object().SetActive(true);
    MoveTo(rectTransform, kShownAt);
    ShowCancel(false);
    if (wm) wm->Place(messageAt, messageSize);
    // Has to come before StartPlayerTurn, which uses the party pointers without a check and relies
    // on the cleared acted flags.
    PrepareBattle();
    StartPlayerTurn();
}

void BattleManager::SetHide() {
    // The window moves away at once, but the object stays active until OnUpdate has counted
    // kHideFrames frames in this phase.
    phase = BattlePhase::HIDE;
    delCount = 0;
    MoveTo(rectTransform, kHiddenAt);
    if (wm) wm->PlaceHome();
}

void BattleManager::StartEvent() {
    // WAIT has no case in OnUpdate, so the battle and its wait counter stand still during an
    // event. Only one phase is remembered: a second StartEvent before EndEvent would store WAIT
    // itself, so the calls must come in pairs.
    savedPhase = phase;
    phase = BattlePhase::WAIT;
}

void BattleManager::EndEvent() { phase = savedPhase; }

void BattleManager::End() { enemySprites.clear(); }

// ---------------------------------------------------------------- set-up of a battle

void BattleManager::PrepareBattle() {
    PlayerState& player = PlayerData();
    // Fills the party slots that OnStart has not set yet; the code below dereferences them
    // unchecked.
    for (std::size_t k = 0; k < party.size(); ++k)
        if (!party[k]) party[k] = &player.GetCd()[k];

    ShowCancel(false);
    // The party opens the battle, so the side to move after its first action is the enemies'.
    enemySideNext = true;
    actingEnemy = 0;
    actingMember = 0;
    count_interval = 0;
    if (go_result) go_result->SetActive(false);
    CloseMessage();
    waitFrames = player.mpd_systems.GetBattleWaitFrames();
    for (PartyMember* member : party) member->SetActed(false);

    const bool boss = scm && scm->isBossBattle;
    const FloorDef* floor = Floor();
    std::vector<std::string> ids;
    if (!floor) {
        engine::Log::Warning("BattleManager: no dungeon floor to draw enemies from; the battle has none");
    } else if (boss) {
        ids = floor->GetBossList();
    } else {
        // The upper bound is exclusive: 1, 2 or 3 enemies are drawn, which is as many as there are
        // slots.
        const int n = engine::Random::Rules().Range(1, 4);
        for (int i = 0; i < n; ++i) ids.push_back(floor->RandomEnemy());
    }
    if (backPanel) backPanel->color = boss ? kBossTint : kNormalTint;

    // Every slot is reset first because the cases below prepare only those they need: a lone enemy
    // takes slot 1, a pair slots 0 and 2.
    for (EnemyClass* slot : enemy) slot->Reset();
    switch (ids.size()) {
        case 1:
            Enemy(1).SetPrepare(ids[0], boss);
            break;
        case 2:
            MoveTo(Enemy(0).rectTransform, kPairLeft);
            MoveTo(Enemy(2).rectTransform, kPairRight);
            Enemy(0).SetPrepare(ids[0], boss);
            Enemy(2).SetPrepare(ids[1], boss);
            break;
        case 3:
            MoveTo(Enemy(0).rectTransform, kTrioLeft);
            MoveTo(Enemy(2).rectTransform, kTrioRight);
            for (int k = 0; k < kSlots; ++k) Enemy(k).SetPrepare(ids[static_cast<std::size_t>(k)], boss);
            break;
        // Reached with no ids or with more than three. Without a floor the reason was logged
        // above, so nothing is added here.
        default:
            if (floor) engine::Log::Warning("BattleManager: " + std::to_string(ids.size()) + " enemies fill no slot");
            break;
    }

    player.record.Count_Battle(player.record.Count_Battle() + 1);
    MoveTo(panel_shcom, kSmallParked);
    MoveTo(panel_shcom_big, kBigParked);
}

// ---------------------------------------------------------------- turns

void BattleManager::StartPlayerTurn() {
    CloseMessage();
    auto first = [this](bool ignoreActed) {
        for (int k = 0; k < kSlots; ++k) {
            const PartyMember& m = *party[static_cast<std::size_t>(k)];
            if (m.IsActive() && (ignoreActed || !m.HasActed())) return k;
        }
        return -1;
    };
    // The sides alternate action by action, and each keeps its own round. Once every active member
    // has acted, the flags are cleared and the round starts over: with members 0 and 2 active, the
    // party's turns go 0, 2, 0, 2.
    int actor = first(false);
    if (actor < 0) {
        for (PartyMember* member : party) member->SetActed(false);
        actor = first(true);
    }
    if (actor < 0) {  // nobody can act: the check declares the defeat
        // This cannot bounce back here: with no active member the check ends at a fallen enemy or
        // at the defeat, before it reaches the choice of the next turn.
        CheckDeadStep();
        return;
    }
    actingMember = actor;
    PartyMember& member = Actor();
    // Marked before the paralysis test below, so a turn lost to paralysis counts as taken.
    member.SetActed(true);
    for (int k = 0; k < kSlots; ++k)
        if (StatusVisualManager* panel = Panel(k)) panel->SetHighLight(k == actor);
    StatusVisualManager* panel = Panel(actor);

    // The guard, the decoy and the zero-damage mark last until the member's next turn.
    const bool wasGuarding = member.IsGuarding();
    // The old value was saved first, because guarding in the last turn withholds the skill's
    // healing below.
    member.guarding = false;
    member.decoy = false;
    member.battleMarkB = false;

    // Each copy of the skill adds its parameter: two copies at 5 heal 10. The equipped item adds
    // its own amount even after a guard.
    int heal = wasGuarding ? 0 : member.CountSkill("putiregene") * MemoryParam("putiregene");
    if (member.GetEquip()[2].GetId() == "ikagesogohu") heal += ItemParam("ikagesogohu");
    const bool healed = heal >= 1;
    if (healed) {
        member.Heal(heal);
        Number(std::to_string(heal), PanelPos(actor), kHealColor);
        Sound("heal");
    }

    if (member.ailments.Has(AilmentKind::POISON)) {
        // Comes after the healing, so both numbers can appear in one turn. A maximum of 80 HP
        // gives 4, raised to the floor of 5; 2000 gives 100, cut to 50.
        const int damage = BattleDamage::PoisonDamage(member.GetMaxHp());
        member.DamageNonLethal(damage);
        if (panel) panel->Animation_dmg();
        glm::vec2 at = PanelPos(actor);
        if (healed) at.x += kPoisonAside;
        Number(std::to_string(damage), at, kPoisonColor);
        Sound("poison");
    }

    member.ailments.TickTurn();
    if (panel) panel->UpdateAll();

    // Paralysis is tested after the countdown, so its last tenth no longer holds the member.
    if (member.ailments.Has(AilmentKind::MAHI) && engine::Random::Rules().Range(0, 10) < 3) {
        // The draws 0, 1 and 2 out of 0 to 9 hold the member, three in ten.
        if (panel) panel->Animation_dmg();
        std::string text = MemberName(actor);
        text += "は麻痺していて動けない！";
        MessageFor(text, 3);
        // STANDBY waits for the message to be read and then runs the dead check, which passes the
        // move to the other side.
        phase = BattlePhase::STANDBY;
        Sound("mahi");
        return;
    }
    SetSheetCommand();
    // OnUpdate does nothing in this phase, so the battle rests here until a command moves it on.
    phase = BattlePhase::TURN_PLAYER;
    // Integer products keep the 40 % limit exact: with a maximum of 100, 41 HP gives the normal
    // line and 40 the pinch line.
    Talk(actor, 5 * member.GetHp() > 2 * member.GetMaxHp() ? TalkKind::TURN : TalkKind::TURN_PINCH);
}

void BattleManager::StartEnemyTurn() {
    auto first = [this](bool ignoreActed) {
        for (int k = 0; k < kSlots; ++k)
            if (Enemy(k).IsAlived() && (ignoreActed || !Enemy(k).IsActed())) return k;
        return -1;
    };
    // Works in rounds like the party's turn: the lowest living slot that has not acted goes first,
    // and the flags are cleared when none is left.
    int slot = first(false);
    if (slot < 0) {
        for (EnemyClass* e : enemy) e->SetActed(false);
        slot = first(true);
    }
    if (slot < 0) {  // nobody left to act: the check declares the victory
        CheckDeadStep();
        return;
    }
    actingEnemy = slot;
    EnemyClass& foe = Enemy(slot);
    foe.SetActed(true);

    const bool poisoned = foe.badstc.Has(AilmentKind::POISON);
    if (poisoned) {
        const int damage = BattleDamage::PoisonDamage(foe.GetHPMAX());
        foe.MinusHP_dontd(damage);
        Number(std::to_string(damage), foe.GetCenter(), kPoisonColor);
        foe.Animate_dmg();
        Sound("poison");
    }

    // Paralysis is tested before the countdown; the lost turn still counts for special moves.
    const bool paralysed = foe.badstc.Has(AilmentKind::MAHI) && engine::Random::Rules().Range(0, 100) <= 34;
    // The draws 0 to 34 out of 0 to 99 hold the enemy, 35 in 100.
    if (paralysed) {
        foe.Animate_dmg();
        std::string text = EnemyName(slot);
        text += "は麻痺していて動けない！";
        MessageFor(text, 3);
        foe.PlusTurnCount();
        Sound("mahi");
    }

    foe.badstc.TickTurn();
    foe.UpdateAll();

    // The stored flags decide, since the countdown may just have ended the ailments. Paralysis
    // goes first because it costs the turn: its wait leads to the dead check, while the wait for
    // poison alone leads on to the action.
    if (paralysed) phase = BattlePhase::ENEMYMAHIWAIT;
    else if (poisoned) phase = BattlePhase::ENEMYBADSTWAIT;
    else BeginEnemyAction();
}

void BattleManager::BeginEnemyAction() {
    phase = BattlePhase::TURN_ENEMY;
    CloseMessage();
    EnemyAct();
}

// ---------------------------------------------------------------- after every action

void BattleManager::CheckDeadStep() {
    // Deals with one event per call: a fallen member, else a fallen enemy, else the result or the
    // next turn. The phases set here wait and call it again, so two falls from one action are
    // announced one after the other. Members are looked at before enemies and the defeat before
    // the victory, so a battle in which both sides fall is lost.
    phase = BattlePhase::CHECKDEAD;
    PlayerState& player = PlayerData();

    for (int k = 0; k < kSlots; ++k) {
        PartyMember& member = *party[static_cast<std::size_t>(k)];
        if (!member.IsActive() || member.GetHp() >= 1) continue;
        phase = BattlePhase::DEAD_PLAYER;
        std::string text = MemberName(k);
        text += "は力尽きた。";
        Message(text);
        // The next pass relies on this mark to skip the member, whose HP is still below 1.
        member.SetDown(true);
        count_interval = 0;
        member.ailments.ClearAll();
        if (StatusVisualManager* panel = Panel(k)) {
            panel->UpdateAll();
            panel->Animation_dead();
        }
        Talk(k, TalkKind::DOWN);
        Sound("charadown");
        // A fallen companion fills the unique skills of those with "sizukaikari".
        const int points = MemoryParam("sizukaikari");
        // Runs after SetDown, so the fallen member no longer counts as active and gets no points
        // itself.
        for (PartyMember* other : party)
            if (other->IsActive() && other->HasSkill("sizukaikari"))
                for (int s = 0; s < PartyMember::kSkillCount; ++s) other->AddSkillPoint(s, points);
        return;
    }

    for (int k = 0; k < kSlots; ++k) {
        EnemyClass& foe = Enemy(k);
        if (!foe.IsAlived() || foe.GetHP() >= 1) continue;
        phase = BattlePhase::DEAD_ENEMY;
        std::string text = EnemyName(k);
        text += "は消滅した。";
        Message(text);
        foe.SetDead(true);
        foe.Animate_dead();
        count_interval = 0;
        Sound("enemydown");
        // Counted together with the dead mark, so the later passes do not count the same enemy
        // again.
        player.zc.AddDefeat(foe.GetID());
        return;
    }

    const bool partyLeft = std::any_of(party.begin(), party.end(), [](const PartyMember* m) { return m->IsActive(); });
    if (!partyLeft) {
        phase = BattlePhase::LOSE;
        Message("全滅した…");
        count_interval = 0;
        Data().flag_zenmetsu = true;
        return;
    }

    const bool enemiesLeft = std::any_of(enemy.begin(), enemy.end(), [](const EnemyClass* e) { return e->IsAlived(); });
    if (enemiesLeft) {
        // The flag is turned over before the turn starts, so a check reached from within that turn
        // already sees the other side as next.
        if (enemySideNext) {
            enemySideNext = false;
            StartEnemyTurn();
        } else {
            enemySideNext = true;
            StartPlayerTurn();
        }
        return;
    }

    phase = BattlePhase::WIN;
    Message("敵を全滅させた！");
    count_interval = 0;
    ClearPartyBattleFlags();
    if (scm && scm->isBossBattle) player.SetBossDefeat(true);
    const int leader = player.GetLeader_num();
    const PartyMember& head = *party[static_cast<std::size_t>(leader)];
    const bool someoneDown = std::any_of(party.begin(), party.end(), [](const PartyMember* m) { return m->IsPresent() && m->IsDown(); });
    // The leader is in a pinch below 40 % HP: 39 of 100 counts and 40 does not, unlike at a turn's
    // start, where 40 does. A present member who is down is enough as well.
    const bool pinch = 5 * head.GetHp() < 2 * head.GetMaxHp() || someoneDown;
    Talk(leader, pinch ? TalkKind::WIN_PINCH : TalkKind::WIN);
}

// ---------------------------------------------------------------- frame by frame

bool BattleManager::WaitEnds() {
    // With waitFrames at 30, thirty calls return false and the 31st returns true; at 0 the first
    // call ends the wait. All waiting phases share the counter, so it is set back to 0 for the
    // next one.
    if (++count_interval <= waitFrames) return false;
    count_interval = 0;
    return true;
}

void BattleManager::OnUpdate() {
    switch (phase) {
        case BattlePhase::HIDE:
            if (++delCount >= kHideFrames) {
                delCount = 0;
                Object().SetActive(false);
            }
            return;
        case BattlePhase::ATTACKING_PLAYER:
        case BattlePhase::ATTACKING_ENEMY:
            // The message stays up here, unlike in the waits below; StartPlayerTurn and
            // BeginEnemyAction close it when the next action begins.
            if (WaitEnds()) CheckDeadStep();
            return;
        case BattlePhase::STANDBY:
        case BattlePhase::DEAD_PLAYER:
        case BattlePhase::DEAD_ENEMY:
        case BattlePhase::ENEMYMAHIWAIT:
            if (WaitEnds()) {
                CloseMessage();
                CheckDeadStep();
            }
            return;
        case BattlePhase::ENEMYBADSTWAIT:
            // Goes straight to the action, because the dead check would hand the move to the party
            // and the poisoned enemy would lose its turn.
            if (WaitEnds()) BeginEnemyAction();
            return;
        case BattlePhase::ESCAPE_SUCCUESS:
            if (WaitEnds()) {
                CloseMessage();
                ClearPartyBattleFlags();
                phase = BattlePhase::RESULT_ESCAPE;
                ShowEscapeResult();
            }
            return;
        case BattlePhase::WIN:
            if (WaitEnds()) {
                // The phase moves on before the rewards are given, and RESULT_WIN has no case
                // here, so this branch does not give them again in the next frame. The defeat and
                // the escape follow the same order.
                phase = BattlePhase::RESULT_WIN;
                GiveVictoryRewards();
            }
            return;
        case BattlePhase::LOSE:
            if (WaitEnds()) {
                phase = BattlePhase::RESULT_LOSE;
                ApplyDefeatPenalty();
            }
            return;
        case BattlePhase::ITEM:
        case BattlePhase::STATUS:
            ReadMenuNotice();
            return;
        // The phases without a case, such as TURN_PLAYER, WAIT and the results, are left only
        // through calls from outside this method.
        default:
            return;
    }
}
