/*
 * Switches between the menu windows as a small state machine: `state` names the window in front,
 * an opener sets it and shows its window, and a closer returns at once unless `state` still names
 * its own window, the three enemy picks excepted. Nested windows lead back to the one beneath,
 * chosen from `iwtype`, `comingStatus` or the skill window's `comeMemberChange`. `notif` holds a
 * single value, so a later notice replaces an unread one. The window pointers are filled in
 * OnStart and tested before use, so a missing window is skipped while the state still moves on.
 */
#include "menus/hub/MenusManager.h"

#include <stdexcept>

#include "core/data/GameDataLookup.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/services/SoundManager.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "menus/facility/BankWindowManager.h"
#include "menus/facility/ForgeWindowManager.h"
#include "menus/facility/ShopWindowManager.h"
#include "menus/facility/VekkelConnectWindowManager.h"
#include "menus/facility/WarehouseWindowManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Window_info.h"
#include "menus/party/CustomEquipManager.h"
#include "menus/party/MemberChangeWindowManager.h"
#include "menus/party/PSkillWindowManager.h"
#include "menus/party/StatusWindowManager.h"
#include "menus/party/USkillWindowManager.h"
#include "menus/settings/SystemWindowManger.h"

namespace {

constexpr const char* kQuitQuestion = "ゲームを終了します。よろしいですか？\nデータが安全にセーブされます。";
// How long the facility closers leave their message up; the item and status closers take the time
// from their caller instead.
constexpr int kMessageSeconds = 3;
constexpr int kAllyOneSeconds = 2;
constexpr int kCustomiseHeal = 999;

// The first window of that type among the hub's switched-on children; a missing one is a
// fault of the scene and is logged.
template <class W>
W* FindWindow(const engine::SceneObject& hub, const char* typeName) {
    W* window = hub.GetComponentInChildren<W>();
    if (!window) engine::Log::Error(std::string("MenusManager: no ") + typeName + " among the windows");
    return window;
}

}  // namespace

// Resets the hub's own picks and modes. player, wim, scm and svm are not touched, because they are
// handed in from outside.
void MenusManager::OnCreate() {
    state = MenuWindowKind::NONE;
    notif = MenuNotice::NONE;
    SelCharaNum = 0;
    SelTargetNum = 0;
    SelSkillNum = 0;
    iwtype = ItemWindowMode::BAG;
    TmpItemData = nullptr;
    CustomEquipKeep = nullptr;
    CustomSlotNumKeep = -1;
    comingStatus = false;
}

// The search sees switched-on objects only, and the windows switch themselves off some frames
// after the start, so it has to happen now. Later code works from the stored pointers and never
// searches again.
void MenusManager::OnStart() {
    const engine::SceneObject& o = Object();
    iwm = FindWindow<ItemWindowManager>(o, "ItemWindowManager");
    cem = FindWindow<CustomEquipManager>(o, "CustomEquipManager");
    stwm = FindWindow<StatusWindowManager>(o, "StatusWindowManager");
    pswm = FindWindow<PSkillWindowManager>(o, "PSkillWindowManager");
    uswm = FindWindow<USkillWindowManager>(o, "USkillWindowManager");
    sywm = FindWindow<SystemWindowManger>(o, "SystemWindowManger");
    bwm = FindWindow<BankWindowManager>(o, "BankWindowManager");
    whwm = FindWindow<WarehouseWindowManager>(o, "WarehouseWindowManager");
    mcwm = FindWindow<MemberChangeWindowManager>(o, "MemberChangeWindowManager");
    fwm = FindWindow<ForgeWindowManager>(o, "ForgeWindowManager");
    shwm = FindWindow<ShopWindowManager>(o, "ShopWindowManager");
    vcwm = FindWindow<VekkelConnectWindowManager>(o, "VekkelConnectWindowManager");
}

