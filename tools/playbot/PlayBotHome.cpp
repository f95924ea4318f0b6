// The bot's menus and facilities: the settings (the fastest battle speed), the bag (food,
// equipment, the return code), the shop (food at home, equipment at a branch), the bank, and
// closing whatever else opens under its feet.
#include <algorithm>

#include "core/data/ItemDef.h"
#include "core/player/PlayerState.h"
#include "dungeon/walking/SCmng_dungeon.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tools/gamedriver/GameSession.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowManager.h"
#include "tools/playbot/PlayBot.h"

namespace {
// Both numbers below and this one are compared with values read from the game; the speed chore
// ends once GetBattleSpeed() returns exactly this.
constexpr int kFastestBattleSpeed = 3;
// Cakes the bot likes to carry out of the home base, and the bag slots it keeps free for loot.
// Past floor 10 the bosses ahead take all the food it can carry, and money is plentiful: the
// bag is filled with cakes but for one slot.
constexpr int kCakes = 8;
constexpr int kFreeSlots = 4;
constexpr int kDeepFloor = 10;

// The comparison is strict: with a deepest floor of 10 the count is still 8, while at 11 a bag of
// 20 slots gives 19.
int CakesWanted(int deepest, const PlayerState& p) { return deepest > kDeepFloor ? p.GetMax_bag() - 1 : kCakes; }
int FreeSlots(int deepest) { return deepest > kDeepFloor ? 1 : kFreeSlots; }

// FoodSlot passes over whatever fails this test, so the bot does not eat an item it cannot tell
// apart yet.
bool Known(const PlayerState& p, const ItemInstance& item) {
    return item.IsIdentified() || p.IsNotIdfItem(item.GetId()).empty();
}

// The result indexes a member's GetEquip(). Any other category gives -1, which must be tested
// before indexing.
int EquipSlotOf(ItemCategory c) {
    switch (c) {
        case ItemCategory::WEAPON: return 0;
        case ItemCategory::ARMOR: return 1;
        case ItemCategory::AMULET: return 2;
        default: return -1;
    }
}
}  // namespace

// What a piece of equipment is worth to the bot: attack or defence with its upgrade (a little
// for the hit or evasion rate), and for amulets a rough worth of each one's effect.
int PlayBot::EquipWorth(const ItemInstance& item) {
    // Worths are compared between pieces of the same slot only, so the weapon, armour and amulet
    // scales need not agree with each other. An empty slot is worth 0 and loses to any piece with
    // a positive worth.
    if (item.IsEmpty()) return 0;
    // A worn-out piece ranks just above an empty slot, whatever its power, so that even an
    // unlisted amulet at 5 replaces a worn-out one.
    if (item.GetDurability() <= 0) return 1;
    const ItemDef* def = item.GetDef();
    if (!def) return 0;
    switch (def->GetCategory()) {
        // Power 12 and rate 90 give 120 + 45 = 165 before memories; one point of power outweighs
        // up to 19 points of rate.
        case ItemCategory::WEAPON: return 10 * item.GetPower() + item.GetRate() / 2 + MemoriesWorth(item);
        case ItemCategory::ARMOR: return 10 * item.GetPower() + item.GetRate() * 3 + MemoriesWorth(item);
        case ItemCategory::AMULET: {
            static const std::pair<const char*, int> kWorth[] = {
                {"kenkogohu", 90}, {"kinnikugohu", 70}, {"kamegohu", 60}, {"tairyokugohu", 50},
                {"ikagesogohu", 45}, {"koukinnogohu", 20}, {"kinungohu", 15}};
            for (const auto& [id, worth] : kWorth)
                if (item.GetId() == id) return worth + MemoriesWorth(item);
            // An amulet outside the table still gets a small worth, so it beats an empty slot.
            return 5 + MemoriesWorth(item);
        }
        default: return 0;
    }
}

// Looked up afresh on each call instead of being kept; callers have to test the result for null.
ItemWindowManager* PlayBot::ItemWindow() const { return scenes_.FindObjectOfType<ItemWindowManager>(); }

