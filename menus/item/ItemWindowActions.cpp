// What the item window's buttons and a picked party member do: using, eating, equipping,
// throwing in battle, dropping and swapping with the floor, the moves between bag and
// warehouse, setting a memory, the forge picks, and buying and selling with a yes/no question.
#include <string>

#include "core/data/CharaDef.h"
#include "core/data/ItemDef.h"
#include "core/data/MasterDataTables.h"
#include "core/data/MemoryDef.h"
#include "core/data/TalkKind.h"
#include "core/player/PartyMember.h"
#include "core/player/PlayerState.h"
#include "core/services/SoundManager.h"
#include "dungeon/map/MapManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/Random.h"
#include "menus/facility/ForgeWindowManager.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemEffectSceneHost.h"
#include "menus/item/ItemEffects.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Window_info.h"

namespace {

using State = ItemWindowManager::ItemWindowState;

constexpr int kCloseSeconds = 3;
constexpr const char* kCannotDropHere = "ここには捨てられない。";

void Sound(const char* name) { SoundManager::Effect(name); }


// A member without a character definition gives an empty name, so the messages can be put together
// without a null check.
std::string MemberName(const PartyMember& member) {
    const CharaDef* chara = member.GetCharaDef();
    return chara ? chara->GetName() : std::string();
}

// First half of a two-press trade. Button 0 becomes "yes" and button 1 "no"; the next press of
// button 0 enters Buy or Sell again, finds confirmPending set and goes through, while button 1
// reaches ItemAct_Drop, which withdraws the question.
void AskTrade(ItemWindowManager& w, const char* question) {
    w.confirmPending = true;
    w.Ask(question, "はい", "いいえ");
    Sound("pi");
}

// Leaves button 0 alone, still captioned "yes", so the caller has to hide it or give it its
// caption back.
void CloseTradeQuestion(ItemWindowManager& w) {
    w.HidePrompt();
    w.confirmPending = false;
    w.HideAct(1);
    w.HideAct(2);
}

// Puts the chosen memory into the slot of the equipment that ItemAct_Custom kept in
// CustomEquipKeep. A slot out of range, no kept equipment or an item that is not a memory ends the
// call silently; a memory that does not fit this kind of equipment gives the refusal sound and
// leaves the window open for another choice.
void SetMemory(ItemWindowManager& w, ItemInstance& memory) {
    const int slot = w.menus->CustomSlotNumKeep;
    ItemInstance* equipment = w.menus->CustomEquipKeep;
    if (slot < 0 || slot >= ItemInstance::kMemorySlotLength || !equipment) return;
    if (memory.GetCategory() != ItemCategory::MEMORY) return;
    const MemoryDef* def = w.Data().GetSbd(memory.GetId());
    if (!def || !def->FitsSlot(ItemDef::EquipSlot(equipment->GetCategory()))) {
        Sound("boo");
        return;
    }
    // The slot stores only the memory's id, overwriting what it held. The id must be read before
    // Clear empties the item on the next line.
    equipment->GetMemorySlots()[static_cast<std::size_t>(slot)] = memory.GetId();
    memory.Clear();
    // Among equipment, only an amulet is marked as modified by a set memory.
    if (equipment->GetCategory() == ItemCategory::AMULET) equipment->SetModified(true);
    w.menus->Close_ItemWindow();
    Sound("slotset");
}

// PlusItem's result decides what stays behind: 0 means all was taken and the old slot is emptied,
// a positive number is the part left over, and a negative one leaves the item untouched. If 3
// cards of a stack do not fit, the old slot keeps a stack of 3.
void MoveToOtherStore(ItemWindowManager& w, ItemInstance& item, bool toWarehouse) {
    // A card stack that only partly fits keeps the rest in the slot it came from.
    const int rest = w.PlayerData().PlusItem(item, toWarehouse);
    if (rest == 0) item.Clear();
    else if (rest > 0) item.SetStack(rest);
    Sound(rest < 0 ? "boo" : "pi");
    // The selection goes because the same row may hold a different item once the list is rebuilt.
    w.selSlot = -1;
    w.SetBagItems();
    w.UpdateItems();
}

// Runs twice for one purchase: the first press only asks, the second pays. The ware lives in the
// shop's goods, so the bag is given a copy.
void Buy(ItemWindowManager& w, ItemInstance& ware) {
    if (!w.confirmPending) {
        AskTrade(w, "本当に買いますか？");
        return;
    }
    PlayerState& player = w.PlayerData();
    // The price is read before the ware can be cleared, since it is needed again at the end for
    // the button. A ware without a definition costs 0.
    const ItemDef* def = ware.GetDef();
    const int price = def ? def->GetPrice() : 0;
    ItemInstance bought;
    bought.CopyFrom(ware);
    // Money is taken only after the bag has accepted the copy, so a refused purchase leaves both
    // the money and the ware as they were.
    if (player.PlusItem(bought, false) != 0) {
        w.ShowMemo("かばんがいっぱいです");
        Sound("boo");
    } else {
        player.MinusMoney(price, true);
        w.ShowMemo(ItemListModel::MoneyMemo(player.GetMoney()));
        Sound("money");
        if (!player.IsHome()) {
            // Each dungeon ware is sold once; the home shop never runs out.
            ware.Clear();
            // With nothing selected, UpdateItems returns before it touches the memo, so the
            // remaining money shown above stays visible.
            w.selSlot = -1;
            w.SetBagItems();
            w.UpdateItems();
            CloseTradeQuestion(w);
            w.HideAct(0);
            return;
        }
    }
    // The question closes; the buy button stays while the money still pays for another.
    CloseTradeQuestion(w);
    // Compares the money left after the purchase. With a price of 600, 600 left keeps the button
    // and 599 hides it; keeping it also turns its caption from "yes" back to "buy".
    if (player.GetMoney() < price) w.HideAct(0);
    else w.ShowAct(0, "買う");
}

// Like Buy, the first press asks and the second sells. The payment comes first because the sell
// price is read from the item, which is changed or emptied below.
void Sell(ItemWindowManager& w, ItemInstance& item) {
    if (!w.confirmPending) {
        AskTrade(w, "本当に売りますか？");
        return;
    }
    PlayerState& player = w.PlayerData();
    player.PlusMoney(item.GetSellPrice(), true);
    // A card is sold one at a time.
    if (item.GetCategory() == ItemCategory::CARD) item.SubStack(1);
    // A stack of 3 cards becomes 2 and stays selected, so UpdateItems offers it for sale again. A
    // stack of 1 becomes 0 and is cleared, as is any other kind of item at once.
    if (item.GetCategory() != ItemCategory::CARD || item.GetStack() < 1) {
        item.Clear();
        w.selSlot = -1;
    }
    w.confirmPending = false;
    w.ShowMemo(ItemListModel::MoneyMemo(player.GetMoney()));
    Sound("money");
    w.SetBagItems();
    w.UpdateItems();
}

// Back from a member pick, a target pick or a use question to the list, with "cancel".
void BackToList(ItemWindowManager& w) {
    w.SetBlocker(false);
    w.HidePrompt();
    w.ShowClose(true);
    // The state must be MAIN before UpdateItems runs: in a target pick that method stops short of
    // the detail and the buttons. The selected row was kept all along, so its usual buttons come
    // back.
    w.SetState(ItemWindowManager::ItemWindowState::MAIN);
    w.targetIndex = -1;
    w.UpdateItems();
    Sound("cancel");
}

// Waits for a tap on a party panel, which SetTargetAct handles. The blocker stops the list from
// changing meanwhile, and button 0 becomes the cancel button, which ItemAct_Use sends to
// BackToList in this state.
void PickMember(ItemWindowManager& w, const char* prompt) {
    w.SetState(State::USESELECT_ONES);
    w.Ask(prompt, "やめる", nullptr);
    w.ShowClose(false);
    w.SetBlocker(true);
}

void PickTargetItem(ItemWindowManager& w) {
    // Keeps the disc's place in the whole list, not its row, so that its highlight stays with it
    // when pages turn. With eight rows to a page, row 2 on the second page is position 10.
    w.usingIndex = w.SelectedPosition();
    w.BackToTargetPick();
    // Redrawn after the state change, because the row colours depend on the state.
    w.UpdateItems();
}

// Decides what pressing "use" leads to: a question, a member pick, a target pick or a handover to
// battle. The item itself is not spent here.
void StartUse(ItemWindowManager& w) {
    ItemInstance* item = w.Selected();
    if (!item) return;
    // Points at the item in its store, not at a copy. The later steps read it from here and not
    // from the selection, and clear it through this pointer.
    w.menus->TmpItemData = item;
    const ItemDef* def = item->GetDef();
    // An item without a definition counts as 0, which for food and cards leads to the choice of a
    // single target.
    const int targetAll = def ? def->IsTargetAll() : 0;
    switch (item->GetCategory()) {
        case ItemCategory::DATA:
            if (targetAll != 0) w.AskUseConfirm();
            else PickMember(w, "誰に使いますか？（下部アイコンタッチ）");
            break;
        case ItemCategory::DISC:
            // In battle a disc is handed over for throwing whatever its target setting. Elsewhere
            // 1 asks for another item in the list, and any other value only asks for confirmation.
            if (w.onBattle) w.menus->CloseItemToDiscThrow();
            else if (targetAll == 1) PickTargetItem(w);
            else w.AskUseConfirm();
            break;
        case ItemCategory::CARD:
            if (!w.onBattle) return;
            if (targetAll != 0) w.AskUseConfirm();
            else w.menus->CloseItemToCardOnes();
            break;
        case ItemCategory::WEAPON:
        case ItemCategory::ARMOR:
        case ItemCategory::AMULET:
            PickMember(w, "誰に装備させますか？（下部アイコンタッチ）");
            break;
        case ItemCategory::CODE:
            w.AskUseConfirm();
            break;
        case ItemCategory::MEMORY:
            return;
    }
    // Reached only by the branches that started something; a card outside battle and a memory
    // return silently.
    Sound("pi");
}

// Last step of a disc aimed at another item, after the target pick and its confirmation. A missing
// disc or a target position outside the list ends it with nothing spent.
void UseDiscOnTarget(ItemWindowManager& w) {
    ItemInstance* disc = w.menus->TmpItemData;
    if (!disc || w.targetIndex < 0 || w.targetIndex >= static_cast<int>(w.listIndices.size())) return;
    // Two lookups: targetIndex is a position in the list, and the list holds positions in the
    // store. With listIndices {0, 3, 4} a targetIndex of 1 means source[3].
    ItemInstance* target = &w.source[static_cast<std::size_t>(w.listIndices[static_cast<std::size_t>(w.targetIndex)])];
    w.PlayerData().Release_NAname(disc->GetId());
    const std::string effect = w.ApplyDiscEffect(*disc, target);
    std::string message = disc->LongName();
    message += "を使用した。\n";
    message += effect;
    // Emptied only now, since the effect and the message both read the disc. The shared pointer is
    // dropped with it so that no later step works on the empty slot.
    disc->Clear();
    w.menus->TmpItemData = nullptr;
    w.menus->Close_ItemWindow(message, kCloseSeconds);
}

// Puts the item down on a bare cell or swaps it with the one lying there. A refusal only shows a
// notice and leaves the window and the item as they are.
void DropOnFloor(ItemWindowManager& w, ItemInstance& item) {
    PlayerState& player = w.PlayerData();
    // Stairs, facilities, boxes and the like are never covered by a dropped item, and without a
    // cell underfoot there is nowhere to drop it.
    MapCell* here = player.StandsOnGrid() ? &player.GetNowMapData() : nullptr;
    if (!here || (here->kind != CellKind::NONE && here->kind != CellKind::ITEM)) {
        Sound("boo");
        if (w.menus->wim) w.menus->wim->Open_time(kCannotDropHere, kCloseSeconds);
        return;
    }
    MapCell& cell = *here;
    // Taken first, because both branches overwrite or empty the bag slot before the message is
    // finished.
    const std::string name = item.LongName();
    std::string message = name;
    // The item in the cell, not the cell's kind, chooses between dropping and swapping.
    if (cell.item.IsEmpty()) {
        cell.item.CopyFrom(item);
        cell.kind = CellKind::ITEM;
        item.Clear();
        if (w.mm) w.mm->SetObjectOne(cell);
        message += "を捨てた。";
        if (StatusVisualManager* leader = w.menus->PanelAt(player.GetLeader_num())) leader->ActTalk(TalkKind::ITEMTHROW);
        // The record counts plain drops outside home; a swap does not add to it.
        if (!player.IsHome()) player.record.ThrowItem(player.record.ThrowItem() + 1);
    } else {
        // The floor item needs a holding copy, since the next copy overwrites it. It then goes
        // into the very slot the dropped item left, so a swap works with a full bag too.
        ItemInstance underfoot;
        underfoot.CopyFrom(cell.item);
        cell.item.CopyFrom(item);
        cell.kind = CellKind::ITEM;
        item.CopyFrom(underfoot);
        if (w.mm) w.mm->SetObjectOne(cell);
        message += "を捨てて、\n足元の";
        message += underfoot.LongName();
        message += "を拾った。";
    }
    Sound("cancel");
    w.selSlot = -1;
    w.menus->Close_ItemWindow(message, kCloseSeconds);
}

}  // namespace