// The local `state` is the player state and hides the member of that name, which is the window in
// front. The source is resolved on each call, so a newly assigned `player` counts at once. With
// neither source present this throws, which is why callers use the reference without a test.
PlayerState& MenusManager::Player() const {
    PlayerState* state = MasterPlayerData::StateOr(player);
    if (!state) throw std::logic_error("MenusManager: there is no player state");
    return *state;
}

// Read from the scene on each call instead of being kept, so it follows whatever btm holds at that
// moment. Null without a scene controller or a battle; callers test for that.
BattleManager* MenusManager::Battle() const { return scm ? scm->btm : nullptr; }

void MenusManager::Message(const std::string& text, int seconds) {
    // Without a message box the text goes to the log and the closer still finishes its work.
    if (wim) wim->Open_time(text, seconds);
    else engine::Log::Error("MenusManager: no message box for \"" + text + "\"");
}

// Null and -1 together mean that no equipment is being customised; the two fields are reset as a
// pair so that a slot number never outlives its equipment.
void MenusManager::ClearCustomKeep() {
    CustomEquipKeep = nullptr;
    CustomSlotNumKeep = -1;
}

// The first source found wins, so a scene's own tables take precedence over the master data. The
// cast at the end gives null when the current lookup is of another type, so callers must be ready
// for null.
const MasterDataTables* MenusManager::TablesFor(const MenusManager* hub) {
    if (hub && hub->GetScm()) return &hub->GetScm()->Data();
    if (const MasterGameData* master = MasterGameData::Find()) return master;
    return dynamic_cast<const MasterDataTables*>(&GameDataLookup::Current());
}

bool MenusManager::SlotHoldsCharacter(int slot) const {
    // The range test has to come before the cast: a slot of -1 turned into std::size_t would
    // become a huge index.
    if (slot < 0 || slot >= PlayerState::kPartySize) return false;
    return Player().GetCd()[static_cast<std::size_t>(slot)].IsPresent();
}

// ---------------------------------------------------------------- openers

void MenusManager::OpenItemWindow(ItemWindowMode mode, bool clearKeep) {
    // State and mode are written before SetAppear, so a window that reads the hub while it comes
    // up sees the new values.
    state = MenuWindowKind::ITEM;
    iwtype = mode;
    if (clearKeep) ClearCustomKeep();
    // Puts away the front that the item window was opened from. With SHOP_SELL, for example, the
    // shop gets SetEscape here, and Close_ItemWindow later finds the same mode and calls its
    // SetAppear. The other modes have no facility front to move.
    switch (mode) {
        case ItemWindowMode::WAREHOUSE:
        case ItemWindowMode::BAGTOWARE:
            if (whwm) whwm->SetHide();
            break;
        case ItemWindowMode::FORGE_BASE:
        case ItemWindowMode::FORGE_MATERIAL:
            if (fwm) fwm->SetEscape();
            break;
        case ItemWindowMode::SHOP_BUY:
        case ItemWindowMode::SHOP_SELL:
            if (shwm) shwm->SetEscape();
            break;
        default:
            break;
    }
    if (iwm) iwm->SetAppear();
    notif = MenuNotice::START;
    SoundManager::Effect("pi");
}

void MenusManager::Open_ItemWindow_BAG() { OpenItemWindow(ItemWindowMode::BAG, true); }
void MenusManager::Open_ItemWindow_WareHouse() { OpenItemWindow(ItemWindowMode::WAREHOUSE, true); }
void MenusManager::Open_ItemWindow_BagToWare() { OpenItemWindow(ItemWindowMode::BAGTOWARE, true); }
void MenusManager::Open_ItemWindowToForge_Base() { OpenItemWindow(ItemWindowMode::FORGE_BASE, true); }
void MenusManager::Open_ItemWindowToForge_Material() { OpenItemWindow(ItemWindowMode::FORGE_MATERIAL, true); }
// Buying and selling keep what the custom-equipment window was last given.
void MenusManager::Open_ItemWindowForBuy() { OpenItemWindow(ItemWindowMode::SHOP_BUY, false); }
void MenusManager::Open_ItemWindowForSell() { OpenItemWindow(ItemWindowMode::SHOP_SELL, false); }

