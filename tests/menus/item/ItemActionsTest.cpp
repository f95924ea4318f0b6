// What the item window's buttons do, on the real hub with its windows and the party panels:
// the storage moves with card stacks, buying and selling with the yes/no question, equipping
// with the swap and the cursed refusal, dropping against swapping with the floor and the
// refusal on stairs, setting memories by their slot kind, and a walk through the moves that
// checks no item is duplicated or lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/data/CharaDef.h"
#include "core/data/ItemDef.h"
#include "core/player/PartyMember.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/facility/ForgeWindowManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/hub/MenusManager.h"
#include "menus/kit/Window_info.h"
#include "../hub/HubWorld.h"

namespace {

using State = ItemWindowManager::ItemWindowState;

// The item that stacks in these tests. A slot takes up to 10 of it, which the storage cases count
// on; the other items take a slot each.
constexpr const char* kCard = "arayranbu";

// The hub's world (its windows, the party panels and the message box over a new game's
// state) with every effect the item window plays audible.
class ItemWorld : public HubWorld {
public:
    ItemWorld() : HubWorld({"pi", "spot", "cancel", "cur", "boo", "money", "slotset", "equip", "eat"}) {
        // Borrowed from the hub, which keeps the window. The window in turn reads its item data
        // from this world.
        iwm = hub->iwm;
        iwm->data = &data;
        // Drops whatever was played while the windows were set up, so that a test starts from
        // silence.
        services.Heard();
        // A small floor with the party on its middle cell.
        state->SetMapData(PlayerState::Grid(3, std::vector<MapCell>(3)));
        // Cells count from 0, so (1, 1) is the middle of the 3 by 3 grid, and an x of 3 or more
        // lies outside it.
        state->GetDataPD().SetPx(1);
        state->GetDataPD().SetPy(1);
    }

    // A reference to the live slot, not a copy: writing to it changes the player's bag, and its
    // address is what the window's choices are compared with.
    ItemInstance& Bag(int i) { return state->GetBag()[static_cast<std::size_t>(i)]; }
    ItemInstance& Ware(int i) { return state->GetWareHouse()[static_cast<std::size_t>(i)]; }
    // Needs the party on a cell of the grid. Once a test has moved it off, this must not be
    // called.
    MapCell& Cell() { return state->GetNowMapData(); }
    void Put(ItemInstance& slot, const char* id, int stack = 1) {
        slot.Init(id, 0);
        slot.SetStack(stack);
    }
    void AwayFromHome() { state->GetDataPD().SetNowFloor(1); }

    // The shop open with that item alone on offer, selected.
    ItemInstance& OfferAlone(const char* id) {
        // Opened before the goods are replaced, so the opener cannot overwrite the ware put there
        // by hand.
        hub->Open_ItemWindowForBuy();
        for (ItemInstance& goods : iwm->shopGoods) goods.Clear();
        ItemInstance& ware = iwm->shopGoods[0];
        Put(ware, id);
        // The goods were changed behind the window's back. Its list has to be built again before
        // Select can find the ware in it.
        iwm->SetBagItems();
        iwm->UpdateItems();
        Select(ware);
        return ware;
    }