// ---------------------------------------------------------------- button 0

void ItemWindowManager::ItemAct_Use() {
    // Button 0 changes its meaning with the window's mode and state, and this method sorts the
    // presses out. While the window is hidden or in WAIT a press does nothing.
    if (!menus) return;
    const ItemWindowState state = GetState();
    if (state == State::WAIT || state == State::HIDE) return;
    const ItemWindowMode mode = menus->iwtype;
    if (mode == ItemWindowMode::BAG) {
        // In the two pick states the button reads "cancel"; in the two check states it reads "use"
        // and carries out what was confirmed.
        switch (state) {
            case State::USESELECT_ONES:
            case State::USESELECT_ITEM:
                BackToList(*this);
                return;
            case State::USESELECT_CHECK:
                UseConfirmedItem();
                return;
            case State::USECHECK_ITEM:
                UseDiscOnTarget(*this);
                return;
            default:
                StartUse(*this);
                return;
        }
    }
    // The other modes have no pick states of their own, so they act only from the plain list.
    if (state != State::MAIN) return;
    ItemInstance* item = Selected();
    if (!item) return;
    switch (mode) {
        case ItemWindowMode::SET_MEMORY: SetMemory(*this, *item); return;
        case ItemWindowMode::BAGTOWARE:
        // Both modes share one routine, and only the flag tells the direction: BAGTOWARE puts
        // things into the warehouse, WAREHOUSE takes them out.
        case ItemWindowMode::WAREHOUSE: MoveToOtherStore(*this, *item, mode == ItemWindowMode::BAGTOWARE); return;
        case ItemWindowMode::FORGE_BASE:
        case ItemWindowMode::FORGE_MATERIAL:
            // The forge receives a pointer to the item in its store, not a copy. The window closes
            // even when there is no forge window to tell.
            if (ForgeWindowManager* forge = menus->GetFwm()) {
                if (mode == ItemWindowMode::FORGE_BASE) forge->SetIdLink_base(item);
                else forge->SetIdLink_material(item);
            }
            menus->Close_ItemWindow();
            Sound("pi");
            return;
        case ItemWindowMode::SHOP_BUY: Buy(*this, *item); return;
        case ItemWindowMode::SHOP_SELL: Sell(*this, *item); return;
        case ItemWindowMode::BAG: return;
    }
}