void MenusManager::Open_StatusWindow() {
    state = MenuWindowKind::STATUS;
    if (stwm) stwm->SetAppear();
    notif = MenuNotice::START;
    SoundManager::Effect("pi");
}

void MenusManager::Open_System() {
    state = MenuWindowKind::SYSTEM;
    if (sywm) sywm->SetAppear();
    notif = MenuNotice::START;
    SoundManager::Effect("pi");
}

// Swaps windows inside a menu that is already open: the status window is hidden, `notif` stays as
// it is, and Close_PSkillWindow swaps back the same way.
void MenusManager::Open_PSkillWindow() {
    state = MenuWindowKind::PSKILL;
    if (stwm) stwm->SetHide();
    if (pswm) pswm->SetAppear();
    SoundManager::Effect("pi");
}

void MenusManager::Open_USkillWindow() {
    state = MenuWindowKind::USKILL;
    if (stwm) stwm->SetHide();
    // -1 means that no roster entry is meant; Open_UskillInMemberChange passes a roster index in
    // its place.
    if (uswm) uswm->SetAppear(-1);
    SoundManager::Effect("pi");
}

void MenusManager::Open_UskillInMemberChange(int rosterIndex) {
    state = MenuWindowKind::USKILL;
    // The roster is set aside with SetEscape, not SetHide, and Close_USkillWindow fetches it back
    // with SetComeBack.
    if (mcwm) mcwm->SetEscape();
    if (uswm) uswm->SetAppear(rosterIndex);
}

void MenusManager::Open_CustomEquipWindow() {
    state = MenuWindowKind::CUSTOMEQUIP;
    if (iwm) iwm->SetHide();
    if (cem) cem->SetAppear();
    SoundManager::Effect("pi");
}

void MenusManager::Open_CustomEquipWindowInStatus() {
    state = MenuWindowKind::CUSTOMEQUIP;
    // Remembers where to return. The flag stays set during a detour through the SET_MEMORY item
    // window, so closing the equipment window afterwards still ends at the status window.
    comingStatus = true;
    if (stwm) stwm->SetHide();
    if (cem) cem->SetAppear();
}

void MenusManager::Open_Bank() {
    state = MenuWindowKind::BANK;
    if (bwm) bwm->SetAppear();
    notif = MenuNotice::START;
    SoundManager::Effect("spot");
}

void MenusManager::Open_Warehouse() {
    state = MenuWindowKind::WAREHOUSE;
    if (whwm) whwm->SetAppear();
    notif = MenuNotice::START;
    SoundManager::Effect("spot");
}

void MenusManager::Open_MemberChange() {
    state = MenuWindowKind::MEMBERCHANGE;
    if (mcwm) mcwm->SetAppear();
    notif = MenuNotice::START;
    SoundManager::Effect("spot");
}

void MenusManager::Open_ForgeWindow() {
    state = MenuWindowKind::FORGE;
    if (fwm) fwm->SetAppear();
    notif = MenuNotice::START;
    SoundManager::Effect("spot");
}

void MenusManager::Open_ShopWindow() {
    state = MenuWindowKind::SHOP;
    if (shwm) shwm->SetAppear();
    notif = MenuNotice::START;
    SoundManager::Effect("spot");
}

void MenusManager::Open_Vekkel() {
    state = MenuWindowKind::VEKKEL;
    if (vcwm) vcwm->SetAppear();
    notif = MenuNotice::START;
    SoundManager::Effect("spot");
}

// ---------------------------------------------------------------- item window closers