    // Selects the listed item that is that very slot (its page and row).
    void Select(const ItemInstance& slot) {
        // listIndices holds the entries shown, each as an index into source, so k is the place in
        // the list and not the slot number.
        for (std::size_t k = 0; k < iwm->listIndices.size(); ++k) {
            // Compared by address: two slots may hold equal items, and the test means this one.
            if (&iwm->source[static_cast<std::size_t>(iwm->listIndices[k])] != &slot) continue;
            // The page comes first because the row counts within it. The entry at k = kRows + 1,
            // for example, is row 1 of page 1.
            iwm->page = static_cast<int>(k) / ItemWindowManager::kRows;
            iwm->SetSelNum(static_cast<int>(k) % ItemWindowManager::kRows);
            services.Heard();
            return;
        }
        // Records the failure without ending the test, so the checks after it still run with the
        // selection as it was.
        ADD_FAILURE() << "the item is not listed";
    }
    // A button's caption while shown, "" while hidden.
    std::string Act(int k) const {
        // A missing button or caption counts as hidden, so a test can ask for any of the buttons
        // without checking first.
        const Bt_default* button = iwm->bt_acts[static_cast<std::size_t>(k)];
        if (!button || !button->caption || !button->caption->IsEnabled()) return {};
        return button->caption->text;
    }
    std::string Prompt() const {
        if (!iwm->go_window_useCheck || !iwm->go_window_useCheck->ActiveSelf() || !iwm->text_useCheck) return {};
        return iwm->text_useCheck->text;
    }
    std::string Memo() const { return iwm->memoText ? iwm->memoText->text : std::string(); }
    // Asks whether the box is open before reading it, as a closed box may still hold an old text.
    std::string Message() const { return wim->IsOpen() && wim->text ? wim->text->text : std::string(); }
    std::string Name(int slot) const { return state->GetCd(slot).GetCharaDef()->GetName(); }
    // The two names differ in the second flag. The equip messages use the short form and the drop
    // messages the long one.
    static std::string ShortName(const ItemInstance& item) { return item.GetDisplayName(true, false, true); }
    static std::string LongName(const ItemInstance& item) { return item.GetDisplayName(true, true, true); }

    // Every item the player has anywhere (bag, warehouse, the cell underfoot, the party's
    // equipment), by id, cards counted one by one.
    std::map<std::string, int> Holdings() {
        // Two of these maps are equal only if every id has the same count, wherever the items lie.
        // A move between places leaves the map unchanged; a copy or a loss does not.
        std::map<std::string, int> count;
        auto add = [&count](const ItemInstance& item) {
            // Adds the stack and not 1, so a stack of 10 split into 3 and 7 still counts 10. Empty
            // slots are left out, or they would appear as an entry of their own.
            if (!item.IsEmpty()) count[item.GetId()] += item.GetStack();
        };
        for (const ItemInstance& item : state->GetBag()) add(item);
        for (const ItemInstance& item : state->GetWareHouse()) add(item);
        add(Cell().item);
        for (const PartyMember& member : state->GetCd())
            for (const ItemInstance& piece : member.GetEquip()) add(piece);
        return count;
    }

    ItemWindowManager* iwm = nullptr;
};

// Looks for one sound among several, because opening and selecting can play theirs before the one
// a test is about.
bool Has(const std::vector<std::string>& heard, const char* sound) {
    return std::find(heard.begin(), heard.end(), sound) != heard.end();
}

}  // namespace

