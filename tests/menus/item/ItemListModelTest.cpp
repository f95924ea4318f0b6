// The item window's plain rules on the shipped tables and a new game's player state: the
// list and its exchange sort, the pages, the detail texts, the action buttons by mode and
// place, the opening memo and the shop's goods.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "coresupport/GameServicesFixture.h"
#include "core/data/ItemDef.h"
#include "core/player/PlayerContext.h"
#include "engine/core/Random.h"
#include "menus/item/ItemListModel.h"
#include "support/HeadlessDriver.h"
#include "support/ScriptedDraws.h"

namespace {

using Mode = ItemWindowMode;

// Fixture shared by the tests here. It gives them the loaded tables, a player state and an empty
// set of shop goods. ItemListModel is called through static functions with these passed in, so a
// test sets up state directly and compares the returned value, with no window open.
class ItemListModelTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers below, so p already refers to the live player
    // state here.
    ItemListModelTest() { p.SetNoIdfItems(); }

    // An item of that id as the tables make it, with no random rolls.
    static ItemInstance Item(const std::string& id) {
        // Only the ID is filled in. Whatever a test depends on beyond that, such as found, cval,
        // edc or the memory slots, it sets itself.
        ItemInstance item;
        item.ID = id;
        return item;
    }
    // Takes the item by value, so a test can pass a temporary or go on changing its own item
    // afterwards.
    std::string Detail(ItemInstance item) { return ItemListModel::DetailText(item, p, data); }

    // Declaration order matters from here on: services is built on driver, data and p refer into
    // services, and context is opened on p. Destruction runs in reverse, so the player context
    // closes before the state it points to goes away.
    HeadlessDriver driver;
    GameServicesFixture services{driver, {}};
    MasterDataTables& data = services.data;
    PlayerState& p = *services.state;
    PlayerContext::Scoped context{p};
    ItemListModel::ShopGoods goods;
};

TEST_F(ItemListModelTest, ListTakesTheScannedPartAndSortsItWithTheExchangeProcedure) {
    // The expected order below rests on cookies sorting ahead of swords. If the tables change
    // that, the test stops here instead of failing with a puzzling list.
    ASSERT_LT(data.GetIBD("cookie")->GetOrder(), data.GetIBD("tetsunoken")->GetOrder());
    // Three swords (told apart by their upgrade) and a cookie after them, a gap, and an
    // item past the usable bag.
    auto& bag = p.GetBag();
    for (int i = 0; i < 3; ++i) {
        bag[i] = Item("tetsunoken");
        bag[i].cval = i + 1;
    }
    bag[3] = Item("cookie");
    // Places 4 and 5 stay empty, so finding the cake at 6 shows that the scan skips gaps and does
    // not stop at the first one.
    bag[6] = Item("cake");
    // The index equal to the maximum is the first place past the usable part, so this cookie must
    // not turn up in the list.
    bag[p.GetMax_bag()] = Item("cookie");

    const auto source = ItemListModel::Source(Mode::BAG, p, goods);
    // Comparing addresses proves that the source is a view of the bag and not a copy. The
    // positions List returns can therefore be used as bag indices.
    ASSERT_EQ(source.data(), bag.data());
    ASSERT_EQ(source.size(), static_cast<std::size_t>(p.GetMax_bag()));
    // The cookie swaps with the first sword, the cake with the second: the copies come
    // out from positions 2, 0, 1, not in bag order.
    EXPECT_EQ(ItemListModel::List(source, data), (std::vector<int>{3, 6, 2, 0, 1}));

    // The other sources: the warehouse's capacity and all the goods.
    EXPECT_EQ(ItemListModel::Source(Mode::WAREHOUSE, p, goods).size(), static_cast<std::size_t>(p.GetMax_wareHouse()));
    EXPECT_EQ(ItemListModel::Source(Mode::WAREHOUSE, p, goods).data(), p.GetWareHouse().data());
    for (Mode mode : {Mode::SET_MEMORY, Mode::BAGTOWARE, Mode::FORGE_BASE, Mode::FORGE_MATERIAL, Mode::SHOP_SELL})
        EXPECT_EQ(ItemListModel::Source(mode, p, goods).data(), bag.data());
    // The size counts the places for goods, filled or not: nothing has been stocked yet and it is
    // still 16.
    EXPECT_EQ(ItemListModel::Source(Mode::SHOP_BUY, p, goods).size(), 16u);

    // An id no definition answers sorts after every known kind.
    const ItemInstance odd[] = {Item("no-such-item"), Item("tetsunoken"), Item("cookie")};
    // Traced from {0, 1, 2}: the sword swaps with the unknown item, the cookie swaps with the
    // sword, then the sword passes the unknown item again, which gives {2, 1, 0}.
    EXPECT_EQ(ItemListModel::List(odd, data), (std::vector<int>{2, 1, 0}));
}