void MenusManager::Close_ItemWindow() {
    // A call that comes after the window has already been closed, such as a second press, stops
    // here and cannot post another notice or play the sound again.
    if (state != MenuWindowKind::ITEM) return;
    if (iwm) iwm->SetHide();
    // The mode decides what lies beneath. BAG was opened directly, so closing it ends the menu and
    // posts CLOSE. The other modes return to the window they came from and post nothing, because a
    // menu is still in front.
    switch (iwtype) {
        case ItemWindowMode::BAG:
            state = MenuWindowKind::NONE;
            notif = MenuNotice::CLOSE;
            SoundManager::Effect("cancel");
            break;
        case ItemWindowMode::WAREHOUSE:
        case ItemWindowMode::BAGTOWARE:
            state = MenuWindowKind::WAREHOUSE;
            if (whwm) whwm->SetAppear();
            SoundManager::Effect("cancel");
            break;
        case ItemWindowMode::SET_MEMORY:
            // The way back from Close_CustomEquipWindowToItemWindowSetMemory. Neither the kept
            // equipment nor comingStatus is changed, so the equipment window can carry on where it
            // was left.
            state = MenuWindowKind::CUSTOMEQUIP;
            if (cem) cem->SetAppear();
            SoundManager::Effect("cancel");
            break;
        case ItemWindowMode::FORGE_BASE:
        case ItemWindowMode::FORGE_MATERIAL:
            // The forge comes back with its picks; no sound.
            state = MenuWindowKind::FORGE;
            if (fwm) fwm->SetCall();
            break;
        case ItemWindowMode::SHOP_BUY:
        case ItemWindowMode::SHOP_SELL:
            state = MenuWindowKind::SHOP;
            if (shwm) shwm->SetAppear();
            SoundManager::Effect("cancel");
            break;
    }
}

// Ends the whole menu whatever the mode is, without going back to a facility or the equipment
// window. The message takes the place of the cancel sound.
void MenusManager::Close_ItemWindow(const std::string& text, int seconds) {
    if (state != MenuWindowKind::ITEM) return;
    if (iwm) iwm->SetHide();
    state = MenuWindowKind::NONE;
    notif = MenuNotice::CLOSE;
    Message(text, seconds);
}

void MenusManager::Close_ItemWindow_BATTLEUSE(const std::string& text, int seconds) {
    if (state != MenuWindowKind::ITEM) return;
    if (iwm) iwm->SetHide();
    state = MenuWindowKind::NONE;
    DeleteHLsvm();
    // EXTRA, where a plain close posts CLOSE, lets the reader tell a used item from a window that
    // was just shut.
    notif = MenuNotice::EXTRA;
    Message(text, seconds);
}

void MenusManager::CloseItemToCardAlls() {
    if (state != MenuWindowKind::ITEM) return;
    if (iwm) iwm->SetHide();
    state = MenuWindowKind::NONE;
    // The state is already NONE when battle takes over, and the notice is posted after the call,
    // so EXTRA is the value left standing even if battle writes `notif` meanwhile.
    if (BattleManager* btm = Battle()) btm->ActCardEffect();
    notif = MenuNotice::EXTRA;
}

// The three enemy picks leave the hub's state at ITEM while battle runs the pick: battle's
// cancel reopens the item window, and any next opener overwrites the state. Their EXTRA is
// read only in battle's item and status phases, which the pick has left; it stays until
// the next notice.
void MenusManager::CloseItemToCardOnes() {
    if (iwm) iwm->SetHide();
    if (BattleManager* btm = Battle()) btm->CardEnemySelect();
    notif = MenuNotice::EXTRA;
}

// Like CloseItemToCardOnes apart from the battle call. The hub leaves TmpItemData set in all
// three, so the picked item is still known while the target is being chosen.
void MenusManager::CloseItemToDataThrow() {
    if (iwm) iwm->SetHide();
    if (BattleManager* btm = Battle()) btm->DataThrowSelect();
    notif = MenuNotice::EXTRA;
}

void MenusManager::CloseItemToDiscThrow() {
    if (iwm) iwm->SetHide();
    if (BattleManager* btm = Battle()) btm->DiscThrowSelect();
    notif = MenuNotice::EXTRA;
}

// ---------------------------------------------------------------- party window closers

