// The item window's opening, list, pages, rows, detail and buttons, and the helpers its
// actions share.
#include "menus/item/ItemWindowManager.h"

#include <stdexcept>

#include "core/data/ItemDef.h"
#include "core/data/MasterDataTables.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/PlayerState.h"
#include "core/services/ComponentFinder.h"
#include "core/services/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/res/Sprites.h"
#include "engine/res/Templates.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/facility/ForgeWindowManager.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemRowTemplate.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/PageCycle.h"

namespace {

// Rows to a page; a row's position in the list is row + kPage * page.
constexpr int kPage = ItemWindowManager::kRows;

// Counter("ページ ", 1, 3) gives "ページ 1/3".
std::string Counter(const char* label, int have, int of) {
    std::string text = label;
    text += std::to_string(have);
    text += "/";
    text += std::to_string(of);
    return text;
}

std::string Yen(int amount) {
    std::string text = std::to_string(amount);
    text += "円";
    return text;
}

// In both of these states a press on a row chooses a target instead of selecting an item, and the
// rows are coloured by their place in the whole list.
bool InTargetPick(ItemWindowManager::ItemWindowState s) {
    return s == ItemWindowManager::ItemWindowState::USESELECT_ITEM ||
           s == ItemWindowManager::ItemWindowState::USECHECK_ITEM;
}

bool IsShop(ItemWindowMode mode) { return mode == ItemWindowMode::SHOP_BUY || mode == ItemWindowMode::SHOP_SELL; }

// Accepts null, since a row may lack an icon or a text.
void Show(engine::Component* c, bool shown) {
    if (c) c->SetEnabled(shown);
}

// The window's tables: its own, else the scene's, else the master game data's, else those
// installed for the lookups (a scene without the master game data); none without any.
const MasterDataTables* TablesOf(const ItemWindowManager& w) {
    return w.data ? w.data : MenusManager::TablesFor(w.menus);
}

}  // namespace

// The index is the row on the visible page, counted from 0; SetSelNum adds the page when it needs
// the place in the list.
void ItemWindowManager::ItemSlotListener::OnPointerDown() const {
    if (owner) owner->SetSelNum(slotIndex);
}

// ---------------------------------------------------------------- lifecycle

void ItemWindowManager::OnCreate() {
    core.Create(*this);
    // Copied from the core, which has to be created first to have them.
    rect = core.rect;
    menus = core.menus;
    SetState(ItemWindowState::HIDE);
    page = 0;
    selSlot = -1;
    listIndices.clear();
    onBattle = false;
    go_itemone = ItemRowTemplate::kPath;
    itemIcons = engine::Sprites::LoadAll(kIconSheet);
    if (window_setMemory) {
        // The box itself is left out of the search; the first text beneath it becomes the memo's
        // text. Without one, ShowMemo still opens the box but writes nothing.
        const auto texts = ComponentFinder::GetComponentsInChildrenExceptSelf<engine::Text>(*window_setMemory);
        if (!texts.empty()) memoText = texts.front();
    }
    confirmPending = false;
    targetIndex = -1;
    usingIndex = -1;
    for (ItemInstance& goods : shopGoods) goods.Clear();
    // The goods are made from the run's state and tables; a scene without them (a bare test
    // of the windows) has none.
    PlayerState* state = FindPlayer();
    const MasterDataTables* tables = TablesOf(*this);
    // Made here and not in SetAppear, so reopening the shop shows the same goods, less those
    // already sold.
    if (state && tables) ItemListModel::MakeShopGoods(shopGoods, *state, *tables, engine::Random::Rules());
}

void ItemWindowManager::OnStart() {
    // The rows must exist before UpdateItems, which writes into their images and texts.
    BuildRows();
    SetBagItems();
    UpdateItems();
}

void ItemWindowManager::OnUpdate() { core.Tick(); }