// Button 0 then leads to UseConfirmedItem, and button 1 goes through ItemAct_Drop back to the
// list.
void ItemWindowManager::AskUseConfirm() {
    SetState(State::USESELECT_CHECK);
    Ask("このアイテムを使いますか？", "使う", "やめる");
    ShowClose(false);
    SetBlocker(true);
}

// Carries out a confirmed use that needs no single target. It works on the item kept by StartUse,
// applies the effect, and only then empties the slot and closes the window with the message.
void ItemWindowManager::UseConfirmedItem() {
    ItemInstance* item = menus ? menus->TmpItemData : nullptr;
    if (!item) return;
    PlayerData().Release_NAname(item->GetId());
    const ItemCategory category = item->GetCategory();
    // Returns before the item is cleared and leaves TmpItemData set, because the card is still to
    // be played.
    if (category == ItemCategory::CARD) {
        // Battle plays the card on every enemy and spends it there.
        menus->CloseItemToCardAlls();
        return;
    }
    const std::string name = item->ShortName();
    std::string message;
    switch (category) {
        case ItemCategory::DATA: {
            std::string last;
            // Each slot gets the effect in turn, but only the last slot's result is quoted in the
            // message for the whole party.
            for (int slot = 0; slot < PlayerState::kPartySize; ++slot) last = ApplyFoodEffect(*item, slot);
            message = "全員で";
            message += name;
            message += "を食べた。\n全員";
            message += last;
            Sound("eat");
            break;
        }
        case ItemCategory::DISC:
            message = name;
            message += "を使った。\n";
            message += ApplyDiscEffect(*item, nullptr);
            break;
        case ItemCategory::CODE:
            message = name;
            message += "を使った。\n";
            message += ApplyCodeEffect(*item);
            break;
        default:
            break;
    }
    menus->UpdateSVM();
    item->Clear();
    menus->TmpItemData = nullptr;
    // Battle has its own way of closing after a use; the message and its time are the same.
    if (onBattle) menus->Close_ItemWindow_BATTLEUSE(message, kCloseSeconds);
    else menus->Close_ItemWindow(message, kCloseSeconds);
}