TEST_F(ItemListModelTest, LastPageAndTheRedrawsStepBack) {
    struct Last {
        Mode mode;
        int length, capacity, expected;
    };
    // Pages are counted from 0 and hold 8 rows. Most modes go by the list length: 8 items still
    // fit page 0, the ninth opens page 1, and 17 items reach page 2 even with a capacity of 16.
    // The warehouse goes by capacity instead, so 24 places end at page 2 and 16 at page 1, however
    // few items it holds.
    for (const Last& c : std::vector<Last>{{Mode::BAG, 0, 24, 0},
                                           {Mode::BAG, 8, 24, 0},
                                           {Mode::BAG, 9, 24, 1},
                                           {Mode::SHOP_SELL, 17, 16, 2},
                                           {Mode::SHOP_BUY, 16, 80, 1},
                                           {Mode::WAREHOUSE, 3, 24, 2},
                                           {Mode::WAREHOUSE, 0, 16, 1}})
        EXPECT_EQ(ItemListModel::LastPage(c.mode, c.length, c.capacity), c.expected)
            << static_cast<int>(c.mode) << " length " << c.length;

    struct Back {
        Mode mode;
        int page, inBag, expected;
    };
    // A page survives while the bag holds more than page * 8 items: on page 1, 8 items step back
    // to 0 and 9 stay. One call goes back one page at most (3 becomes 2 even with an empty bag)
    // and page 0 stays put. The warehouse and the buying list ignore the bag count, since their
    // rows don't come from it.
    for (const Back& c : std::vector<Back>{{Mode::SHOP_SELL, 1, 8, 0},
                                           {Mode::SHOP_SELL, 1, 9, 1},
                                           {Mode::BAG, 2, 16, 1},
                                           {Mode::BAG, 2, 17, 2},
                                           {Mode::BAG, 0, 0, 0},
                                           {Mode::FORGE_BASE, 3, 0, 2},
                                           {Mode::WAREHOUSE, 1, 0, 1},
                                           {Mode::SHOP_BUY, 1, 0, 1}})
        EXPECT_EQ(ItemListModel::StepBack(c.mode, c.page, c.inBag), c.expected)
            << static_cast<int>(c.mode) << " page " << c.page << " bag " << c.inBag;
}