// Works in two passes: the first makes the rows and remembers their parts and listeners, the
// second attaches the press entries once the listeners have their final addresses.
void ItemWindowManager::BuildRows() {
    if (!window_bag) return;
    listeners.clear();
    listeners.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        // The first row stands highest and each further one a pitch lower: 170, 130 and so on down
        // to -110 for the eighth.
        engine::SceneObject* row = engine::Templates::Current().InstantiateLocal(
            go_itemone, *window_bag, {0.0f, kRowTop - kRowPitch * static_cast<float>(i), 0.0f});
        // A missing template ends the build before any press entry is attached.
        if (!row) return;
        std::string rowName = "Row";  // the rows apart by name, for a script's taps
        rowName += std::to_string(i);
        row->SetName(rowName);
        slotFrames[n] = row->GetComponentInChildren<engine::Image>(true);
        if (slotFrames[n]) {
            // The frame is an image too, so it is left out of the search; otherwise it would be
            // taken for the icon.
            const auto icons = ComponentFinder::GetComponentsInChildrenExceptSelf<engine::Image>(slotFrames[n]->Object());
            slotIcons[n] = icons.empty() ? nullptr : icons.front();
        }
        const auto texts = row->GetComponentsInChildren<engine::Text>(true);
        // Relies on the template creating the name before the price.
        slotNames[n] = texts.size() > 0 ? texts[0] : nullptr;
        slotPrices[n] = texts.size() > 1 ? texts[1] : nullptr;
        listeners.push_back({i, this});
    }
    // The entries point into `listeners`, which no longer grows.
    for (int i = 0; i < kRows; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        if (!slotFrames[n]) continue;
        engine::SceneObject& row = slotFrames[n]->Object();
        engine::EventTrigger* trigger = row.GetComponent<engine::EventTrigger>();
        // Lets a row template without a trigger of its own still take presses.
        if (!trigger) trigger = &row.AddComponent<engine::EventTrigger>();
        const ItemSlotListener* listener = &listeners[n];
        trigger->AddPointerDown([listener](const engine::PointerEvent&) { listener->OnPointerDown(); });
    }
}

void ItemWindowManager::End() {
    // Lets go of the sprites but keeps the entries, so a later redraw finds empty icons and not a
    // shorter list.
    for (auto& icon : itemIcons) icon.reset();
}

// ---------------------------------------------------------------- opening and closing

void ItemWindowManager::SetAppear() {
    core.Appear();
    // Read once per opening; the actions and the button choice all go by this value while the
    // window is open.
    onBattle = PlayerData().IsOnBattle();

    // Undoes the "cancel" caption that an earlier opening in SET_MEMORY mode may have left.
    if (bt_close) bt_close->SetText("閉じる");
    HideMemo();
    const ItemWindowMode mode = menus ? menus->iwtype : ItemWindowMode::BAG;
    const ItemInstance* forgeBase = menus && menus->GetFwm() ? menus->GetFwm()->GetIdLink_base() : nullptr;
    const ItemListModel::Memo memo = ItemListModel::OpeningMemo(mode, PlayerData(), forgeBase);
    if (memo.shown) {
        // A kept memo opens the box with the text it already has; otherwise the text is replaced.
        // When no memo is due, the box stays hidden from above.
        if (memo.keep) {
            if (window_setMemory) window_setMemory->SetActive(true);
        } else {
            ShowMemo(memo.text);
        }
    }
    if (mode == ItemWindowMode::SET_MEMORY && bt_close) bt_close->SetText("やめる");

    confirmPending = false;
    page = 0;
    selSlot = -1;
    targetIndex = -1;
    usingIndex = -1;
    // The mode may point to another store than last time and the store may have changed, so the
    // list is rebuilt after the old positions are dropped and before the redraw.
    SetBagItems();
    UpdateItems();
}

// Besides hiding, undoes what a pick or a question may have left behind: the blocker, the hidden
// close button and the prompt. The next opening then starts from the plain list.
void ItemWindowManager::SetHide() {
    core.Hide();
    selSlot = -1;
    targetIndex = -1;
    usingIndex = -1;
    SetBlocker(false);
    ShowClose(true);
    HidePrompt();
}

// In WAIT, ItemAct_Use and ItemAct_Custom ignore presses.
void ItemWindowManager::SetCloseBack() { SetState(ItemWindowState::WAIT); }

