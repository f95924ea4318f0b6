/*
 * Draws the unique-skill list and carries a press on a use button through to its effect. SetAppear
 * fixes the member and the battle flag for the visit, and UpdateUSkillsView draws from them.
 * SetSelNum then branches on the skill's target: a skill on one ally waits in SELECT_ALLYONE until
 * SetTargetNum brings the hub's pick, one on the whole party runs through ActivatePartySkill, and
 * the others leave through the hub's closers or, outside battle, act on the spot. Both effect
 * paths end with a message handed to the hub.
 */
#include "menus/party/USkillWindowManager.h"

#include <cstddef>
#include <optional>
#include <string>

#include "core/data/CharaDef.h"
#include "core/data/GameDataLookup.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "core/services/SoundManager.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemEffectSceneHost.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/party/USkillEffects.h"

namespace {

// Indexes the header's three-element arrays of texts and buttons, so it must not exceed 3.
constexpr int kSkills = PartyMember::kSkillCount;

void Show(Bt_default* button, bool shown) {
    if (button) button->SetVisible(shown);
}

bool ValidSlot(int slot) { return slot >= 0 && slot < PlayerState::kPartySize; }

// The effects' host on the hub's scene, with the item window's floating numbers (the scene
// gives its number pool to that one).
ItemEffectSceneHost HostOf(const USkillWindowManager& window) {
    MenusManager* menus = window.core.menus;
    return ItemEffectSceneHost(menus, menus && menus->iwm ? menus->iwm->hpTex : nullptr, nullptr);
}

}  // namespace

void USkillWindowManager::OnCreate() {
    core.Create(*this);
    onBattle = false;
    selCnum = 0;
    selSkillNum = 0;
    comeMemberChange = false;
}

void USkillWindowManager::OnUpdate() { core.Tick(); }

PlayerState* USkillWindowManager::Player() const {
    // The hub's player comes first; without a hub the master data is asked, with null as the
    // fallback, so callers test the result.
    return core.menus ? &core.menus->Player() : MasterPlayerData::StateOr(nullptr);
}

void USkillWindowManager::SetAppear(int rosterIndex) {
    core.Appear();
    PlayerState* player = Player();
    // Read once per opening: the list, the use test and the way of closing all follow this one
    // value until the window is opened again.
    onBattle = player && player->IsOnBattle();
    if (core.menus) selCnum = core.menus->SelCharaNum;
    selSkillNum = -1;
    // Marks a reading-only visit; SetSelNum refuses to start a skill while it is set.
    comeMemberChange = rosterIndex != -1;
    UpdateUSkillsView(rosterIndex);
}

void USkillWindowManager::SetHide() { core.Hide(); }

void USkillWindowManager::UpdateUSkillsView(int k) {
    PlayerState* player = Player();
    const PartyMember* member = player && ValidSlot(selCnum) ? &player->GetCd(selCnum) : nullptr;
    const CharaDef* chara = k == -1 ? (member ? member->GetCharaDef() : nullptr) : GameDataLookup::Current().GetCharaAt(k);
    std::string upper = chara ? chara->GetFullName() : std::string();
    upper += "の固有スキル一覧";
    WindowCore::ShowText(text_upper, upper);
    const bool inDungeon = player && !player->IsHome();
    for (int i = 0; i < kSkills; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const SkillDef* skill = USkillEffects::SkillOf(chara, i);
        Bt_default* use = bt_uskill_use[at];
        // Also undoes the "やめる" caption that SetSelNum puts on the chosen button, so a redraw is
        // enough to leave the ally pick.
        if (use) use->SetText(kUse);
        if (!skill) {
            WindowCore::ShowText(text_uskill_detail[at], "");
            Show(use, false);
            continue;
        }
        // The member is dereferenced only after a skill was found, which relies on SkillOf finding
        // none for a null chara. A roster character has no points of its own here, so the skill's
        // maximum is shown.
        const int count = k == -1 ? member->skillPoint[at] : skill->maxPoints;
        WindowCore::ShowText(text_uskill_detail[at], USkillEffects::DetailText(*skill, count));
        // The roster view is for reading: no use buttons.
        Show(use, k == -1 && USkillEffects::UseShown(*member, *skill, i, onBattle, inDungeon));
    }
    // SetSelNum hides this button during an ally pick; the redraw brings it back.
    Show(bt_close, true);
}