// ---------------------------------------------------------------- a party member picked

void ItemWindowManager::SetTargetAct() {
    // Finishes a pick begun by PickMember: the tapped panel's number is in SelTargetNum. Taps in
    // any other state, or with no item kept, are ignored, so tapping a panel at other times has no
    // effect here.
    if (!menus || GetState() != State::USESELECT_ONES || !menus->TmpItemData) return;
    ItemInstance& item = *menus->TmpItemData;
    const ItemCategory category = item.GetCategory();
    if (category == ItemCategory::DISC) return;
    const int slot = menus->SelTargetNum;
    if (slot < 0 || slot >= PlayerState::kPartySize) return;
    PlayerState& player = PlayerData();
    PartyMember& member = player.GetCd(slot);
    const std::string who = MemberName(member);
    StatusVisualManager* panel = menus->PanelAt(slot);
    std::string message;
    // A negative result means the category is not worn, which is how equipment is told from the
    // rest below.
    const int equipSlot = ItemDef::EquipSlot(category);
    if (category == ItemCategory::DATA) {
        // An inactive member is passed over without closing, so the pick stays open for another
        // tap.
        if (!member.IsActive()) return;
        player.Release_NAname(item.GetId());
        const std::string name = item.ShortName();
        const std::string result = ApplyFoodEffect(item, slot);
        message = who;
        message += "は";
        message += name;
        message += "を食べた。\n";
        message += who;
        message += "は";
        message += result;
        Sound("eat");
        menus->UpdateSVM();
        item.Clear();
    } else if (equipSlot >= 0) {
        if (!member.IsActive()) return;
        const ItemInstance& worn = member.GetEquip()[static_cast<std::size_t>(equipSlot)];
        // A cursed piece blocks the exchange. Nothing is changed, but the window still closes with
        // the explanation, as after a success.
        if (!worn.IsEmpty() && worn.IsCursed()) {
            message = who;
            message += "の装備は\n呪われているので取り替えられなかった。";
            Sound("boo");
        } else {
            // Marked before ShortName is called, so the message uses the name of the piece in its
            // identified state.
            item.SetIdentified(true);
            // The new piece's name is taken first: its bag slot receives the old piece.
            const std::string newName = item.ShortName();
            message = who;
            message += "は\n";
            if (worn.IsEmpty()) {
                member.Equip(equipSlot, item, false);
                item.Clear();
            } else {
                // `worn` refers to the member's own slot, which Equip is about to replace, so the
                // old piece is copied out first. It then takes the new piece's bag slot, and a
                // full bag is no obstacle.
                ItemInstance old;
                old.CopyFrom(worn);
                member.Equip(equipSlot, item, false);
                item.CopyFrom(old);
                message += old.ShortName();
                message += "を外して\n";
            }
            message += newName;
            message += "を装備した。";
            if (panel) panel->ActTalk(TalkKind::EQUIP);
            Sound("equip");
        }
        if (panel) panel->UpdateAll();
    }
    menus->TmpItemData = nullptr;
    if (onBattle) menus->Close_ItemWindow_BATTLEUSE(message, kCloseSeconds);
    else menus->Close_ItemWindow(message, kCloseSeconds);
}