// Covers the three outcomes of storing a stack of 10: all of it goes, a part goes, none goes. The
// amount left behind decides whether the bag slot is emptied.
TEST(ItemActions, CardStacksMoveIntoTheWarehouseAsFarAsTheyFitAndTheRestStays) {
    struct Case {
        const char* what;
        bool emptySlotLeft;
        bool sameCardStored;
        int leftInBag;  // 0: the bag slot is emptied
        const char* sound;
    };
    const Case cases[] = {
        {"3 join the stack of 7, 7 take an empty slot", true, true, 0, "pi"},
        {"3 join, no empty slot: 7 stay", false, true, 7, "pi"},
        {"nothing fits", false, false, 10, "boo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld world;
        PlayerState& player = *world.state;
        const int capacity = player.GetMax_wareHouse();
        // With 3 slots filled, slot 3 is the first empty one, where the remainder is expected.
        // Otherwise the cookies fill the warehouse to its capacity.
        const int filled = c.emptySlotLeft ? 3 : capacity;
        for (int i = 0; i < filled; ++i) world.Put(world.Ware(i), "cookie");
        // Replaces one of the cookies, so the number of filled slots stays the same.
        if (c.sameCardStored) world.Put(world.Ware(1), kCard, 7);
        world.Put(world.Bag(0), kCard, 10);

        world.hub->Open_ItemWindow_BagToWare();
        world.Select(world.Bag(0));
        world.iwm->ItemAct_Use();

        EXPECT_TRUE(Has(world.Heard(), c.sound));
        // In the first row 3 of the 10 cards bring the stored 7 up to 10, and the other 7 move to
        // slot 3, which leaves 0. In the second there is no slot for those 7, so they stay.
        EXPECT_EQ(world.Bag(0).IsEmpty() ? 0 : world.Bag(0).GetStack(), c.leftInBag);
        EXPECT_EQ(world.Bag(0).IsEmpty(), c.leftInBag == 0);
        if (c.sameCardStored) {
            EXPECT_EQ(world.Ware(1).GetStack(), 10);
        }
        if (c.emptySlotLeft) {
            EXPECT_EQ(world.Ware(3).GetId(), kCard);
            EXPECT_EQ(world.Ware(3).GetStack(), 7);
        }
        // The selection is dropped in all three cases, even when nothing could be moved.
        EXPECT_EQ(world.iwm->selSlot, -1);
        EXPECT_EQ(world.Message(), "");  // no message for a storage move
    }
}

// One button serves both steps: the first press asks, the second is the yes. Where the party is
// decides what becomes of the ware afterwards.
TEST(ItemActions, BuyingAsksFirstAtHomeTheWareStaysInTheDungeonItIsSoldOnce) {
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "at home" : "in the dungeon");
        ItemWorld world;
        if (!home) world.AwayFromHome();
        const int price = world.data.GetIBD("cake")->GetPrice();
        // The limit case: having just the price is enough, and 0 remains.
        world.state->SetMoney(price);  // exactly the price
        ItemInstance& ware = world.OfferAlone("cake");

        world.iwm->ItemAct_Use();
        EXPECT_EQ(world.Prompt(), "本当に買いますか？");
        EXPECT_EQ(world.Act(0), "はい");
        EXPECT_EQ(world.Act(1), "いいえ");
        EXPECT_EQ(world.Act(2), "");
        // Asking alone must not cost anything yet.
        EXPECT_EQ(world.state->GetMoney(), price);

        // The same call again, now taken as the yes because the question is pending.
        world.iwm->ItemAct_Use();
        EXPECT_TRUE(Has(world.Heard(), "money"));
        EXPECT_EQ(world.state->GetMoney(), 0);
        EXPECT_EQ(world.state->record.UseMoney(), price);
        EXPECT_TRUE(world.state->IsHaveThatItem("cake"));
        EXPECT_EQ(world.Memo(), "所持金：0円");
        EXPECT_EQ(world.Prompt(), "");
        EXPECT_FALSE(world.iwm->confirmPending);
        // The button goes because the purse is at 0, so even the ware that stays on offer at home
        // can no longer be bought.
        EXPECT_EQ(world.Act(0), "");  // no money left (and in the dungeon no ware left)
        EXPECT_EQ(world.Act(1), "");
        // Looked up through the reference to the goods slot: at home it still holds the cake, in
        // the dungeon it is empty and no longer listed.
        EXPECT_EQ(ware.IsEmpty(), !home);
        EXPECT_EQ(world.iwm->listIndices.size(), home ? 1u : 0u);
    }
}

TEST(ItemActions, BuyingWithAFullBagIsRefusedAndNoClosesTheQuestion) {
    ItemWorld world;
    for (int i = 0; i < world.state->GetMax_bag(); ++i) world.Put(world.Bag(i), "cookie");
    // Enough money for the cake, so it is the full bag that refuses the purchase.
    world.state->SetMoney(1000);
    world.OfferAlone("cake");

    world.iwm->ItemAct_Use();
    // The refusal comes at the yes, not at the question: the first press still asks, although the
    // bag is already full.
    world.iwm->ItemAct_Use();
    EXPECT_TRUE(Has(world.Heard(), "boo"));
    EXPECT_EQ(world.Memo(), "かばんがいっぱいです");
    EXPECT_EQ(world.state->GetMoney(), 1000);
    // After the refusal the buttons are back to the buy caption alone, so the player can press it
    // again.
    EXPECT_EQ(world.Act(0), "買う");
    EXPECT_EQ(world.Act(1), "");
    EXPECT_EQ(world.Prompt(), "");

    world.iwm->ItemAct_Use();  // asked again, then "いいえ"
    // While the question is pending, the second button is the no and drops nothing. It takes back
    // the question and leaves the money alone.
    world.iwm->ItemAct_Drop();
    EXPECT_TRUE(Has(world.Heard(), "cancel"));
    EXPECT_FALSE(world.iwm->confirmPending);
    EXPECT_EQ(world.Prompt(), "");
    EXPECT_EQ(world.Act(0), "買う");
    EXPECT_EQ(world.Act(1), "");
    EXPECT_EQ(world.state->GetMoney(), 1000);
}