void MenusManager::Close_StatusWindow() {
    if (state != MenuWindowKind::STATUS) return;
    if (stwm) stwm->SetHide();
    state = MenuWindowKind::NONE;
    // In battle the acting member's highlight stays for the command sheet.
    if (!Player().IsOnBattle()) DeleteHLsvm();
    notif = MenuNotice::CLOSE;
    SoundManager::Effect("cancel");
}

void MenusManager::Close_StatusWindow(const std::string& text, int seconds) {
    if (state != MenuWindowKind::STATUS) return;
    if (stwm) stwm->SetHide();
    state = MenuWindowKind::NONE;
    // Unlike the overload without a text, this one drops the highlight during battle as well.
    DeleteHLsvm();
    notif = MenuNotice::CLOSE;
    Message(text, seconds);
}

void MenusManager::Close_PSkillWindow() {
    if (state != MenuWindowKind::PSKILL) return;
    // Returns to the status window beneath and posts no CLOSE, since the menu as a whole stays
    // open.
    state = MenuWindowKind::STATUS;
    if (stwm) stwm->SetAppear();
    if (pswm) pswm->SetHide();
    SoundManager::Effect("cancel");
}

void MenusManager::Close_USkillWindow() {
    if (state != MenuWindowKind::USKILL) return;
    // The skill window has two possible parents, and its own flag tells which one opened it. If
    // the window is missing, the else branch applies and the state still leaves USKILL.
    if (uswm && uswm->comeMemberChange) {
        // Back to the member change's roster; the scene takes the notice as the window in
        // front changing.
        uswm->SetHide();
        state = MenuWindowKind::MEMBERCHANGE;
        if (mcwm) mcwm->SetComeBack();
        notif = MenuNotice::START;
    } else {
        state = MenuWindowKind::STATUS;
        if (stwm) stwm->SetAppear();
        if (uswm) uswm->SetHide();
    }
    SoundManager::Effect("cancel");
}

// Only posts a notice and leaves the attack to whoever reads it: USKILL_ALL here, USKILL_ONE in
// the enemy pick below. Neither calls battle directly, as the item closers do, and neither touches
// the highlight.
void MenusManager::Close_USkillWindow_ToAttack() {
    if (state != MenuWindowKind::USKILL) return;
    state = MenuWindowKind::NONE;
    if (uswm) uswm->SetHide();
    notif = MenuNotice::USKILL_ALL;
}

void MenusManager::Close_USkillWindow_ToEnemySelect() {
    if (state != MenuWindowKind::USKILL) return;
    state = MenuWindowKind::NONE;
    if (uswm) uswm->SetHide();
    notif = MenuNotice::USKILL_ONE;
}

void MenusManager::Close_USkillWindow_BattleAllyOne(const std::string& text) {
    if (state != MenuWindowKind::USKILL) return;
    state = MenuWindowKind::NONE;
    if (uswm) uswm->SetHide();
    DeleteHLsvm();
    // Has its own notice, so the reader can tell a skill already spent on one ally from the two
    // attack notices, which still have something to carry out.
    notif = MenuNotice::USKILL_BATTLEALLYONE;
    Message(text, kAllyOneSeconds);
}

void MenusManager::Close_USkillWindow_ShutDown(const std::string& text, int seconds) {
    if (state != MenuWindowKind::USKILL) return;
    state = MenuWindowKind::NONE;
    if (uswm) uswm->SetHide();
    DeleteHLsvm();
    // Readers see the same CLOSE as after an ordinary close; only the message and the dropped
    // highlight differ.
    notif = MenuNotice::CLOSE;
    Message(text, seconds);
}

