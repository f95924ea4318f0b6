// The real program at the home base's trades: a new game's bag is stocked with a cookie, a
// stick and two swords, and the next start buys a cake and sells the stick at the shop, forges
// the two swords into one, deposits and withdraws money at the bank, and stores the cookie in
// the warehouse and takes it back. The save must then hold exactly what those trades leave.
// A second run sells the stick, saves from the settings and is killed: the save must hold the
// sale whole, the money with the stick gone, never one without the other.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameRunner.h"
#include "core/player/ItemInstance.h"

using namespace gamerun;

namespace {

using Cell = std::pair<int, int>;

constexpr int kStartMoney = 3000;
// From the shipped tables: the cake's price, the stick's selling price (a quarter of 80), and
// the forge of two bamboo swords +2 and +3 at home (rank 0 counts as 1: 1 x 6 x 50, doubled).
constexpr int kCakePrice = 80;
constexpr int kStickSale = 20;
constexpr int kForgeAtHome = 600;

// The stocked bag, slot by slot, which is also the order of the rows (the tables' order).
void Stock(PlayerState& state) {
    for (ItemInstance& item : state.GetBag()) item.Clear();
    for (ItemInstance& item : state.GetWareHouse()) item.Clear();
    const std::pair<const char*, int> stock[] = {{"cookie", 0}, {"kinobou", 0}, {"shinai", 2}, {"shinai", 3}};
    for (std::size_t i = 0; i < std::size(stock); ++i) {
        // A new piece rolls its own upgrade and curse; the sums below need them fixed.
        ItemInstance item(stock[i].first, stock[i].second);
        item.Upgrade(stock[i].second - item.GetUpgrade());
        item.SetCursed(false);
        item.SetIdentified(true);
        state.GetBag()[i] = item;
    }
    state.SetMoney(kStartMoney);
    state.SetBankMoney(0);
}

// A tap on row i of the item window's list, top down.
std::string Row(int i) { return "click 245 " + std::to_string(492 - 40 * i) + "\nwait 5\n"; }

// Pick row i and confirm the trade the item window asks about.
std::string Trade(int i, const char* act) {
    return Row(i) + "press " + act + "\nwaitfor 本当に 60\npress はい\nwait 10\n";
}

const std::vector<Cell> kToShop = {{8, 2}, {7, 2}, {6, 2}, {6, 1}, {6, 0}};

}  // namespace