TEST(ItemActions, SellingOneCardOfThreeLeavesTwoSelectedOtherItemsGoWhole) {
    ItemWorld world;
    world.state->SetMoney(0);
    world.Put(world.Bag(0), kCard, 3);
    world.Put(world.Bag(1), "cookie");
    // Both prices are read before the sales, because a sold slot may be empty afterwards. For the
    // stack it is the price of a single card, as the sum below shows.
    const int cardPrice = world.Bag(0).GetSellPrice();
    const int cookiePrice = world.Bag(1).GetSellPrice();
    world.hub->Open_ItemWindowForSell();

    world.Select(world.Bag(0));
    // Kept to compare with after the sale: as long as cards are left, the selection must not move,
    // so that the next one can be sold at once.
    const int row = world.iwm->selSlot;
    world.iwm->ItemAct_Use();
    EXPECT_EQ(world.Prompt(), "本当に売りますか？");
    world.iwm->ItemAct_Use();
    EXPECT_EQ(world.Bag(0).GetStack(), 2);
    EXPECT_EQ(world.iwm->selSlot, row);
    EXPECT_EQ(world.state->GetMoney(), cardPrice);
    EXPECT_EQ(world.Memo(), "所持金：" + std::to_string(cardPrice) + "円");
    EXPECT_TRUE(Has(world.Heard(), "money"));
    EXPECT_FALSE(world.iwm->confirmPending);

    world.Select(world.Bag(1));
    world.iwm->ItemAct_Use();
    world.iwm->ItemAct_Use();
    EXPECT_TRUE(world.Bag(1).IsEmpty());
    // The slot is empty now, so there is nothing left to stay selected.
    EXPECT_EQ(world.iwm->selSlot, -1);
    EXPECT_EQ(world.state->GetMoney(), cardPrice + cookiePrice);
    // The record adds up both sales, whereas the memo shows the money at hand.
    EXPECT_EQ(world.state->record.EarnMoney(), cardPrice + cookiePrice);
}