void MenusManager::Close_CustomEquipWindow() {
    if (state != MenuWindowKind::CUSTOMEQUIP) return;
    if (cem) cem->SetHide();
    // Leads back to the status window or to the bag, depending on which opener was used. The flag
    // is cleared once it has been followed, so the next visit from the bag is not sent to the
    // status window.
    if (comingStatus) {
        state = MenuWindowKind::STATUS;
        if (stwm) stwm->SetAppear();
        comingStatus = false;
        if (stwm) {
            // The order matters: the member's skills are refreshed, then the healing is applied,
            // and only then are the party panels and the status window redrawn, so both show the
            // values after the heal.
            stwm->UpdateOnesPSkill();
            // At the home base a change of equipment leaves the member at full strength.
            if (Player().IsHome()) Player().GetCd(stwm->selcnum).Heal(kCustomiseHeal);
        }
        UpdateSVM();
        if (stwm) stwm->UpdateStatus();
    } else {
        state = MenuWindowKind::ITEM;
        ClearCustomKeep();
        // The mode may still be SET_MEMORY from a detour during customising. Without this reset
        // the next Close_ItemWindow would take that case and reopen the equipment window instead
        // of ending the menu.
        iwtype = ItemWindowMode::BAG;
        if (iwm) iwm->SetAppear();
    }
    SoundManager::Effect("cancel");
}

void MenusManager::Close_CustomEquipWindowToItemWindowSetMemory() {
    if (state != MenuWindowKind::CUSTOMEQUIP) return;
    // The kept equipment and memory slot stay for the item window to set the memory into.
    state = MenuWindowKind::ITEM;
    if (cem) cem->SetHide();
    iwtype = ItemWindowMode::SET_MEMORY;
    if (iwm) iwm->SetAppear();
}

void MenusManager::Close_MemberChange() {
    if (state != MenuWindowKind::MEMBERCHANGE) return;
    if (mcwm) mcwm->SetHide();
    state = MenuWindowKind::NONE;
    notif = MenuNotice::CLOSE;
    SoundManager::Effect("cancel");
}

// ---------------------------------------------------------------- facility closers

void MenusManager::Close_Bank() {
    if (state != MenuWindowKind::BANK) return;
    if (bwm) bwm->SetHide();
    state = MenuWindowKind::NONE;
    notif = MenuNotice::CLOSE;
    SoundManager::Effect("cancel");
}

// Same steps as the overload above, with a message in place of the cancel sound.
void MenusManager::Close_Bank(const std::string& text) {
    if (state != MenuWindowKind::BANK) return;
    if (bwm) bwm->SetHide();
    state = MenuWindowKind::NONE;
    notif = MenuNotice::CLOSE;
    Message(text, kMessageSeconds);
}

// Returning from the item window only sets the state back to WAREHOUSE and does not pass through
// here, so the save below runs once, when the visit ends. An empty text means no message.
void MenusManager::Close_Warehouse(const std::string& text) {
    if (state != MenuWindowKind::WAREHOUSE) return;
    if (whwm) whwm->SetHide();
    state = MenuWindowKind::NONE;
    notif = MenuNotice::CLOSE;
    if (!text.empty()) Message(text, kMessageSeconds);
    // Into the store only: the file is written, with the whole state, at the next save.
    Player().Save_Warehouse();
    SoundManager::Effect("cancel");
}

void MenusManager::Close_ShopWindow(const std::string& text) {
    if (state != MenuWindowKind::SHOP) return;
    if (shwm) shwm->SetHide();
    state = MenuWindowKind::NONE;
    notif = MenuNotice::CLOSE;
    // An empty text stands for a plain close and gets the cancel sound; any other text is shown
    // for three seconds without a sound. Close_Vekkel follows the same rule.
    if (text.empty()) SoundManager::Effect("cancel");
    else Message(text, kMessageSeconds);
}

void MenusManager::Close_Vekkel(const std::string& text) {
    if (state != MenuWindowKind::VEKKEL) return;
    if (vcwm) vcwm->SetHide();
    state = MenuWindowKind::NONE;
    notif = MenuNotice::CLOSE;
    if (text.empty()) SoundManager::Effect("cancel");
    else Message(text, kMessageSeconds);
}