MenusManager* PlayBot::Menus() const { return scenes_.FindObjectOfType<MenusManager>(); }

// menuOpen is read when the chore is being queued, not when it runs, so call this right before
// queueing the presses that need the menu.
void PlayBot::OpenMenu(SCmng_dungeon& d) {
    if (!d.menuOpen) QueuePress("bt_menu");
}

void PlayBot::QueueBattleSpeed() {
    SCmng_dungeon* d = Dungeon();
    if (!d) return;
    OpenMenu(*d);
    QueuePress("bt_system");
    // The step does not count presses: it looks at the setting, presses once if it differs, and
    // looks again after the pause. It therefore works from any starting speed that the button
    // leads on to 3, and presses nothing when the speed is already right.
    Queue("battle speed", [this] {
        PlayerState* p = Player();
        if (!p) return false;
        if (p->mpd_systems.GetBattleSpeed() == kFastestBattleSpeed) return true;
        if (Press("bt_battlespeed")) Pause(3);
        return false;
    });
    QueuePress("bt_close");
}

// Gives the first match when the bag holds several of the same id, or -1 when it holds none.
int PlayBot::SlotOf(const PlayerState& p, std::string_view id) const {
    for (int i = 0; i < p.GetMax_bag(); ++i)
        if (p.GetBag()[static_cast<std::size_t>(i)].GetId() == id) return i;
    return -1;
}

// The strongest healing item of one kind, single-member or all-party as `forAll` asks. With heals
// of 30, 80 and 80 the first 80 wins, since a tie does not replace the earlier slot. Returns -1
// when nothing qualifies.
int PlayBot::FoodSlot(const PlayerState& p, bool forAll) const {
    int best = -1, bestHeal = 0;
    for (int i = 0; i < p.GetMax_bag(); ++i) {
        const ItemInstance& item = p.GetBag()[static_cast<std::size_t>(i)];
        const ItemDef* def = item.IsEmpty() ? nullptr : item.GetDef();
        if (!def || def->GetCategory() != ItemCategory::DATA || !Known(p, item)) continue;
        // Junk sells items by the opposite of the last two tests, so food that could be chosen
        // here is not sold. Change both together.
        if ((def->IsTargetAll() == 1) != forAll || def->GetParams()[0] <= 0 || def->GetSpecialText() != "-") continue;
        if (def->GetParams()[0] > bestHeal) {
            bestHeal = def->GetParams()[0];
            best = i;
        }
    }
    return best;
}

// Makes one input per call and answers true only when the window itself shows the row as selected.
// After a page press or a tap it answers false, so the step runs again and checks the outcome.
bool PlayBot::TapBagRow(int slot) {
    ItemWindowManager* w = ItemWindow();
    if (!w || w->GetState() != ItemWindowManager::ItemWindowState::MAIN) return false;
    // The list shows bag slots in its own order, so the slot must first be turned into a list
    // position. A slot that is not listed keeps the step waiting until its patience runs out.
    const auto at = std::find(w->listIndices.begin(), w->listIndices.end(), slot);
    if (at == w->listIndices.end()) return false;
    const int index = static_cast<int>(at - w->listIndices.begin());
    // If kRows were 8, list position 19 would be page 2, row 3, both counted from zero.
    const int page = index / ItemWindowManager::kRows, row = index % ItemWindowManager::kRows;
    if (w->page != page) {
        if (Press(w->page < page ? "bt_pagenext" : "bt_pageprev")) Pause(2);
        return false;
    }
    if (w->selSlot == row) return true;
    engine::Image* frame = w->slotFrames[static_cast<std::size_t>(row)];
    if (frame && TapObject(frame->Object())) Pause(2);
    return false;
}