// Equipping takes two steps: the use button asks who, and a tap on a portrait does it. The three
// rounds differ in what the member wears in slot 1 at that moment.
TEST(ItemActions, EquippingSwapsWithTheWornPieceRefusesOverACurseAndFillsAnEmptySlot) {
    enum class Worn { PLAIN, CURSED, NONE };
    for (const Worn worn : {Worn::PLAIN, Worn::CURSED, Worn::NONE}) {
        SCOPED_TRACE(static_cast<int>(worn));
        ItemWorld world;
        PartyMember& member = world.state->GetCd(0);
        // Stays empty in the round without worn armour, where slot 1 is cleared instead.
        ItemInstance old;
        if (worn != Worn::NONE) {
            old.Init("nunonofuku", 0);
            old.SetIdentified(true);
            old.SetCursed(worn == Worn::CURSED);
            member.Equip(1, old, false);
        } else {
            member.Unequip(1);
        }
        ItemInstance& bagged = world.Bag(0);
        bagged.Init("kawanomuneate", 0);
        bagged.SetCursed(false);
        // A copy that is already identified, used for its name alone. The message names the new
        // piece in that form, while the bagged one is left as it was.
        ItemInstance identified;
        identified.CopyFrom(bagged);
        identified.SetIdentified(true);
        // Taken before the tap, because by the time the message is checked the pieces have changed
        // places.
        const std::string oldName = ItemWorld::ShortName(member.GetEquip()[1]);
        const std::string newName = ItemWorld::ShortName(identified);

        world.hub->Open_ItemWindow_BAG();
        world.Select(bagged);
        world.iwm->ItemAct_Use();
        EXPECT_EQ(world.iwm->GetState(), State::USESELECT_ONES);
        EXPECT_EQ(world.Prompt(), "誰に装備させますか？（下部アイコンタッチ）");
        EXPECT_EQ(world.Act(0), "やめる");
        // The hub holds the address of the bag slot and not a copy. That is how the later tap can
        // put the old piece into the very slot the new one came from.
        EXPECT_EQ(world.hub->TmpItemData, &bagged);
        world.Heard();

        world.hub->SetSelCharaNum(0);
        const std::string who = world.Name(0);
        const std::vector<std::string> heard = world.Heard();
        switch (worn) {
            case Worn::PLAIN:
                EXPECT_EQ(member.GetEquip()[1].GetId(), "kawanomuneate");
                EXPECT_EQ(bagged.GetId(), "nunonofuku");  // the two traded places
                EXPECT_EQ(world.Message(), who + "は\n" + oldName + "を外して\n" + newName + "を装備した。");
                EXPECT_TRUE(Has(heard, "equip"));
                break;
            case Worn::CURSED:
                EXPECT_EQ(member.GetEquip()[1].GetId(), "nunonofuku");
                EXPECT_TRUE(member.GetEquip()[1].IsCursed());
                EXPECT_EQ(bagged.GetId(), "kawanomuneate");
                EXPECT_EQ(world.Message(), who + "の装備は\n呪われているので取り替えられなかった。");
                EXPECT_TRUE(Has(heard, "boo"));
                break;
            case Worn::NONE:
                EXPECT_EQ(member.GetEquip()[1].GetId(), "kawanomuneate");
                // With nothing taken off, nothing comes back, and the bag slot is left empty.
                EXPECT_TRUE(bagged.IsEmpty());
                EXPECT_EQ(world.Message(), who + "は\n" + newName + "を装備した。");
                EXPECT_TRUE(Has(heard, "equip"));
                break;
        }
        // The pointer is dropped and the windows close in all three rounds, the cursed refusal
        // included. A pointer left behind would still lead to a bag slot whose content may have
        // changed.
        EXPECT_EQ(world.hub->TmpItemData, nullptr);
        EXPECT_EQ(world.hub->state, MenuWindowKind::NONE);
        EXPECT_EQ(world.iwm->GetState(), State::HIDE);
    }
}