TEST_F(ItemListModelTest, DetailTextsOfShippedItems) {
    // The cookie has to carry an alias, that is, be still unidentified, for the text below to
    // withhold everything about it.
    ASSERT_FALSE(p.GetNIDF_SB("cookie").alias.empty());
    EXPECT_EQ(Detail(Item("cookie")), "解析されていないので何なのかわからない。");

    ItemInstance sword = Item("tetsunoken");
    // With found left unset, the name is coloured, and the durability and description still
    // appear, but the figures are replaced by the line saying the details are unknown.
    EXPECT_EQ(Detail(sword),
              "<color=#ffbbbbff>鉄の剣</color> 【武器】耐久値 3/3\n武器屋でよく見かける鉄の剣。"
              "\n装備したことがないので詳細不明");

    // Slot 1 is empty, slot 3 lies past the usable three.
    ItemInstance peach = Item("momosword");
    peach.found = true;
    // The correction value supplies the +2 after the name.
    peach.cval = 2;
    peach.LimitCval = 16;
    peach.memoryMax = 3;
    peach.memorySlot[0] = "hpp1";
    peach.memorySlot[2] = "hpp2";
    peach.memorySlot[3] = "hpp3";
    EXPECT_EQ(Detail(peach),
              "桃源の剣+2 【武器】耐久値 3/3\n桃の香りがする不思議な剣。\n振るうと神の力が宿る。"
              "\n攻撃力+22　命中率95%　限界補正値16"
              "\n<color=#ffff00ff>攻撃が神属性になる</color>"
              "\nスロット数：3　使用中スロット数：2\n【発動スキル】\nHP＋1　HP＋2　");

    ItemInstance robe = Item("mahisirazu");
    robe.found = true;
    // Zero durability turns the durability part red and replaces the skill names with the notice
    // that they can't work. The memory in slot 0 still counts as a used slot.
    robe.edc = 0;
    robe.memoryMax = 2;
    robe.memorySlot[0] = "hpp1";
    EXPECT_EQ(Detail(robe),
              "麻痺知らずの衣 【防具】<color=#ff0000ff>耐久値 0/3</color>\n特別な糸で織られた衣。\nしびれを寄せつけない。"
              "\n防御力+9　回避率4%　限界補正値10"
              "\n<color=#ffff00ff>麻痺状態にならない</color>"
              "\nスロット数：2　使用中スロット数：1\n【発動スキル】\n<color=#ff0000ff>壊れているので発動不可</color>");

    // Cards name their target; the count is left out.
    p.Release_NAname("kesagiri");
    // Both names are released before the texts are built, so the real name and effect are expected
    // here and not the unidentified line the cookie got.
    p.Release_NAname("kaitengiri");
    ItemInstance cards = Item("kesagiri");
    cards.stack = 4;
    EXPECT_EQ(Detail(cards), "袈裟斬り 【カード】\n対象：敵単体\n敵単体に必ず35のダメージを与える。");
    EXPECT_EQ(Detail(Item("kaitengiri")), "回転斬り 【カード】\n対象：敵全体\n敵全体に必ず20のダメージを与える。");
}

// Captions of buttons 0, 1 and 2; "" is a hidden button.
using Captions = std::vector<std::string>;

// Keeps one entry per button, hidden ones included, so the position in the result is the button
// number and a caption on the wrong button fails the comparison.
Captions CaptionsOf(const ItemListModel::Buttons& buttons) {
    Captions out;
    for (const auto& act : buttons.acts) out.push_back(act.shown ? act.caption : "");
    return out;
}