// ---------------------------------------------------------------- button 1

void ItemWindowManager::ItemAct_Drop() {
    // Button 1 is "no" in a shop, "cancel" under a use question, and otherwise drop or, in battle,
    // throw.
    if (!menus) return;
    const ItemWindowMode mode = menus->iwtype;
    if (mode == ItemWindowMode::SHOP_BUY || mode == ItemWindowMode::SHOP_SELL) {
        // Clearing the flag makes the next press of button 0 ask again instead of trading. The
        // selection stays, so the button gets its usual caption back.
        confirmPending = false;
        HidePrompt();
        HideAct(1);
        ShowAct(0, mode == ItemWindowMode::SHOP_BUY ? "買う" : "売る");
        Sound("cancel");
        return;
    }
    switch (GetState()) {
        case State::USECHECK_ITEM:
            // Refusing one target returns to the choice of targets, not to the list; the disc
            // remains the item in use.
            BackToTargetPick();
            UpdateItems();
            Sound("cancel");
            return;
        case State::USESELECT_CHECK:
            BackToList(*this);
            return;
        case State::MAIN:
            break;
        default:
            return;
    }
    if (mode != ItemWindowMode::BAG) return;
    ItemInstance* item = Selected();
    if (!item) return;
    if (onBattle) {
        // Only food is thrown at an enemy; the button shows for nothing else in battle.
        if (item->GetCategory() != ItemCategory::DATA) return;
        // The item is not spent here; the hub takes it from TmpItemData as the window closes.
        menus->TmpItemData = item;
        menus->CloseItemToDataThrow();
        Sound("pi");
        return;
    }
    DropOnFloor(*this, *item);
}

