// The item window over the real hub, driven as a player would: what each mode opens with,
// the empty bag, the pages (the warehouse's over its whole capacity), the selection kept
// across pages, a row tap, the page's step back, and the colouring while a disc's target is
// picked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../hub/HubWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/item/ItemWindowLayout.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"

namespace {

using State = ItemWindowManager::ItemWindowState;

std::string PathOf(const std::string& control) { return HubWorld::WindowPath(MenuWindows::kItem, control); }

std::string RowPath(int row) {
    std::string path = ItemWindowLayout::kRows;
    path += "/Row";
    path += std::to_string(row);
    return PathOf(path);
}

struct ItemWorld : HubWorld {
    ItemWindowManager& iwm = *hub->iwm;

    // Fills the first bag slots with these items.
    void Bag(const std::vector<std::string>& ids) {
        for (std::size_t i = 0; i < ids.size(); ++i) state->GetBag()[i] = ItemInstance(ids[i], 0);
    }
    std::string Text(const char* control) const { return iwm.Object().Find(control)->GetComponent<engine::Text>()->text; }
    bool Shown(const char* control) const { return driver.IsActive(PathOf(control)); }
    // The rows showing a name.
    int RowsShown() const {
        int n = 0;
        for (engine::Text* name : iwm.slotNames) n += name->IsEnabled() ? 1 : 0;
        return n;
    }
    bool ActShown(int k) const { return iwm.bt_acts[static_cast<std::size_t>(k)]->image->IsEnabled(); }
    std::vector<int> Coloured(const engine::Color& colour) const {
        std::vector<int> rows;
        for (int i = 0; i < ItemWindowManager::kRows; ++i)
            if (iwm.slotFrames[static_cast<std::size_t>(i)]->color == colour) rows.push_back(i);
        return rows;
    }
};

const std::vector<std::string> kTen{"cookie", "cake", "kinobou", "cookie", "cake",
                                    "kinobou", "cookie", "cake", "kinobou", "cookie"};

}  // namespace

TEST(ItemWindow, EachModeOpensWithItsMemoCloseCaptionAndCounters) {
    struct Case {
        const char* name;
        std::function<void(MenusManager&)> open;
        const char* memo;  // nullptr: the memo box stays hidden
        const char* close;
        const char* page;
        const char* have;
    };
    const Case cases[] = {
        {"BAG", [](MenusManager& m) { m.Open_ItemWindow_BAG(); }, "所持金：500円", "閉じる", "ページ 1/1", "所持 2/16"},
        {"WAREHOUSE", [](MenusManager& m) { m.Open_ItemWindow_WareHouse(); }, nullptr, "閉じる", "ページ 1/2",
         "倉庫 1/16"},
        {"BAGTOWARE", [](MenusManager& m) { m.Open_ItemWindow_BagToWare(); }, nullptr, "閉じる", "ページ 1/1",
         "所持 2/16"},
        {"SHOP_BUY", [](MenusManager& m) { m.Open_ItemWindowForBuy(); }, "所持金：500円", "閉じる", "ページ 1/1", ""},
        {"FORGE_BASE", [](MenusManager& m) { m.Open_ItemWindowToForge_Base(); }, "ベース装備品を選択", "閉じる",
         "ページ 1/1", "所持 2/16"},
        // Setting a memory shows the memo as it stood (here the bag's money line).
        {"SET_MEMORY",
         [](MenusManager& m) {
             m.Open_ItemWindow_BAG();
             m.Open_CustomEquipWindow();
             m.Close_CustomEquipWindowToItemWindowSetMemory();
         },
         "所持金：500円", "やめる", "ページ 1/1", "所持 2/16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemWorld w;
        w.Bag({"cookie", "kinobou"});
        w.state->GetWareHouse()[3] = ItemInstance("cake", 0);
        w.state->SetMoney(500);
        c.open(*w.hub);
        w.driver.RunFrames(1);
        EXPECT_EQ(w.iwm.GetState(), State::MAIN);
        EXPECT_EQ(w.Shown(ItemWindowLayout::kMemo), c.memo != nullptr);
        if (c.memo) {
            EXPECT_EQ(w.Text("SetMemory/Text"), c.memo);
        }
        EXPECT_EQ(w.iwm.bt_close->caption->text, c.close);
        EXPECT_EQ(w.Text(ItemWindowLayout::kPageText), c.page);
        EXPECT_EQ(w.Text(ItemWindowLayout::kHaveText), c.have);
        EXPECT_TRUE(w.problems.empty()) << w.problems.front();
    }
}

TEST(ItemWindow, TheHomeShopListsItsThreeGoodsWithTheirPrices) {
    ItemWorld w;
    w.hub->Open_ItemWindowForBuy();
    ASSERT_EQ(w.RowsShown(), 3);
    std::vector<std::string> prices;
    for (int i = 0; i < 3; ++i) prices.push_back(w.iwm.slotPrices[static_cast<std::size_t>(i)]->text);
    EXPECT_EQ(prices, (std::vector<std::string>{"30円", "80円", "100円"}));
    // The bag lists no price column.
    w.Bag({"cookie"});
    w.hub->Close_ItemWindow();
    w.hub->Open_ItemWindow_BAG();
    EXPECT_FALSE(w.iwm.slotPrices[0]->IsEnabled());
}

TEST(ItemWindow, AnEmptyBagShowsOnePageAndNoRowDetailOrButton) {
    ItemWorld w;
    w.hub->Open_ItemWindow_BAG();
    w.Heard();
    EXPECT_EQ(w.Text(ItemWindowLayout::kPageText), "ページ 1/1");
    EXPECT_EQ(w.RowsShown(), 0);
    EXPECT_FALSE(w.iwm.text_detail->IsEnabled());
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(w.ActShown(k)) << k;
    // A tap on an empty row still sounds and selects nothing.
    ASSERT_TRUE(w.driver.Press(RowPath(0)));
    EXPECT_EQ(w.iwm.selSlot, -1);
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"pi"});
    EXPECT_TRUE(w.driver.IsActive(PathOf(ItemWindowLayout::kClose)));
}