TEST_F(ItemListModelTest, BagButtonsByCategoryBattleHomeAndCell) {
    // These two codes differ in the target flag, and the rows below expect only returncode to be
    // usable away from battle. The checks pin the table data that this difference rests on.
    ASSERT_EQ(data.GetIBD("returncode")->IsTargetAll(), 1);
    ASSERT_EQ(data.GetIBD("ticketcode")->IsTargetAll(), 0);
    // Failure messages print the place as a number: 0 is away, 1 battle, 2 home.
    enum Place { AWAY, BATTLE, HOME };
    struct Row {
        const char* id;
        bool identified;
        Place place;
        CellKind cell;
        // Separate from the cell kind because exchange needs both: an ITEM cell with this set
        // offers 交換, while the returncode row has an ITEM cell without it and offers 捨てる.
        bool holdsItem;
        Captions expected;
    };
    // Patterns to keep when adding rows: food loses its first button at home but equipment keeps
    // 装備; outside battle, STEP and WAREHOUSE cells hide the second button; in battle the cell
    // makes no difference to the cookie, and an item that can only be thrown, such as openmap,
    // moves 投げる to button 0. カスタム needs identified equipment outside battle.
    const std::vector<Row> rows{
        {"cookie", false, AWAY, CellKind::NONE, false, {"食べる", "捨てる", ""}},
        {"cookie", false, AWAY, CellKind::ITEM, true, {"食べる", "交換", ""}},
        {"cookie", false, BATTLE, CellKind::NONE, false, {"食べる", "投げる", ""}},
        {"cookie", false, BATTLE, CellKind::STEP, false, {"食べる", "投げる", ""}},
        {"cookie", false, HOME, CellKind::NONE, false, {"", "捨てる", ""}},
        {"cookie", false, HOME, CellKind::ITEM, true, {"", "交換", ""}},
        {"cookie", false, AWAY, CellKind::STEP, false, {"食べる", "", ""}},
        {"openmap", false, AWAY, CellKind::NONE, false, {"使う", "捨てる", ""}},
        {"openmap", false, BATTLE, CellKind::NONE, false, {"投げる", "", ""}},
        {"openmap", false, HOME, CellKind::NONE, false, {"", "捨てる", ""}},
        {"kesagiri", false, AWAY, CellKind::NONE, false, {"", "捨てる", ""}},
        {"kesagiri", false, BATTLE, CellKind::NONE, false, {"使う", "", ""}},
        {"returncode", false, AWAY, CellKind::ITEM, false, {"使う", "捨てる", ""}},
        {"returncode", false, BATTLE, CellKind::NONE, false, {"", "", ""}},
        {"ticketcode", false, AWAY, CellKind::NONE, false, {"", "捨てる", ""}},
        {"hpp1", false, AWAY, CellKind::NONE, false, {"", "捨てる", ""}},
        {"hpp1", false, BATTLE, CellKind::NONE, false, {"", "", ""}},
        {"tetsunoken", true, AWAY, CellKind::NONE, false, {"装備", "捨てる", "カスタム"}},
        {"tetsunoken", false, AWAY, CellKind::NONE, false, {"装備", "捨てる", ""}},
        {"tetsunoken", true, BATTLE, CellKind::NONE, false, {"装備", "", ""}},
        {"nunonofuku", true, HOME, CellKind::WAREHOUSE, false, {"装備", "", "カスタム"}},
        {"omamori", true, HOME, CellKind::NONE, false, {"装備", "捨てる", "カスタム"}},
    };
    for (const Row& r : rows) {
        ItemInstance item = Item(r.id);
        item.found = r.identified;
        ItemListModel::Situation s;
        s.onBattle = r.place == BATTLE;
        s.atHome = r.place == HOME;
        s.cellKind = r.cell;
        s.cellHoldsItem = r.holdsItem;
        const auto buttons = ItemListModel::ButtonsFor(item, s, data);
        EXPECT_EQ(CaptionsOf(buttons), r.expected) << r.id << " place " << r.place << " cell " << static_cast<int>(r.cell);
        // In bag mode the buttons leave the memo box alone, whatever the item or place.
        EXPECT_FALSE(buttons.memoChanges) << r.id;
    }
}