// Expects the bag to be opened by the steps queued before it. The slot number is fixed here, so
// nothing queued earlier may move the bag's items. A `member` of -1 means that no party panel is
// to be picked, as with all-party food.
void PlayBot::QueueItemAct(int slot, std::string action, int member) {
    Queue("row of bag slot " + std::to_string(slot), [this, slot] { return TapBagRow(slot); });
    Queue("press " + action, [this, action] {
        if (!Press(action)) return false;
        Pause(4);
        return true;
    }, 60);
    // A member pick or a confirmation may follow; neither is a failure when it does not come.
    Queue("pick or confirm", [this, member] {
        // The short circuit stops at the first button that takes the press, so the member's panel
        // goes before the confirmations and one call makes at most one press.
        const bool done = (member >= 0 && Press("svm" + std::to_string(member))) || Press("使う") || Press("はい");
        if (done) Pause(6);
        return done;
    }, 20, true);
    Queue("close the bag", [this] {
        ItemWindowManager* w = ItemWindow();
        // Done means that the list is seen to be gone, not that the button was pressed. If the use
        // has already closed the bag, the step ends without pressing anything.
        if (!w || w->GetState() != ItemWindowManager::ItemWindowState::MAIN) return true;
        if (Press("bt_close")) Pause(6);
        return false;
    }, 60, true);
}

bool PlayBot::QueueFieldCareIfNeeded(SCmng_dungeon& d, PlayerState& p) { return QueueCare(d, p, 0.5f); }

// The last boss is fought fed to the full: nothing in the bag is worth keeping past it.
bool PlayBot::QueueCareBeforeBoss(SCmng_dungeon& d, PlayerState& p) {
    // GetNowFloor() is one below the floor's number, so 14 means floor 15. There the limit of 1.0
    // feeds anyone who is missing even one HP; on earlier floors a member at 0.8 or above is left
    // alone.
    return QueueCare(d, p, p.GetNowFloor() + 1 >= 15 ? 1.0f : 0.8f);
}

// True means that some chore was queued, which may be a change of equipment instead of a meal.
bool PlayBot::QueueCare(SCmng_dungeon& d, PlayerState& p, float below) {
    // Leaves the last meal time to be played out before HP is judged again. The start value of
    // lastCareFrame_ lies far enough back for the first call to pass.
    if (session_.Frames() - lastCareFrame_ < 120) return false;
    int worst = -1, low = 0;
    float ratio = 1.0f;
    for (int k = 0; k < 3; ++k) {
        const PartyMember& m = p.GetCd()[static_cast<std::size_t>(k)];
        if (!m.IsActive()) continue;
        if (m.GetHpRatio() < below) ++low;
        if (m.GetHpRatio() < ratio) {
            ratio = m.GetHpRatio();
            worst = k;
        }
    }
    int slot = -1, member = -1;
    // With `below` at 0.5 and ratios of 0.4, 0.45 and 0.9, two members are low, so all-party food
    // is eaten if there is any. Otherwise the strongest single food goes to the member at 0.4.
    if (low >= 2 && FoodSlot(p, true) >= 0) slot = FoodSlot(p, true);
    else if (worst >= 0 && ratio < below && FoodSlot(p, false) >= 0) {
        slot = FoodSlot(p, false);
        member = worst;
    }
    // Without a need for food, or without food, the call is used to look for better equipment.
    if (slot < 0) return QueueEquipIfNeeded(d, p);
    lastCareFrame_ = session_.Frames();
    Say("field: eating bag slot " + std::to_string(slot) + " for member " + std::to_string(member));
    OpenMenu(d);
    QueuePress("bt_item");
    QueueItemAct(slot, "食べる", member);
    return true;
}