TEST(ItemWindow, TheWarehousePagesCoverItsCapacityAndWrapBothWays) {
    ItemWorld w;
    for (int at : {0, 5, 9}) w.state->GetWareHouse()[static_cast<std::size_t>(at)] = ItemInstance("cookie", 0);
    w.state->SetCount_wareHouseExtend(1);  // 24 places: three pages
    w.hub->Open_ItemWindow_WareHouse();
    EXPECT_EQ(w.Text(ItemWindowLayout::kHaveText), "倉庫 3/24");
    EXPECT_EQ(w.RowsShown(), 3);
    w.Heard();
    const struct {
        bool next;
        const char* page;
    } steps[] = {{true, "ページ 2/3"}, {true, "ページ 3/3"}, {true, "ページ 1/3"}, {false, "ページ 3/3"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(w.driver.Press(PathOf(step.next ? ItemWindowLayout::kPageNext : ItemWindowLayout::kPagePrev)));
        EXPECT_EQ(w.Text(ItemWindowLayout::kPageText), step.page);
        EXPECT_EQ(w.RowsShown(), w.iwm.page == 0 ? 3 : 0) << step.page;
        EXPECT_EQ(w.Heard(), std::vector<std::string>{"cur"});
    }
}

TEST(ItemWindow, ARowTapSelectsAndThePageTurnKeepsTheRow) {
    ItemWorld w;
    w.Bag({"cookie", "cake", "cookie", "cake", "cookie", "cake", "cookie", "cake", "cookie", "kinobou", "cake"});
    w.hub->Open_ItemWindow_BAG();
    w.Heard();
    ASSERT_TRUE(w.driver.Press(RowPath(2)));
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"pi"});
    EXPECT_EQ(w.iwm.selSlot, 2);
    EXPECT_EQ(w.Coloured(ItemWindowManager::kSelectedColor), std::vector<int>{2});
    EXPECT_TRUE(w.iwm.text_detail->IsEnabled());

    // Page 2 holds list positions 8..10: row 2 is the third of them.
    w.iwm.PlusPage();
    EXPECT_EQ(w.iwm.selSlot, 2);
    ASSERT_EQ(w.iwm.SelectedPosition(), 10);
    EXPECT_EQ(w.iwm.Selected(), &w.state->GetBag()[static_cast<std::size_t>(w.iwm.listIndices[10])]);
    EXPECT_NE(w.iwm.text_detail->text.find(w.iwm.Selected()->GetDisplayName(true, false, false)), std::string::npos);

    // The weapon is equipment, which is worn even at home.
    for (int row = 0; row < 3; ++row) {
        w.iwm.SetSelNum(row);
        if (w.iwm.Selected()->GetId() == "kinobou") break;
    }
    ASSERT_EQ(w.iwm.Selected()->GetId(), "kinobou");
    ASSERT_TRUE(w.ActShown(0));
    EXPECT_EQ(w.iwm.bt_acts[0]->caption->text, "装備");

    // With row 3 selected, the next page has no row 3: nothing stays selected.
    w.iwm.MinusPage();
    w.iwm.SetSelNum(3);
    w.iwm.PlusPage();
    EXPECT_EQ(w.iwm.selSlot, -1);
    EXPECT_FALSE(w.iwm.text_detail->IsEnabled());
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(w.ActShown(k)) << k;
}