void MenusManager::Close_ForgeWindow() {
    if (state != MenuWindowKind::FORGE) return;
    if (fwm) fwm->SetHide();
    state = MenuWindowKind::NONE;
    notif = MenuNotice::CLOSE;
    SoundManager::Effect("cancel");
}

// Shows its text unconditionally, so a close without a message has to use the overload above.
void MenusManager::Close_ForgeWindow(const std::string& text) {
    if (state != MenuWindowKind::FORGE) return;
    if (fwm) fwm->SetHide();
    state = MenuWindowKind::NONE;
    notif = MenuNotice::CLOSE;
    Message(text, kMessageSeconds);
}

// ---------------------------------------------------------------- settings closers

void MenusManager::Close_System() {
    if (state != MenuWindowKind::SYSTEM) return;
    if (sywm) sywm->SetHide();  // saves the settings
    state = MenuWindowKind::NONE;
    notif = MenuNotice::CLOSE;
    SoundManager::Effect("cancel");
}

void MenusManager::Close_System_gameend() {
    if (state != MenuWindowKind::SYSTEM) return;
    if (sywm) sywm->SetHide();
    // The settings window is already closed while the question is on screen, and the hub keeps no
    // state for the question: SHUTDOWN is the only mark that it was asked.
    state = MenuWindowKind::NONE;
    // The scene handles the answer: its buttons are the box's, bound in the scene.
    if (wim) wim->Open_choose(kQuitQuestion, "はい", "いいえ", "");
    else engine::Log::Error("MenusManager: no message box for the quit question");
    notif = MenuNotice::SHUTDOWN;
    SoundManager::Effect("pi");
}

// ---------------------------------------------------------------- portraits and panels

void MenusManager::SetSelCharaNum(int slot) {
    // A portrait tap means something different in each window: a target for an item or a skill,
    // the member on display in the status window, a slot to fill in the member change. Elsewhere
    // it is ignored, so the member cannot be switched while the equipment window is in front.
    switch (state) {
        case MenuWindowKind::ITEM:
            if (!SlotHoldsCharacter(slot)) return;
            // Stored before the window is told, because SetTargetAct receives no slot. With
            // characters only in slots 0 and 1, a tap on slot 2 has already returned and the
            // earlier target stays.
            SelTargetNum = slot;
            if (iwm) iwm->SetTargetAct();
            break;
        case MenuWindowKind::STATUS:
            if (!SlotHoldsCharacter(slot)) return;
            if (stwm) stwm->SetSelCnum(slot);
            break;
        case MenuWindowKind::USKILL:
            if (!SlotHoldsCharacter(slot)) return;
            SelTargetNum = slot;
            if (uswm) uswm->SetTargetNum();
            break;
        case MenuWindowKind::MEMBERCHANGE:
            // Member change picks empty slots as well, to put a character in.
            if (mcwm) mcwm->SetTouchNum(slot);
            break;
        default:
            break;
    }
}

// -1 equals no panel index, so the highlight goes off on all of them.
void MenusManager::DeleteHLsvm() { HighlightOnly(-1); }

StatusVisualManager* MenusManager::PanelAt(int slot) const {
    // With three panels, slots 0 to 2 give the stored pointer, which may itself be null, while -1
    // and 3 give null instead of reading outside the array.
    return slot >= 0 && slot < static_cast<int>(svm.size()) ? svm[static_cast<std::size_t>(slot)] : nullptr;
}

void MenusManager::HighlightOnly(int slot) {
    // Every panel is told on or off, so the previous highlight need not be remembered: slot 1
    // sends false, true, false.
    for (std::size_t i = 0; i < svm.size(); ++i)
        if (svm[i]) svm[i]->SetHighLight(static_cast<int>(i) == slot);
}

// The panels are refreshed on request only, so code that changes a member's values has to call
// this afterwards, as Close_CustomEquipWindow does after healing. Unset panels are skipped.
void MenusManager::UpdateSVM() {
    for (StatusVisualManager* panel : svm)
        if (panel) panel->UpdateAll();
}