TEST(ItemActions, DroppingLeavesTheItemUnderfootSwapsWithOneThereAndIsRefusedOnStairs) {
    struct Case {
        const char* what;
        CellKind kind;
        const char* underfoot;  // "" for none
        bool home;
        // Counts just the plain drop in the dungeon: 1 there, but 0 at home, for a swap and for a
        // refusal.
        int thrown;             // the throw record afterwards
        bool offGrid = false;   // the party stands on no cell of the grid
    };
    const Case cases[] = {
        {"onto a free cell in the dungeon", CellKind::NONE, "", false, 1},
        {"onto a free cell at home", CellKind::NONE, "", true, 0},
        {"swapped with the item underfoot", CellKind::ITEM, "cake", false, 0},
        {"refused on the stairs", CellKind::STEP, "", false, 0},
        {"refused with no cell underfoot", CellKind::NONE, "", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld world;
        if (!c.home) world.AwayFromHome();
        world.Cell().kind = c.kind;
        // An empty string means no item underfoot, which the first character is enough to tell.
        if (*c.underfoot) world.Put(world.Cell().item, c.underfoot);
        world.Put(world.Bag(0), "cookie");
        // Both names are built beforehand, since dropping empties the bag slot or fills it with
        // the other item.
        const std::string dropped = ItemWorld::LongName(world.Bag(0));
        const std::string picked = *c.underfoot ? ItemWorld::LongName(world.Cell().item) : "";
        // Beyond the 3 by 3 grid. It has to come after the lines that use Cell(), which need the
        // party on the grid.
        if (c.offGrid) world.state->GetDataPD().SetPx(7);

        world.hub->Open_ItemWindow_BAG();
        world.Select(world.Bag(0));
        world.iwm->ItemAct_Drop();
        const std::vector<std::string> heard = world.Heard();

        EXPECT_EQ(world.state->record.ThrowItem(), c.thrown);
        if (c.kind == CellKind::STEP || c.offGrid) {
            EXPECT_TRUE(Has(heard, "boo"));
            EXPECT_EQ(world.Message(), "ここには捨てられない。");
            EXPECT_EQ(world.Bag(0).GetId(), "cookie");
            if (c.offGrid) {
                // The streamed text is built only when the check fails, so front() is not called
                // on an empty list.
                EXPECT_TRUE(world.problems.empty()) << world.problems.front();  // no cell was asked for
                // Leaves before the checks below, because they read the cell underfoot and there
                // is none.
                continue;
            }
            EXPECT_EQ(world.Cell().kind, CellKind::STEP);
            EXPECT_TRUE(world.Cell().item.IsEmpty());
            EXPECT_EQ(world.hub->state, MenuWindowKind::ITEM);  // the window stays
            continue;
        }
        EXPECT_TRUE(Has(heard, "cancel"));
        EXPECT_EQ(world.Cell().kind, CellKind::ITEM);
        EXPECT_EQ(world.Cell().item.GetId(), "cookie");
        EXPECT_EQ(world.hub->state, MenuWindowKind::NONE);
        // In a swap the item from the floor lands in the slot the dropped one left, so the bag
        // needs no further room for it.
        if (*c.underfoot) {
            EXPECT_EQ(world.Bag(0).GetId(), c.underfoot);
            EXPECT_EQ(world.Message(), dropped + "を捨てて、\n足元の" + picked + "を拾った。");
        } else {
            EXPECT_TRUE(world.Bag(0).IsEmpty());
            EXPECT_EQ(world.Message(), dropped + "を捨てた。");
        }
    }
}

TEST(ItemActions, AMemoryIsSetOnlyIntoTheEquipmentItsSlotKindNames) {
    // Memories of slot kind -1 (any), 0 (weapon), 1 (armour) and 2 (amulet).
    const char* memories[] = {"hpp1", "ittenshuchu", "kinzokubody", "putiregene"};
    struct Piece {
        const char* id;
        int slot;
    };
    const Piece pieces[] = {{"kinobou", 0}, {"nunonofuku", 1}, {"omamori", 2}};
    for (int kind = -1; kind <= 2; ++kind) {
        for (const Piece& piece : pieces) {
            SCOPED_TRACE(std::string(memories[kind + 1]) + " into " + piece.id);
            // A memory of kind -1 goes into any piece; the others need their own slot. For
            // example, kind 1 fits nunonofuku, in slot 1, and is refused by kinobou, in slot 0.
            const bool fits = kind == -1 || kind == piece.slot;
            ItemWorld world;
            ItemInstance& equipment = world.Bag(0);
            equipment.Init(piece.id, 0);
            // Cleared first, so that a mark found afterwards comes from setting the memory.
            equipment.SetModified(false);
            ItemInstance& memory = world.Bag(1);
            world.Put(memory, memories[kind + 1]);
            // The state is set by hand instead of opening the windows on the way. Without it the
            // closer below would do nothing, as customising would not count as in front.
            world.hub->state = MenuWindowKind::CUSTOMEQUIP;
            world.hub->CustomEquipKeep = &equipment;
            world.hub->CustomSlotNumKeep = 0;
            world.hub->Close_CustomEquipWindowToItemWindowSetMemory();
            world.Select(memory);
            world.iwm->ItemAct_Use();

            const std::vector<std::string> heard = world.Heard();
            EXPECT_TRUE(Has(heard, fits ? "slotset" : "boo"));
            EXPECT_EQ(equipment.GetMemorySlots()[0], fits ? memories[kind + 1] : "");
            // Setting a memory uses it up, while a refused one stays in the bag.
            EXPECT_EQ(memory.IsEmpty(), fits);
            // Of the pieces that take a memory, just the amulet is marked as modified: kind -1
            // marks omamori but not kinobou.
            EXPECT_EQ(equipment.IsModified(), fits && piece.slot == 2);
            // Success leads back to customising, but a refusal stays in the list, so another
            // memory can be chosen.
            EXPECT_EQ(world.hub->state, fits ? MenuWindowKind::CUSTOMEQUIP : MenuWindowKind::ITEM);
        }
    }
}

TEST(ItemActions, NoMoveDuplicatesOrLosesAnItem) {
    ItemWorld world;
    world.AwayFromHome();
    world.Put(world.Bag(0), kCard, 10);
    world.Put(world.Bag(1), "cookie");
    world.Put(world.Bag(2), "kawanomuneate");
    world.Put(world.Bag(3), "cake");
    world.Put(world.Ware(0), kCard, 7);
    world.Put(world.Ware(1), "omamori");
    world.Put(world.Cell().item, "kusattapan");
    world.Cell().kind = CellKind::ITEM;
    // Taken once and compared after each step, so a failure points to the first move that broke
    // the count. The cards start at 17, 10 in the bag and 7 in the warehouse.
    const std::map<std::string, int> before = world.Holdings();

    // Takes the slot and the hub's opener. The opener decides which way the same use button moves
    // the item.
    auto bagMove = [&world](ItemInstance& item, void (MenusManager::*open)()) {
        (world.hub->*open)();
        world.Select(item);
        world.iwm->ItemAct_Use();
    };
    // Into the warehouse and back, a card stack that splits on the way.
    bagMove(world.Bag(0), &MenusManager::Open_ItemWindow_BagToWare);
    EXPECT_EQ(world.Holdings(), before);
    bagMove(world.Ware(0), &MenusManager::Open_ItemWindow_WareHouse);
    EXPECT_EQ(world.Holdings(), before);
    bagMove(world.Ware(1), &MenusManager::Open_ItemWindow_WareHouse);
    EXPECT_EQ(world.Holdings(), before);

    // Swapped with the floor, dropped on a free cell, equipped over the worn armour.
    world.hub->Open_ItemWindow_BAG();
    // The cell holds an item at this point, so this drop is a swap: the cookie goes down and
    // kusattapan comes up.
    world.Select(world.Bag(1));
    world.iwm->ItemAct_Drop();
    EXPECT_EQ(world.Holdings(), before);

    world.hub->Open_ItemWindow_BAG();
    world.Select(world.Bag(2));
    world.iwm->ItemAct_Use();
    // The tap finishes the equipping. The party's own gear is part of the count, so the piece
    // taken off must turn up in the bag.
    world.hub->SetSelCharaNum(0);
    EXPECT_EQ(world.Holdings(), before);

    // A refused drop on the stairs keeps both.
    world.Cell().kind = CellKind::STEP;
    // The swap left the cookie in the cell, and turning the cell into stairs changes its kind
    // alone. The cookie is therefore still counted underfoot while the cake stays in the bag.
    world.hub->Open_ItemWindow_BAG();
    world.Select(world.Bag(3));
    world.iwm->ItemAct_Drop();
    EXPECT_EQ(world.Holdings(), before);
}

TEST(ItemActions, TheForgePicksAreTheBagSlotsThemselves) {
    ItemWorld world;
    world.Put(world.Bag(4), "kinobou");
    world.Put(world.Bag(5), "tetsunoken");
    ForgeWindowManager* forge = world.hub->GetFwm();
    // Stops here if there is no forge window, as the lines below read through the pointer.
    ASSERT_NE(forge, nullptr);
    world.hub->Open_ForgeWindow();
    world.hub->Open_ItemWindowToForge_Base();
    world.Select(world.Bag(4));
    world.iwm->ItemAct_Use();
    // Compares addresses, so a copy of the item would fail. The forge works on the bag slot
    // itself, and its pick follows whatever that slot holds.
    EXPECT_EQ(forge->baseItem, &world.Bag(4));
    EXPECT_EQ(world.hub->state, MenuWindowKind::FORGE);

    world.hub->Open_ItemWindowToForge_Material();
    world.Select(world.Bag(5));
    world.iwm->ItemAct_Use();
    // Choosing the material goes through the item window a second time, and the base chosen on the
    // first trip has to survive it.
    EXPECT_EQ(forge->baseItem, &world.Bag(4));
    EXPECT_EQ(forge->materialItem, &world.Bag(5));
}