// ---------------------------------------------------------------- the list and its pages

void ItemWindowManager::SetBagItems() {
    // source gives the store for the mode, and listIndices the positions in it that the list
    // shows. The two belong together, so whoever empties or moves an item and stays in the window
    // calls this before UpdateItems.
    const ItemWindowMode mode = menus ? menus->iwtype : ItemWindowMode::BAG;
    source = ItemListModel::Source(mode, PlayerData(), shopGoods);
    listIndices = ItemListModel::List(source, Data());
}

// Counted from 0, like page; the counter adds 1 to both for display.
int ItemWindowManager::GetLastPage() const {
    const ItemWindowMode mode = menus ? menus->iwtype : ItemWindowMode::BAG;
    return ItemListModel::LastPage(mode, static_cast<int>(listIndices.size()), PlayerData().GetMax_wareHouse());
}

void ItemWindowManager::PlusPage() {
    // A target waiting for confirmation would be left on another page, so turning the page drops
    // it and asks for a target again. The plain selection is a row number and is kept: row 2 on
    // the first page becomes position 10 on the second, if the list reaches that far.
    if (GetState() == ItemWindowState::USECHECK_ITEM) BackToTargetPick();
    page = PageCycle::Next(page, GetLastPage());
    UpdateItems();
    SoundManager::Effect("cur");
}

void ItemWindowManager::MinusPage() {
    // Drops a target awaiting confirmation, as in PlusPage.
    if (GetState() == ItemWindowState::USECHECK_ITEM) BackToTargetPick();
    page = PageCycle::Prev(page, GetLastPage());
    UpdateItems();
    SoundManager::Effect("cur");
}

// Sets the prompt and all three buttons together, so none keeps an old caption. Only `second` may
// be null. Outside the target pick states UpdateItems writes the buttons anew, so a question asked
// there has to come after the redraw.
void ItemWindowManager::Ask(const std::string& text, const char* first, const char* second) {
    ShowPrompt(text);
    ShowAct(0, first);
    if (second) ShowAct(1, second);
    else HideAct(1);
    HideAct(2);
}

// Does not redraw the rows; the callers follow it with UpdateItems, which takes away the old
// target's colour.
void ItemWindowManager::BackToTargetPick() {
    SetState(ItemWindowState::USESELECT_ITEM);
    targetIndex = -1;
    Ask("どのアイテムに使いますか？", "やめる", nullptr);
    ShowClose(false);
}

// Handles a press on a row in two ways: during a target pick it marks the target and asks for
// confirmation, otherwise it selects the row.
void ItemWindowManager::SetSelNum(int row) {
    const int length = static_cast<int>(listIndices.size());
    if (InTargetPick(GetState())) {
        const int k = row + kPage * page;
        if (row >= length || k >= length || !menus || !menus->TmpItemData) return;
        // Compares addresses, so a disc cannot be aimed at itself while another disc of the same
        // kind remains a valid target.
        if (&source[static_cast<std::size_t>(listIndices[static_cast<std::size_t>(k)])] == menus->TmpItemData) return;
        targetIndex = k;
        UpdateItems();
        SetState(ItemWindowState::USECHECK_ITEM);
        Ask("このアイテムに使いますか？", "使う", "やめる");
        ShowClose(false);
        SoundManager::Effect("pi");
        return;
    }
    // Stored unchecked: if the row is empty, UpdateItems turns it back to -1, so pressing an empty
    // row clears the selection.
    selSlot = row;
    UpdateItems();
    SoundManager::Effect("pi");
}

// ---------------------------------------------------------------- the redraw