// Queues at most one change per call, for the first bag piece that improves on what someone wears;
// further pieces wait for later calls.
bool PlayBot::QueueEquipIfNeeded(SCmng_dungeon& d, PlayerState& p) {
    if (session_.Frames() - lastEquipFrame_ < 120) return false;
    for (int i = 0; i < p.GetMax_bag(); ++i) {
        const ItemInstance& item = p.GetBag()[static_cast<std::size_t>(i)];
        const ItemDef* def = item.IsEmpty() ? nullptr : item.GetDef();
        if (!def) continue;
        const int k = EquipSlotOf(def->GetCategory());
        if (k < 0 || !item.IsIdentified() || item.IsCursed() || item.GetDurability() <= 0) continue;
        const int worth = EquipWorth(item);
        // Starting `least` at the new piece's own worth means that only a strictly worse worn
        // piece can win. A piece worth 165 against worn ones of 150, 90 and 170 goes to member 1.
        int member = -1, least = worth;
        for (int m = 0; m < 3; ++m) {
            const PartyMember& pm = p.GetCd()[static_cast<std::size_t>(m)];
            if (!pm.IsPresent()) continue;
            const ItemInstance& worn = pm.GetEquip()[static_cast<std::size_t>(k)];
            if (worn.IsCursed()) continue;
            const int w = EquipWorth(worn);
            if (w < least) {
                least = w;
                member = m;
            }
        }
        if (member < 0) continue;
        // Slot, id and member together name one attempt. Each is tried once until the list is
        // cleared, so a change that does not take effect is not queued over and over.
        const std::string key = std::to_string(i) + item.GetId() + std::to_string(member);
        if (std::find(equipTried_.begin(), equipTried_.end(), key) != equipTried_.end()) continue;
        equipTried_.push_back(key);
        lastEquipFrame_ = session_.Frames();
        Say("equipping " + item.GetId() + " on member " + std::to_string(member));
        OpenMenu(d);
        QueuePress("bt_item");
        QueueItemAct(i, "装備", member);
        return true;
    }
    return false;
}

// Starts a visit afresh: the flags that ActInMenus steps through are reset, and the cells to visit
// are listed in the order they are needed.
void PlayBot::PlanHome(PlayerState& p) {
    homeGoals_.clear();
    equipTried_.clear();
    memoryTried_.clear();
    shopDone_ = false;
    sellDone_ = false;
    bankDone_ = false;
    int cakes = 0, items = p.GetHaveItemsNum_Bag();
    for (const ItemInstance& item : p.GetBag())
        if (item.GetId() == "cake") ++cakes;
    bool junk = false;
    for (const ItemInstance& item : p.GetBag()) junk = junk || Junk(p, item);
    const int deepest = log_.DeepestFloor(), wanted = CakesWanted(deepest, p);
    // Junk alone is reason enough to go. For cakes there must be a shortage, room and money for at
    // least one: with 3 of 8 cakes, 12 items in a bag of 20 and 100 in purse and bank together, 12
    // is below 16 and the shop is listed.
    const bool shop = junk || (cakes < wanted && items < p.GetMax_bag() - FreeSlots(deepest) &&
                               p.GetMoney() + p.GetBankMoney() >= 80);
    // Money has to be in the purse before the shop is reached, so this goal is pushed first. Five
    // missing cakes are reckoned at 400; a purse of 250 with something in the bank adds the stop.
    if (shop && p.GetMoney() < 80 * (wanted - cakes) && p.GetBankMoney() > 0) homeGoals_.push_back({2, 4});
    if (shop) homeGoals_.push_back({6, 0});
    homeGoals_.push_back({2, 4});
}