TEST(ItemWindow, TheRedrawStepsBackWhenTheLastItemOfThePageIsGone) {
    ItemWorld w;
    w.Bag({"cookie", "cookie", "cookie", "cookie", "cookie", "cookie", "cookie", "cookie", "cake"});
    w.hub->Open_ItemWindow_BAG();
    w.iwm.PlusPage();
    ASSERT_EQ(w.iwm.page, 1);
    w.iwm.UpdateItems();
    EXPECT_EQ(w.iwm.page, 1);  // nothing gone, no step
    w.state->GetBag()[8].Clear();
    w.iwm.UpdateItems();
    EXPECT_EQ(w.iwm.page, 0);
    w.iwm.SetBagItems();
    w.iwm.UpdateItems();
    EXPECT_EQ(w.Text(ItemWindowLayout::kPageText), "ページ 1/1");
}

TEST(ItemWindow, PickingADiscsTargetColoursTheDiscOnItsOwnPageAndTheTargetOnAny) {
    ItemWorld w;
    w.Bag(kTen);
    w.hub->Open_ItemWindow_BAG();
    // The disc in use is the item at list position 9 (row 1 of page 2).
    ItemInstance* disc = &w.state->GetBag()[static_cast<std::size_t>(w.iwm.listIndices[9])];
    w.hub->TmpItemData = disc;
    w.iwm.usingIndex = 9;
    w.iwm.SetState(State::USESELECT_ITEM);
    w.iwm.UpdateItems();
    EXPECT_TRUE(w.Coloured(ItemWindowManager::kSelectedColor).empty());
    EXPECT_TRUE(w.Coloured(ItemWindowManager::kTargetColor).empty());
    w.Heard();

    ASSERT_TRUE(w.driver.Press(RowPath(3)));
    EXPECT_EQ(w.iwm.GetState(), State::USECHECK_ITEM);
    EXPECT_EQ(w.iwm.targetIndex, 3);
    EXPECT_EQ(w.Coloured(ItemWindowManager::kTargetColor), std::vector<int>{3});
    EXPECT_EQ(w.iwm.text_useCheck->text, "このアイテムに使いますか？");
    EXPECT_EQ(w.iwm.bt_acts[0]->caption->text, "使う");
    EXPECT_EQ(w.iwm.bt_acts[1]->caption->text, "やめる");
    EXPECT_FALSE(w.ActShown(2));
    EXPECT_FALSE(w.iwm.bt_close->image->IsEnabled());
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"pi"});

    // Turning the page drops the target and asks again; the disc's row is coloured there.
    w.iwm.PlusPage();
    EXPECT_EQ(w.iwm.GetState(), State::USESELECT_ITEM);
    EXPECT_EQ(w.iwm.targetIndex, -1);
    EXPECT_EQ(w.iwm.text_useCheck->text, "どのアイテムに使いますか？");
    EXPECT_EQ(w.Coloured(ItemWindowManager::kSelectedColor), std::vector<int>{1});
    EXPECT_TRUE(w.Coloured(ItemWindowManager::kTargetColor).empty());
    w.Heard();
    // Taps on the disc itself and on an empty row are ignored, silently.
    w.iwm.SetSelNum(1);
    w.iwm.SetSelNum(5);
    EXPECT_EQ(w.iwm.GetState(), State::USESELECT_ITEM);
    EXPECT_EQ(w.iwm.targetIndex, -1);
    EXPECT_TRUE(w.Heard().empty());
}