TEST_F(ItemListModelTest, ButtonsAndMemoOfTheOtherModes) {
    ItemInstance base = Item("tetsunoken");
    ItemInstance modified = Item("kinobou");
    modified.Modified = true;
    struct Row {
        const char* name;
        Mode mode;
        ItemInstance item;
        ItemListModel::Situation s;
        std::string button0;
        bool memoChanges;
        std::string memo;
    };
    auto in = [](Mode mode) {
        ItemListModel::Situation s;
        s.mode = mode;
        return s;
    };
    // Sets both full flags at once, so the memo shows which one a mode reads: taking out complains
    // about the bag, storing about the warehouse.
    auto full = [&](Mode mode) {
        auto s = in(mode);
        s.bagFull = s.warehouseFull = true;
        return s;
    };
    // The situation keeps only a pointer to the base, so the base must outlive the rows that use
    // it.
    auto forge = [&](const ItemInstance* b) {
        auto s = in(Mode::FORGE_MATERIAL);
        s.forgeBase = b;
        return s;
    };
    auto money = [&](int yen) {
        auto s = in(Mode::SHOP_BUY);
        s.money = yen;
        return s;
    };
    // A full destination doesn't hide the button; it only changes the memo. A true memoChanges
    // with an empty memo differs from false: the first sets the memo to nothing, the second
    // doesn't touch it. The cake costs 80, so 80 yen shows the buy button and 79 hides it, with
    // the money shown either way.
    std::vector<Row> rows{
        {"take out", Mode::WAREHOUSE, Item("cookie"), in(Mode::WAREHOUSE), "取り出す", true, ""},
        {"take out, bag full", Mode::WAREHOUSE, Item("cookie"), full(Mode::WAREHOUSE), "取り出す", true, "かばんがいっぱいです"},
        {"store", Mode::BAGTOWARE, Item("cookie"), in(Mode::BAGTOWARE), "預ける", true, ""},
        {"store, warehouse full", Mode::BAGTOWARE, Item("cookie"), full(Mode::BAGTOWARE), "預ける", true, "倉庫がいっぱいです"},
        {"memory", Mode::SET_MEMORY, Item("hpp1"), in(Mode::SET_MEMORY), "セット", false, ""},
        {"not a memory", Mode::SET_MEMORY, Item("cookie"), in(Mode::SET_MEMORY), "", false, ""},
        {"weapon base", Mode::FORGE_BASE, Item("kinobou"), in(Mode::FORGE_BASE), "選択", false, ""},
        {"armour base", Mode::FORGE_BASE, Item("nunonofuku"), in(Mode::FORGE_BASE), "選択", false, ""},
        {"amulet base", Mode::FORGE_BASE, Item("omamori"), in(Mode::FORGE_BASE), "", false, ""},
        {"weapon material", Mode::FORGE_MATERIAL, Item("kinobou"), forge(&base), "選択", false, ""},
        {"armour material", Mode::FORGE_MATERIAL, Item("nunonofuku"), forge(&base), "", false, ""},
        {"modified material", Mode::FORGE_MATERIAL, modified, forge(&base), "", false, ""},
        {"no base", Mode::FORGE_MATERIAL, Item("kinobou"), forge(nullptr), "", false, ""},
        {"money for the cake", Mode::SHOP_BUY, Item("cake"), money(80), "買う", true, "所持金：80円"},
        {"money short", Mode::SHOP_BUY, Item("cake"), money(79), "", true, "所持金：79円"},
        {"sell", Mode::SHOP_SELL, Item("cookie"), in(Mode::SHOP_SELL), "売る", false, ""},
    };
    for (Row& r : rows) {
        const auto buttons = ItemListModel::ButtonsFor(r.item, r.s, data);
        // Outside bag mode only button 0 is used, so the other two are expected to be hidden for
        // every row.
        EXPECT_EQ(CaptionsOf(buttons), (Captions{r.button0, "", ""})) << r.name;
        EXPECT_EQ(buttons.memoChanges, r.memoChanges) << r.name;
        EXPECT_EQ(buttons.memo, r.memo) << r.name;
    }
    // The base itself is never its own material.
    EXPECT_FALSE(ItemListModel::ButtonsFor(base, forge(&base), data).acts[0].shown);
}

TEST_F(ItemListModelTest, OpeningMemoByMode) {
    p.SetMoney(120);
    ItemInstance sword = Item("kinobou");
    ItemInstance robe = Item("nunonofuku");
    using Memo = ItemListModel::Memo;
    auto same = [](const Memo& a, const Memo& b) { return a.shown == b.shown && a.keep == b.keep && a.text == b.text; };
    struct Row {
        Mode mode;
        const ItemInstance* base;
        Memo expected;
    };
    // Runs a set of rows against the present player state. The label tells the two passes apart in
    // a failure message, as some modes appear in both.
    auto check = [&](const std::vector<Row>& rows, const char* when) {
        for (const Row& r : rows) {
            const Memo memo = ItemListModel::OpeningMemo(r.mode, p, r.base);
            EXPECT_TRUE(same(memo, r.expected)) << when << " mode " << static_cast<int>(r.mode) << ": " << memo.shown
                                                << memo.keep << " " << memo.text;
        }
    };
    // SET_MEMORY is the one mode with keep set: its box is shown but brings no text of its own.
    // The two transfer modes show no memo while there is room, and the material prompt follows the
    // category of the base.
    check({{Mode::BAG, nullptr, {true, false, "所持金：120円"}},
           {Mode::SHOP_BUY, nullptr, {true, false, "所持金：120円"}},
           {Mode::SHOP_SELL, nullptr, {true, false, "所持金：120円"}},
           {Mode::SET_MEMORY, nullptr, {true, true, ""}},
           {Mode::BAGTOWARE, nullptr, {false, false, ""}},
           {Mode::WAREHOUSE, nullptr, {false, false, ""}},
           {Mode::FORGE_BASE, nullptr, {true, false, "ベース装備品を選択"}},
           {Mode::FORGE_MATERIAL, &sword, {true, false, "合成素材の武器を選択"}},
           {Mode::FORGE_MATERIAL, &robe, {true, false, "合成素材の防具を選択"}}},
          "room");
    // Fills both stores up to their usable size, so each transfer mode now finds its destination
    // full.
    for (int i = 0; i < p.GetMax_bag(); ++i) p.GetBag()[i] = Item("cookie");
    for (int i = 0; i < p.GetMax_wareHouse(); ++i) p.GetWareHouse()[i] = Item("cookie");
    check({{Mode::BAGTOWARE, nullptr, {true, false, "倉庫がいっぱいです"}},
           {Mode::WAREHOUSE, nullptr, {true, false, "かばんがいっぱいです"}}},
          "full");
}