TEST(FacilityRoad, TradesAtTheShopForgeBankAndWarehouseLeaveTheirSums) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = FreshTempFolder("torminaz-trades");
    const fs::path run = root / "run";
    ASSERT_TRUE(NewGameAtHome(run)) << "see " << (run / "run.log");
    ASSERT_TRUE(reader.Change(run, Stock));
    KeepForReplay(run, "trades-road");

    std::string s = Enter();
    // The shop: a cake bought (the wares: cookie, cake, map disc), the stick sold (the bag's
    // rows then: cookie, cake, stick, two swords).
    s += Onto(kToShop, 1, "bt_buy") + "shot trades-road-shop.png\n";
    s += "press bt_buy\nwaitfor 所持金 60\n" + Trade(1, "bt_act0") + "shot trades-road-buy.png\n";
    s += "press 閉じる\nwaitfor bt_sell 60\npress bt_sell\nwaitfor 所持 60\n" + Trade(2, "bt_act0");
    s += "shot trades-road-sell.png\npress 閉じる\nwaitfor bt_sell 60\npress 閉じる\n" + std::string(kWalking);
    // The forge: the two swords (rows 2 and 3 once the stick is gone) made into one.
    s += Onto({{6, 0}, {6, 1}, {5, 1}, {5, 2}, {5, 3}, {4, 3}, {4, 4}}, 0, "bt_base_set");
    s += "press bt_base_set\nwaitfor ベース装備品を選択 60\n" + Row(2) + "press bt_act0\nwaitfor bt_material_set 60\n";
    s += "press bt_material_set\nwaitfor 合成素材の武器を選択 60\n" + Row(3) + "press bt_act0\n";
    s += "waitfor bt_moneyStart 60\nexpect 竹刀+5\nexpect 合成に必要な費用：600円\nshot trades-road-forge.png\n";
    s += "press bt_moneyStart\nwaitfor 竹刀+5が完成した！ 60\nshot trades-road-forged.png\n" + std::string(kWalking);
    // The bank: 500 deposited; off the cell and on again, 200 withdrawn.
    s += Onto({{4, 4}, {3, 4}, {2, 4}}, 2, "bt_main_deposit");
    s += "shot trades-road-bank.png\npress bt_main_deposit\nwaitfor bt_dw_ok 60\n" + Repeat("press bt_up2\n", 5);
    s += "shot trades-road-dial.png\npress bt_dw_ok\nwaitfor 500円を預けた。 60\n" + std::string(kWalking);
    s += Walk({{2, 4}, {2, 3}}, 1) + kWalking + Onto({{2, 3}, {2, 4}}, 0, "bt_main_withdraw");
    s += "press bt_main_withdraw\nwaitfor bt_dw_ok 60\n" + Repeat("press bt_up2\n", 2);
    s += "press bt_dw_ok\nwaitfor 200円を引き出した。 60\n" + std::string(kWalking);
    // The warehouse: the cookie (the bag's first row) stored and taken back.
    s += Onto({{2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}}, 2, "bt_main_deposit") + "shot trades-road-warehouse.png\n";
    s += "press bt_main_deposit\nwaitfor 所持 60\n" + Row(0) + "press bt_act0\nwait 10\npress 閉じる\n";
    s += "waitfor bt_main_withdraw 60\npress bt_main_withdraw\nwaitfor 倉庫 60\n" + Row(0);
    s += "shot trades-road-stored.png\npress bt_act0\nwait 10\npress 閉じる\nwaitfor bt_main_cancel 60\n";
    s += "press bt_main_cancel\n" + std::string(kWalking) + QuitFromSettings();
    ASSERT_TRUE(PlaysCleanly(run, root, "trades-road.txt", s));

    const std::optional<Holdings> after = reader.Read(run);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->money, kStartMoney - kCakePrice + kStickSale - kForgeAtHome - 500 + 200);
    EXPECT_EQ(after->bank, 300);
    EXPECT_EQ(after->items.count("cake"), 1u);
    EXPECT_EQ(after->items.count("cookie"), 1u);
    EXPECT_EQ(after->items.count("kinobou"), 0u);
    ASSERT_TRUE(reader.Look(run, [](const PlayerState& state) {
        int swords = 0, inWarehouse = 0;
        for (const ItemInstance& item : state.GetBag()) {
            if (item.GetId() != "shinai") continue;
            ++swords;
            EXPECT_EQ(item.GetUpgrade(), 5);
            EXPECT_TRUE(item.IsModified());
        }
        for (const ItemInstance& item : state.GetWareHouse()) inWarehouse += item.IsEmpty() ? 0 : 1;
        EXPECT_EQ(swords, 1) << "the material is used up";
        EXPECT_EQ(inWarehouse, 0) << "the cookie came back to the bag";
        EXPECT_EQ(state.record.TryForge(), 1);
    }));
    fs::remove_all(root);
}

TEST(FacilityRoad, ASaleSavedFromTheSettingsAndKilledIsKeptWhole) {
    SaveReader reader;
    ASSERT_TRUE(reader.Ready());
    const fs::path root = FreshTempFolder("torminaz-sale-kill");
    const fs::path run = root / "run";
    ASSERT_TRUE(NewGameAtHome(run)) << "see " << (run / "run.log");
    ASSERT_TRUE(reader.Change(run, Stock));

    // Sell the stick (the bag's second row), leave the shop, save from the settings, then idle.
    std::string s = Enter() + Onto(kToShop, 1, "bt_sell");
    s += "press bt_sell\nwaitfor 所持 60\n" + Trade(1, "bt_act0") + "press 閉じる\nwaitfor bt_sell 60\npress 閉じる\n";
    s += std::string(kWalking) + "press メニュー\nwaitfor 設定\npress 設定\nwaitfor ゲーム終了\npress bt_close\n";
    s += "wait 100000\n";
    Write(root / "sale-kill.txt", s);

    // Killed as soon as the file shows any trace of the sale.
    auto saleSaved = [&] {
        const std::optional<Holdings> h = reader.Read(run);
        return h && (h->money != kStartMoney || h->items.count("kinobou") == 0);
    };
    ASSERT_TRUE(RunGameKilledWhen(run, root / "sale-kill.txt", saleSaved, std::chrono::minutes(4)))
        << ReadText(run / "run.log");

    const std::optional<Holdings> after = reader.Read(run);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->money, kStartMoney + kStickSale);
    EXPECT_EQ(after->items.count("kinobou"), 0u);
    EXPECT_EQ(after->items.count("shinai"), 2u);
    EXPECT_EQ(after->items.count("cookie"), 1u);
    fs::remove_all(root);
}