// The windows that open on a facility cell or stay open after a chore.
void PlayBot::ActInMenus(SCmng_dungeon&) {
    MenusManager* hub = Menus();
    PlayerState* p = Player();
    if (!hub || !p) return;
    ItemWindowManager* w = ItemWindow();
    // The window object can exist while it shows nothing, so the HIDE and WAIT states count as
    // closed.
    const bool bagOpen = w && w->GetState() != ItemWindowManager::ItemWindowState::HIDE &&
                         w->GetState() != ItemWindowManager::ItemWindowState::WAIT;
    // The open goods list is handled before the hub's state, because the purchase or sale in
    // progress has to be finished there first.
    if (bagOpen && hub->iwtype == ItemWindowMode::SHOP_BUY) {
        ShopStep(*p, *w);
        return;
    }
    if (bagOpen && hub->iwtype == ItemWindowMode::SHOP_SELL) {
        SellStep(*p, *w);
        return;
    }
    switch (hub->state) {
        case MenuWindowKind::SHOP:
            // Selling goes before buying, as it brings in money and frees bag slots. The flag is
            // set only once the press lands, so a button that is not ready yet is tried again on a
            // later call.
            if (!sellDone_ && p->IsHome()) {
                if (Press("bt_sell")) {
                    sellDone_ = true;
                    Pause(8);
                }
                return;
            }
            if (!shopDone_) {
                // One look at the goods per visit.
                if (Press("bt_buy")) {
                    shopDone_ = true;
                    Pause(8);
                }
                return;
            }
            if (Press("bt_close")) Pause(6);
            return;
        case MenuWindowKind::BANK:
            if (!bankDone_) {
                // Set before the steps are queued, so the next call that gets here closes the
                // window, also when QueueBank found nothing to move.
                bankDone_ = true;
                // Money is taken out only at home and while the goods have not been looked at; in
                // every other case the purse is paid in.
                const bool withdraw = !shopDone_ && p->IsHome() && p->GetBankMoney() > 0;
                QueueBank(*p, !withdraw);
                return;
            }
            if (Press("bt_main_cancel")) Pause(6);
            return;
        default:
            // Whatever else is open is closed by the first of these buttons that takes the press.
            if (Press("閉じる") || Press("bt_close") || Press("bt_main_cancel") || Press("やめる")) Pause(6);
            return;
    }
}

// Brings the list's row `want` into view (page by page), picks it, then presses `action`:
// one input per call, as a player's hand would.
void PlayBot::PressOnRow(ItemWindowManager& w, int want, const char* action) {
    const int page = want / ItemWindowManager::kRows, row = want % ItemWindowManager::kRows;
    if (w.page != page) {
        if (Press(w.page < page ? "bt_pagenext" : "bt_pageprev")) Pause(2);
        return;
    }
    if (w.selSlot != row) {
        engine::Image* frame = w.slotFrames[static_cast<std::size_t>(row)];
        if (frame && TapObject(frame->Object())) Pause(2);
        return;
    }
    if (Press(action)) Pause(4);
}

// One purchase at a time in the shop's list: at home cakes up to the count the bot carries,
// at a branch a piece of equipment better than what a member wears.
void PlayBot::ShopStep(PlayerState& p, ItemWindowManager& w) {
    if (w.GetState() != ItemWindowManager::ItemWindowState::MAIN) return;
    // A question left by the previous press is answered before the list is read again, otherwise
    // the same purchase would be started over.
    if (Press("はい")) {
        Pause(6);
        return;
    }
    int cakes = 0;
    for (const ItemInstance& item : p.GetBag())
        if (item.GetId() == "cake") ++cakes;
    const int deepest = log_.DeepestFloor();
    // In a bag of 20 at home, buying stops at 16 items, or at 19 once the bot has been past floor
    // 10. At a branch one slot is kept free.
    const bool room = p.GetHaveItemsNum_Bag() < p.GetMax_bag() - (p.IsHome() ? FreeSlots(deepest) : 1);
    int want = -1;
    // Without room the loop does not run, `want` stays -1 and the list is closed below.
    for (std::size_t i = 0; i < w.listIndices.size() && room; ++i) {
        const ItemInstance& goods = w.source[static_cast<std::size_t>(w.listIndices[i])];
        const ItemDef* def = goods.IsEmpty() ? nullptr : goods.GetDef();
        if (!def || def->GetPrice() > p.GetMoney()) continue;
        if (p.IsHome()) {
            if (goods.GetId() == "cake" && cakes < CakesWanted(deepest, p)) want = static_cast<int>(i);
        } else {
            const int k = EquipSlotOf(def->GetCategory());
            if (k < 0) continue;
            // Being better than what one member wears is enough. The first such row is taken, not
            // the best one on offer.
            for (const PartyMember& m : p.GetCd())
                if (m.IsPresent() && EquipWorth(goods) > EquipWorth(m.GetEquip()[static_cast<std::size_t>(k)]))
                    want = static_cast<int>(i);
        }
        if (want >= 0) break;
    }
    if (want < 0) {
        // Also marks the visit's shopping as finished, so that ActInMenus closes the shop instead
        // of opening the goods again.
        shopDone_ = true;
        if (Press("bt_close")) Pause(6);
        return;
    }
    PressOnRow(w, want, "買う");
}