// The scripted draws, then the lowest value of every further draw (those of the random item
// itself).
using Draws = ScriptedDraws::Lenient;

// Places without goods are included too, so comparing against a 16-entry list also checks that
// nothing lies beyond the expected wares.
std::vector<std::string> Ids(const ItemListModel::ShopGoods& goods) {
    std::vector<std::string> ids;
    for (const ItemInstance& good : goods) ids.push_back(good.GetId());
    return ids;
}

TEST_F(ItemListModelTest, ShopGoodsAtHomeAndByRarityAway) {
    // A leftover in place 5 shows that stocking the shop clears the old goods, since the expected
    // list has nothing there.
    goods[5] = Item("cake");
    // Holds no scripted answers: the home shop's three wares are fixed and need no draws.
    engine::ScriptedRandom none;
    ASSERT_TRUE(p.IsHome());
    ItemListModel::MakeShopGoods(goods, p, data, none);
    std::vector<std::string> expected(16);
    expected[0] = "cookie";
    expected[1] = "cake";
    expected[2] = "openmap";
    EXPECT_EQ(Ids(goods), expected);

    // The third floor's top rarity is 2. Three goods: the rarest tier (the second of the
    // two rank-5 codes), the shop-only tier 2 + 90, and an ordinary rank-1 ware (the first
    // food of that rank, the lowest answers of the random item's own draws).
    p.GetDataPD().SetNowFloor(2);
    ASSERT_EQ(data.GetDfd()[2].GetMaxRarity(), 2);
    Draws draws;
    // The arguments are the lower bound, the exclusive upper bound and the answer. This first draw
    // decides the number of goods, from 3 to 8.
    draws.Expect(3, 9, 3);
    // Each good first draws from 25, where 0 means the rarest tier. Otherwise it draws from 12,
    // where 0 means the shop-only tier and anything else an ordinary ware. Here the first good
    // hits at once, the second misses and then hits, and the third misses both and draws rank 1.
    draws.Expect(0, 25, 0).Expect(0, 2, 1);
    draws.Expect(0, 25, 1).Expect(0, 12, 0).Expect(0, 1, 0);
    draws.Expect(0, 25, 1).Expect(0, 12, 1).Expect(0, 2, 1);
    ItemListModel::MakeShopGoods(goods, p, data, draws);
    expected = std::vector<std::string>(16);
    expected[0] = "extendcode";
    expected[1] = "crackcode";
    expected[2] = "cake";
    EXPECT_EQ(Ids(goods), expected);
    // The ranks confirm that each ware came from the intended tier and not merely that the ids
    // match.
    EXPECT_EQ(data.GetIBD("extendcode")->GetRank(), 5);
    EXPECT_EQ(data.GetIBD("crackcode")->GetRank(), 92);
    EXPECT_EQ(data.GetIBD("cake")->GetRank(), 1);

    // Eight goods at most; each ware is the first of a fresh roll.
    Draws eight;
    // 8 is the highest answer the range 3 to 9 allows, so this covers the upper limit. The goods
    // still hold the three wares from the roll before.
    eight.Expect(3, 9, 8);
    ItemListModel::MakeShopGoods(goods, p, data, eight);
    int made = 0;
    for (const ItemInstance& good : goods) made += good.IsEmpty() ? 0 : 1;
    EXPECT_EQ(made, 8);
}

}  // namespace