void USkillWindowManager::SetSelNum(int k) {
    PlayerState* player = Player();
    if (!core.menus || !player || !ValidSlot(selCnum) || k < 0 || k >= kSkills) return;
    MenusManager& menus = *core.menus;
    PartyMember& m = player->GetCd(selCnum);
    const SkillDef* skill = USkillEffects::SkillOf(m.GetCharaDef(), k);
    if (!skill) return;

    if (GetState() == USkillWindowState::SELECT_ALLYONE) {
        // Only the chosen skill's button is shown, as "やめる".
        if (k != selSkillNum) return;
        menus.SelSkillNum = k;
        SetState(USkillWindowState::MAIN);
        // Passing -1 is right here: a pick can start only from the member's own list, never from
        // the roster view.
        UpdateUSkillsView(-1);
        SoundManager::Effect("cancel");
        return;
    }
    if (GetState() != USkillWindowState::MAIN || comeMemberChange) return;
    const bool inDungeon = !player->IsHome();
    // The test that decided whether to draw the button runs again on the member as it is now, so a
    // press on a skill that has since become unusable does nothing.
    if (!USkillEffects::UseShown(m, *skill, k, onBattle, inDungeon)) return;
    menus.SelSkillNum = k;
    selSkillNum = k;

    switch (skill->target) {
        case SkillTarget::ALLY_ONE:
            // No point is taken at this stage, so backing out with "やめる" has nothing to give back.
            SetState(USkillWindowState::SELECT_ALLYONE);
            Show(bt_close, false);
            for (Bt_default* use : bt_uskill_use) Show(use, false);
            if (Bt_default* use = bt_uskill_use[static_cast<std::size_t>(k)]) {
                use->SetText(kStop);
                use->SetVisible(true);
            }
            WindowCore::ShowText(text_upper, kPickAlly);
            SoundManager::Effect("pi");
            return;
        case SkillTarget::ALLY_ALL:
            // The point is charged before ActivatePartySkill, which does not charge it itself and
            // closes the window through the hub.
            m.UseSkillPoint(k, 1);
            ActivatePartySkill();
            return;
        case SkillTarget::ENEMY_ONE:
            // Battle spends the point once the enemy is picked.
            menus.Close_USkillWindow_ToEnemySelect();
            SoundManager::Effect("pi");
            return;
        case SkillTarget::ENEMY_ALL:
        case SkillTarget::MYSELF:
            // Neither target needs a pick, so the point is charged here and the hub goes straight
            // on to the attack.
            m.UseSkillPoint(k, 1);
            menus.Close_USkillWindow_ToAttack();
            return;
        case SkillTarget::NOTARGET:
            m.UseSkillPoint(k, 1);
            // In battle the skill is handed on like an attack; elsewhere it takes effect at once.
            // ActivatePartySkill therefore sees onBattle set only for ALLY_ALL skills.
            if (onBattle) menus.Close_USkillWindow_ToAttack();
            else ActivatePartySkill();
            return;
    }
}

void USkillWindowManager::SetTargetNum() {
    if (core.menus) SetActSkillOnes(core.menus->SelTargetNum);
}

void USkillWindowManager::SetActSkillOnes(int target) {
    PlayerState* player = Player();
    // An ally chosen while no pick is running is ignored, so the skill cannot act without a use
    // button having been pressed first.
    if (GetState() != USkillWindowState::SELECT_ALLYONE || !core.menus || !player) return;
    MenusManager& menus = *core.menus;
    ItemEffectSceneHost host = HostOf(*this);
    const std::optional<std::string> message =
        USkillEffects(*player, GameDataLookup::Current(), host).OnAlly(selCnum, selSkillNum, target);
    // An empty, down or refused ally: the pick goes on.
    if (!message) return;
    // Outside battle the message carries its own duration, 3 seconds here against 2 for a party
    // skill; in battle only the text is passed.
    if (onBattle) menus.Close_USkillWindow_BattleAllyOne(*message);
    else menus.Close_USkillWindow_ShutDown(*message, kAllyOneFieldSeconds);
}

// Expects selCnum and selSkillNum to be set already. Unlike SetActSkillOnes it does not check the
// window's state, so the order of calls in SetSelNum is what protects it.
void USkillWindowManager::ActivatePartySkill() {
    PlayerState* player = Player();
    if (!core.menus || !player) return;
    MenusManager& menus = *core.menus;
    ItemEffectSceneHost host = HostOf(*this);
    const std::string message = USkillEffects(*player, GameDataLookup::Current(), host).OnParty(selCnum, selSkillNum, onBattle);
    if (onBattle) menus.Close_USkillWindow_BattleAllyOne(message);
    else menus.Close_USkillWindow_ShutDown(message, kPartyFieldSeconds);
}

// Only the state is written; nothing is moved, hidden or redrawn.
void USkillWindowManager::SetCloseWindow() { core.state = WindowCore::MAIN; }

void USkillWindowManager::SetShutDownWindow() { core.state = WindowCore::MAIN; }