// ---------------------------------------------------------------- button 2

void ItemWindowManager::ItemAct_Custom() {
    // Offered only for equipment in the plain bag list.
    if (!menus || GetState() != State::MAIN || menus->iwtype != ItemWindowMode::BAG) return;
    ItemInstance* item = Selected();
    if (!item || !item->IsEquipment()) return;
    // SetMemory later writes through this pointer, so the piece has to stay in its slot until the
    // memory is chosen.
    menus->CustomEquipKeep = item;
    menus->Open_CustomEquipWindow();
}

// ---------------------------------------------------------------- the effects

std::string ItemWindowManager::ApplyFoodEffect(ItemInstance& item, int slot) {
    // The host is a local object that serves this one effect and connects the rules to the hub,
    // the texture and the map. The caller spends the item afterwards.
    ItemEffectSceneHost host(menus, hpTex, mm);
    return ItemEffects(PlayerData(), Data(), host, engine::Random::Rules()).Food(item, slot, onBattle);
}

// A null target is how UseConfirmedItem applies a disc that was not aimed at another item.
std::string ItemWindowManager::ApplyDiscEffect(ItemInstance& disc, ItemInstance* target) {
    ItemEffectSceneHost host(menus, hpTex, mm);
    return ItemEffects(PlayerData(), Data(), host, engine::Random::Rules()).Disc(disc, target);
}

std::string ItemWindowManager::ApplyCodeEffect(ItemInstance& item) {
    ItemEffectSceneHost host(menus, hpTex, mm);
    return ItemEffects(PlayerData(), Data(), host, engine::Random::Rules()).Code(item);
}