// The bank's dial set to the amount, digit by digit: all the purse in, or what the shop needs out.
void PlayBot::QueueBank(PlayerState& p, bool deposit) {
    // A withdrawal covers the full number of cakes wanted, limited by the balance: 8 cakes make
    // 640, but with 500 in the bank it is 500.
    const int amount = deposit ? p.GetMoney() : std::min(p.GetBankMoney(), 80 * CakesWanted(log_.DeepestFloor(), p));
    if (amount <= 0) return;
    Say(std::string(deposit ? "bank: deposit " : "bank: withdraw ") + std::to_string(amount));
    QueuePress(deposit ? "bt_main_deposit" : "bt_main_withdraw");
    int rest = amount;
    // Wheel 4 is the units, so digits are taken from the right. For 640 that is no press on wheel
    // 4, four on wheel 3 and six on wheel 2. The presses count upwards, so the dial has to start
    // at zero.
    for (int k = 4; k >= 0; --k) {
        const int digit = rest % 10;
        rest /= 10;
        for (int n = 0; n < digit; ++n) {
            const std::string up = "bt_up" + std::to_string(k);
            // Each press is a step of its own, which spreads them over frames. `up` is captured by
            // copy because the step runs long after this loop has ended.
            Queue("press " + up, [this, up] {
                if (!Press(up)) return false;
                Pause(1);
                return true;
            });
        }
    }
    QueuePress("bt_dw_ok");
}

// PlanHome asks this to decide on a shop visit and SellStep to choose the row, so both agree on
// what there is to sell. An empty slot is not junk.
bool PlayBot::Junk(const PlayerState& p, const ItemInstance& item) const {
    const ItemDef* def = item.IsEmpty() ? nullptr : item.GetDef();
    if (!def) return false;
    switch (def->GetCategory()) {
        case ItemCategory::CODE: return false;
        case ItemCategory::DATA: return def->GetParams()[0] <= 0 || def->GetSpecialText() != "-";
        case ItemCategory::WEAPON:
        case ItemCategory::ARMOR:
        case ItemCategory::AMULET: {
            if (item.IsCursed()) return true;
            const int k = EquipSlotOf(def->GetCategory());
            // A piece is kept only if it is strictly better than what some present member wears.
            // Against worn pieces of 120, 150 and 200, one worth 130 stays and one worth 120 is
            // sold.
            for (const PartyMember& m : p.GetCd())
                if (m.IsPresent() && EquipWorth(item) > EquipWorth(m.GetEquip()[static_cast<std::size_t>(k)])) return false;
            return true;
        }
        case ItemCategory::MEMORY: return MemoryWorth(item.GetId()) <= 0;
        default: return true;
    }
}

// One sale at a time: the first row whose item is junk, "売る" and "はい"; then the list closes.
void PlayBot::SellStep(PlayerState& p, ItemWindowManager& w) {
    if (w.GetState() != ItemWindowManager::ItemWindowState::MAIN) return;
    if (Press("はい")) {
        Pause(6);
        return;
    }
    int want = -1;
    // The search starts from the top on each call, because a sale changes the list and old
    // positions no longer hold.
    for (std::size_t i = 0; i < w.listIndices.size(); ++i) {
        if (Junk(p, w.source[static_cast<std::size_t>(w.listIndices[i])])) {
            want = static_cast<int>(i);
            break;
        }
    }
    // Nothing is left to sell. sellDone_ was already set when the list was opened, so ActInMenus
    // goes on to buying.
    if (want < 0) {
        if (Press("bt_close")) Pause(6);
        return;
    }
    PressOnRow(w, want, "売る");
}
