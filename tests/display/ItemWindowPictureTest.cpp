// The item window in a real window (under Xvfb with Mesa) on the first floor: the bag over two
// pages, an identified weapon's detail, the message of an equipment swap, a food eaten, the
// warehouse, the shop's goods with their prices, and a food thrown at an enemy in battle. Each
// picture must show what it is about where the layout puts it. TORMINAZ_SCREENSHOT_DIR and
// TORMINAZ_WINDOW as for the window kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/player/ItemInstance.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Window_info.h"
#include "support/TestAssets.h"
#include "DungeonInWindow.h"

namespace {

// Selects the listed item that is that very slot, turning to its page.
void Select(ItemWindowManager& window, const ItemInstance& slot) {
    for (std::size_t p = 0; p < window.listIndices.size(); ++p) {
        if (&window.source[static_cast<std::size_t>(window.listIndices[p])] != &slot) continue;
        while (window.page != static_cast<int>(p) / ItemWindowManager::kRows) window.PlusPage();
        window.SetSelNum(static_cast<int>(p) % ItemWindowManager::kRows);
        return;
    }
    ADD_FAILURE() << "not listed: " << slot.GetId();
}

std::string Shown(const engine::Text* text) { return text ? text->text : std::string(); }

}  // namespace

TEST(ItemWindowPicture, BagDetailSwapMealWarehouseShopAndAThrow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow floor(0);
    ASSERT_TRUE(floor.Ready()) << "no window or no scene";
    MenusManager& hub = *floor.scm->mem;
    ItemWindowManager& window = *hub.iwm;
    PlayerState& state = floor.State();
    const double area = PixelsPerCanvasArea();

    // Twelve items in the bag, every kind identified; the first member wears a wooden stick.
    const char* ids[] = {"cookie", "cake", "bigonigiri", "kinryokudango", "analyze", "openmap",
                         "tetsunoken", "haganenoken", "rapier", "shinai", "teono", "sentsui"};
    for (std::size_t i = 0; i < std::size(ids); ++i) state.GetBag()[i].Init(ids[i], 0);
    state.AllItemAnalyze();
    ItemInstance& sword = state.GetBag()[7];
    sword.SetIdentified(true);
    sword.SetCursed(false);
    sword.GetMemorySlots()[0] = "atkp3";
    state.GetCd(0).Equip(0, ItemInstance("kinobou", 0), false);
    state.GetCd(0).GetEquip()[0].SetIdentified(true);

    {
        SCOPED_TRACE("the bag over two pages");
        hub.Open_ItemWindow_BAG();
        Select(window, state.GetBag()[0]);
        floor.Run(3);
        const TestWindow::Picture shot = floor.Shot("item-bag.png");
        ASSERT_GT(shot.w, 0);
        EXPECT_EQ(Shown(window.text_page), "ページ 1/2");
        // The selected first row in blue at the top of the list.
        auto blue = [](const std::uint8_t* px) { return px[2] > 180 && px[0] < 60 && px[1] > 80 && px[1] < 170; };
        EXPECT_GT(CountIn(shot, 30, 470, 470, 510, blue), static_cast<int>(4000 * area));
    }
    {
        SCOPED_TRACE("an identified weapon's detail");
        Select(window, sword);
        floor.Run(3);
        const TestWindow::Picture shot = floor.Shot("item-detail.png");
        EXPECT_NE(Shown(window.text_detail).find("攻撃力+"), std::string::npos);
        EXPECT_GT(CountIn(shot, 490, 300, 940, 500, White), static_cast<int>(1500 * area));
    }
    {
        SCOPED_TRACE("the equipment swap");
        window.ItemAct_Use();  // 装備: the member pick
        hub.SetSelCharaNum(0);
        floor.Run(3);
        const TestWindow::Picture shot = floor.Shot("item-equip-swap.png");
        EXPECT_NE(floor.scm->window_info->text->text.find("を外して"), std::string::npos);
        EXPECT_EQ(sword.GetId(), "kinobou");  // the old piece took the new one's place
        EXPECT_GT(CountIn(shot, 200, 340, 760, 460, White), static_cast<int>(600 * area));
        floor.Run(200);
    }
    {
        SCOPED_TRACE("a food eaten");
        hub.Open_ItemWindow_BAG();
        Select(window, state.GetBag()[1]);
        window.ItemAct_Use();  // 食べる: the member pick
        hub.SetSelCharaNum(1);
        floor.Run(3);
        floor.Shot("item-eat.png");
        EXPECT_NE(floor.scm->window_info->text->text.find("を食べた。"), std::string::npos);
        EXPECT_TRUE(state.GetBag()[1].IsEmpty());
        floor.Run(200);
    }
    {
        SCOPED_TRACE("the warehouse");
        // The facilities' own windows are left out: the item window is opened straight in
        // each of their modes.
        for (int i = 0; i < 5; ++i) state.GetWareHouse()[static_cast<std::size_t>(i)].Init(ids[i + 2], 0);
        hub.Open_ItemWindow_WareHouse();
        floor.Run(3);
        const TestWindow::Picture shot = floor.Shot("item-warehouse.png");
        EXPECT_EQ(Shown(window.text_have), "倉庫 5/16");
        EXPECT_GT(CountIn(shot, 30, 300, 470, 510, White), static_cast<int>(1500 * area));
    }
    {
        SCOPED_TRACE("the shop's goods");
        hub.Open_ItemWindowForBuy();
        Select(window, window.shopGoods[0]);
        floor.Run(3);
        floor.Shot("item-shop.png");
        ASSERT_FALSE(window.listIndices.empty());
        EXPECT_NE(Shown(window.slotPrices[0]).find("円"), std::string::npos);
    }
    {
        SCOPED_TRACE("a food thrown at an enemy");
        BattleManager& battle = *floor.scm->btm;
        {
            engine::ScriptedRandom rules;
            engine::ScopedRules scoped(static_cast<engine::Random&>(rules));
            rules.Expect(1, 4, 1).Expect(0, 3, 0);
            for (int i = 0; i < 3; ++i) rules.Expect(EnemyClass::kLowest, EnemyClass::kHighest, 1.0f);
            floor.scm->StartBattle();
        }
        floor.Run(30);
        battle.BtACT_Item();
        floor.Run(3);
        Select(window, state.GetBag()[2]);
        window.ItemAct_Drop();  // 投げる: the enemy pick
        ASSERT_EQ(battle.phase, BattlePhase::DATA_ENEMYSELECT);
        battle.SelEnemy(1);
        floor.Run(10);
        floor.Shot("item-throw.png");
        EXPECT_NE(floor.scm->window_info->text->text.find("を投げつけた！"), std::string::npos);
        EXPECT_TRUE(state.GetBag()[2].IsEmpty());
    }
}