void ItemWindowManager::UpdateItems() {
    // Redraws the rows and counters, then the detail and buttons of the selected item. It also
    // corrects state on the way: the page, a selection past the end of the list and, in a shop, an
    // open question.
    PlayerState& p = PlayerData();
    const MasterDataTables& d = Data();
    const ItemWindowMode mode = menus ? menus->iwtype : ItemWindowMode::BAG;
    const ItemWindowState state = GetState();
    const int length = static_cast<int>(listIndices.size());

    // Must come first, as the rows, the counter and the selection below are all worked out from
    // the page.
    page = ItemListModel::StepBack(mode, page, p.GetHaveItemsNum_Bag());

    for (int i = 0; i < kRows; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        const int k = i + kPage * page;
        engine::Image* frame = slotFrames[n];
        // With 9 items the second page shows position 8 in its first row and blanks the other
        // seven.
        if (k >= length) {
            if (frame) frame->color = kNoHighlight;
            Show(slotIcons[n], false);
            Show(slotNames[n], false);
            Show(slotPrices[n], false);
            continue;
        }
        ItemInstance& item = source[static_cast<std::size_t>(listIndices[static_cast<std::size_t>(k)])];
        if (frame) {
            // In a target pick the colours go by list position, so they stay with their items when
            // pages turn, and the target's colour wins over that of the item in use. Otherwise the
            // row number decides.
            if (InTargetPick(state))
                frame->color = k == targetIndex ? kTargetColor : k == usingIndex ? kSelectedColor : kNoHighlight;
            else
                frame->color = i == selSlot ? kSelectedColor : kNoHighlight;
        }
        if (engine::Image* icon = slotIcons[n]) {
            icon->SetEnabled(true);
            // Emptied first, so a category beyond the icon sheet does not keep the picture of the
            // item previously in this row.
            icon->sprite.reset();
            const std::size_t category = static_cast<std::size_t>(item.GetCategory());
            if (category < itemIcons.size()) icon->sprite = itemIcons[category];
        }
        if (engine::Text* name = slotNames[n]) {
            name->SetEnabled(true);
            name->text = item.GetDisplayName(true, false, true);
        }
        if (engine::Text* price = slotPrices[n]) {
            // A ware's price comes from the tables by its id, or 0 without an entry; a sell price
            // comes from the item itself.
            if (mode == ItemWindowMode::SHOP_BUY) {
                const ItemDef* def = d.GetIBD(item.GetId());
                price->SetEnabled(true);
                price->text = Yen(def ? def->GetPrice() : 0);
            } else if (mode == ItemWindowMode::SHOP_SELL) {
                price->SetEnabled(true);
                price->text = Yen(item.GetSellPrice());
            } else {
                price->SetEnabled(false);
            }
        }
    }

    if (text_page) text_page->text = Counter("ページ ", page + 1, GetLastPage() + 1);
    if (text_have) {
        if (mode == ItemWindowMode::WAREHOUSE)
            text_have->text = Counter("倉庫 ", p.GetHaveItemsNum_Warehouse(), p.GetMax_wareHouse());
        else if (mode == ItemWindowMode::SHOP_BUY)
            text_have->text.clear();
        else
            text_have->text = Counter("所持 ", p.GetHaveItemsNum_Bag(), p.GetMax_bag());
    }

    // Drops a selection that points past the list. With 9 items, row 2 on the second page is 8 + 2
    // = 10, so nothing stays selected.
    if (selSlot > length || selSlot + kPage * page >= length) selSlot = -1;

    // The detail, prompt and buttons belong to the pick at this point and must not be overwritten.
    if (InTargetPick(state)) return;

    ItemInstance* item = Selected();
    // The memo is left alone here, so a message about money survives the loss of the selection.
    if (!item) {
        Show(text_detail, false);
        for (int k = 0; k < 3; ++k) HideAct(k);
        if (IsShop(mode)) HidePrompt();
        return;
    }

    Show(text_detail, true);
    if (text_detail) text_detail->text = ItemListModel::DetailText(*item, p, d);

    // Gathers all that the choice of buttons depends on, so ButtonsFor can decide without access
    // to the window.
    ItemListModel::Situation situation;
    situation.mode = mode;
    situation.onBattle = onBattle;
    situation.atHome = p.IsHome();
    // Without a floor built there is nothing underfoot.
    if (mode == ItemWindowMode::BAG && p.StandsOnGrid()) {
        const MapCell& cell = p.GetNowMapData();
        situation.cellKind = cell.kind;
        situation.cellHoldsItem = !cell.item.IsEmpty();
    }
    situation.money = p.GetMoney();
    situation.bagFull = p.IsFullBag();
    situation.warehouseFull = p.IsFullWarehouse();
    situation.forgeBase = menus && menus->GetFwm() ? menus->GetFwm()->GetIdLink_base() : nullptr;
    const ItemListModel::Buttons buttons = ItemListModel::ButtonsFor(*item, situation, d);
    for (int k = 0; k < 3; ++k) {
        const ItemListModel::ButtonLook& look = buttons.acts[static_cast<std::size_t>(k)];
        if (look.shown) ShowAct(k, look.caption);
        else HideAct(k);
    }
    // Without a change the opening memo stays. With one, the old memo goes, and an empty text
    // leaves the box hidden.
    if (buttons.memoChanges) {
        HideMemo();
        if (!buttons.memo.empty()) ShowMemo(buttons.memo);
    }
    // Any redraw in a shop withdraws an open question, so a "yes" cannot fall on an item selected
    // after it was asked.
    if (IsShop(mode)) {
        confirmPending = false;
        HidePrompt();
    }
}

// ---------------------------------------------------------------- shared helpers

PlayerState* ItemWindowManager::FindPlayer() const {
    // The window's own player comes before the hub's; the result may be null, which OnCreate
    // allows for.
    return MasterPlayerData::StateOr(player ? player : menus ? menus->player : nullptr);
}

// For code that cannot work without a player: throws instead of returning null.
PlayerState& ItemWindowManager::PlayerData() const {
    PlayerState* state = FindPlayer();
    if (!state) throw std::logic_error("ItemWindowManager: there is no player state");
    return *state;
}

const MasterDataTables& ItemWindowManager::Data() const {
    const MasterDataTables* tables = TablesOf(*this);
    if (!tables) throw std::logic_error("ItemWindowManager: there are no data tables");
    return *tables;
}

// Turns the selected row into a position in the list, or -1 when nothing is selected or the row
// lies past the end. Row 3 on the third page is 3 + 8 * 2 = 19.
int ItemWindowManager::SelectedPosition() const {
    if (selSlot < 0) return -1;
    const int k = selSlot + kPage * page;
    return k < static_cast<int>(listIndices.size()) ? k : -1;
}

// Returns the item in its store, so what the actions do to it changes the bag, warehouse or goods
// directly. The bounds check covers a list whose positions no longer fit the store.
ItemInstance* ItemWindowManager::Selected() {
    const int k = SelectedPosition();
    if (k < 0) return nullptr;
    const std::size_t at = static_cast<std::size_t>(listIndices[static_cast<std::size_t>(k)]);
    return at < source.size() ? &source[at] : nullptr;
}

void ItemWindowManager::ShowPrompt(const std::string& text) {
    if (text_useCheck) text_useCheck->text = text;
    if (go_window_useCheck) go_window_useCheck->SetActive(true);
}

void ItemWindowManager::HidePrompt() {
    if (go_window_useCheck) go_window_useCheck->SetActive(false);
}

void ItemWindowManager::ShowMemo(const std::string& text) {
    if (memoText) memoText->text = text;
    if (window_setMemory) window_setMemory->SetActive(true);
}

void ItemWindowManager::HideMemo() {
    if (window_setMemory) window_setMemory->SetActive(false);
}

void ItemWindowManager::SetBlocker(bool on) {
    if (jammer_window_bag) jammer_window_bag->SetActive(on);
}

void ItemWindowManager::ShowClose(bool shown) {
    if (bt_close) bt_close->SetVisible(shown);
}

// Also makes the button visible, so giving a caption is enough to bring back a hidden one. k must
// be 0 to 2.
void ItemWindowManager::ShowAct(int k, const std::string& caption) {
    Bt_default* button = bt_acts[static_cast<std::size_t>(k)];
    if (!button) return;
    button->SetText(caption);
    button->SetVisible(true);
}

void ItemWindowManager::HideAct(int k) {
    if (Bt_default* button = bt_acts[static_cast<std::size_t>(k)]) button->SetVisible(false);
}
