// The forge window on the real hub with its windows, the party panels and the message box over
// a new game at the home base: a forge with a ticket and a free one down to -99, the picks and
// sheets through the window's life, and a whole forge pressed as a player would, the picks
// made in the item window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player/ItemInstance.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/facility/ForgeWindowLayout.h"
#include "menus/facility/ForgeWindowManager.h"
#include "menus/item/ItemWindowLayout.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/Window_info.h"
#include "../hub/HubWorld.h"

namespace {

using Layout = ForgeWindowLayout;
using State = ForgeWindowManager::ForgeWindowState;

class ForgeWorld : public HubWorld {
public:
    ForgeWorld() : HubWorld({"pi", "spot", "cancel", "cur", "achieve"}), forge(*hub->fwm), p(*state) {
        services.Heard();
    }

    // An identified piece of equipment in that bag slot, without the random rolls.
    ItemInstance& Put(int slot, const char* id, int upgrade, int limit = 10, bool cursed = false) {
        ItemInstance& item = p.GetBag()[static_cast<std::size_t>(slot)];
        item = ItemInstance();
        item.ID = id;
        item.cval = upgrade;
        item.LimitCval = limit;
        item.Cursed = cursed;
        item.found = true;
        return item;
    }
    void Pick(ItemInstance& base, ItemInstance& material) {
        forge.SetIdLink_base(&base);
        forge.SetIdLink_material(&material);
        forge.DrawUpdate_Main();
    }

    // The path of a control on one of the forge's sheets.
    static std::string OnSheet(const char* sheet, const char* control) {
        return WindowPath(MenuWindows::kForge, sheet, control);
    }
    static std::string Main(const char* control) { return OnSheet(Layout::kSheetMain, control); }
    static std::string Info(const char* control) { return OnSheet(Layout::kSheetInfo, control); }
    // The forge's name text at its place in its box.
    std::string Shown(const char* box, const char* text) {
        std::string path = Main(box);
        return driver.TextOf(path.append("/").append(text)).value_or("(none)");
    }
    std::string Message() const { return wim->IsOpen() && wim->text ? wim->text->text : std::string(); }

    // In the item window: the row of that very bag slot, then its "選択".
    void ChooseInItemWindow(const ItemInstance& slot) {
        ItemWindowManager& items = *hub->iwm;
        for (std::size_t k = 0; k < items.listIndices.size(); ++k) {
            if (&items.source[static_cast<std::size_t>(items.listIndices[k])] != &slot) continue;
            ASSERT_LT(k, static_cast<std::size_t>(ItemWindowManager::kRows)) << "the test keeps to the first page";
            const std::string row = std::string("Row").append(std::to_string(k));
            ASSERT_TRUE(driver.Press(WindowPath(MenuWindows::kItem, ItemWindowLayout::kRows, row)));
            ASSERT_EQ(items.bt_acts[0]->caption->text, "選択");
            ASSERT_TRUE(driver.Press(WindowPath(MenuWindows::kItem, ItemWindowLayout::kActs[0])));
            return;
        }
        FAIL() << "the item is not listed";
    }

    ForgeWindowManager& forge;
    PlayerState& p;
};

TEST(ForgeWindow, AForgeWithATicketAndAFreeOneDownToMinus99) {
    ForgeWorld w;
    ASSERT_TRUE(w.p.IsHome());
    w.p.SetMoney(1000);
    const int spent = w.p.record.UseMoney();
    const int forged = w.p.record.TryForge();
    // 鉄の剣 is of rank 1; its +5 and the cursed 竹刀's +6 pass its limit of 8.
    ItemInstance& base = w.Put(0, "tetsunoken", 5, 8);
    base.edc = 2;
    base.memoryMax = 2;
    base.GetMemorySlots()[0] = "atkp3";
    ItemInstance& material = w.Put(1, "shinai", 6, 10, true);
    ItemInstance& ticket = w.p.GetBag()[2];
    ticket.ID = "ticketcode";
    w.hub->Open_ForgeWindow();
    w.Pick(base, material);
    // 1 x (8 + 1) x 50, twice at home; the ticket pays half.
    EXPECT_EQ(w.forge.text_result_money->text, "合成に必要な費用：900円\u3000所持金：1000円");
    EXPECT_EQ(w.forge.text_result_name->text, "（呪）鉄の剣+8");
    w.Heard();

    ASSERT_TRUE(w.driver.Press(ForgeWorld::Main(Layout::kChicketStart)));
    EXPECT_EQ(w.p.GetMoney(), 550);
    EXPECT_EQ(w.p.record.UseMoney(), spent + 450);
    EXPECT_TRUE(ticket.IsEmpty());
    EXPECT_EQ(base.GetUpgrade(), 8);
    EXPECT_TRUE(base.IsCursed());
    EXPECT_TRUE(base.IsModified());
    // The rest of the base stays as it was.
    EXPECT_EQ(base.GetDurability(), 2);
    EXPECT_EQ(base.GetMemorySlots()[0], "atkp3");
    EXPECT_EQ(base.GetUpgradeLimit(), 8);
    EXPECT_TRUE(base.IsIdentified());
    EXPECT_TRUE(material.IsEmpty());
    EXPECT_FALSE(material.IsCursed());
    EXPECT_FALSE(w.p.record.EquipReachMinus99());
    EXPECT_EQ(w.p.record.TryForge(), forged + 1);
    EXPECT_EQ(w.Message(), "<color=#88ffffff>（呪）鉄の剣+8</color>が完成した！");
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"achieve"});
    EXPECT_EQ(w.hub->state, MenuWindowKind::NONE);
    EXPECT_EQ(w.hub->notif, MenuNotice::CLOSE);
    EXPECT_EQ(w.forge.GetState(), State::HIDE);
    EXPECT_EQ(HubWorld::Position(w.forge.core), WindowCore::kParked);
    EXPECT_EQ(w.forge.baseItem, nullptr);
    EXPECT_EQ(w.forge.materialItem, nullptr);

    // -90 and -20: the preview shows -110, the forge is free and stores -99.
    ItemInstance& worn = w.Put(3, "tetsunoken", -90);
    ItemInstance& rusty = w.Put(4, "teono", -20);
    w.hub->Open_ForgeWindow();
    w.Pick(worn, rusty);
    EXPECT_EQ(w.forge.text_result_name->text, "鉄の剣-110");
    EXPECT_EQ(w.forge.text_result_money->text, "合成に必要な費用：0円\u3000所持金：550円");
    ASSERT_TRUE(w.driver.Press(ForgeWorld::Main(Layout::kMoneyStart)));
    EXPECT_EQ(w.p.GetMoney(), 550);
    EXPECT_EQ(w.p.record.UseMoney(), spent + 450);
    EXPECT_EQ(worn.GetUpgrade(), ItemInstance::kMinUpgrade);
    EXPECT_TRUE(w.p.record.EquipReachMinus99());
    EXPECT_EQ(w.p.record.TryForge(), forged + 2);
    EXPECT_EQ(w.Message(), "<color=#88ffffff>鉄の剣-99</color>が完成した！");
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

TEST(ForgeWindow, TheCurseOfEitherPassesToTheBaseAndIsNeverLifted) {
    struct Case {
        bool baseCursed, materialCursed, result;
    };
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("base ") + (c.baseCursed ? "cursed" : "clean") + ", material " +
                     (c.materialCursed ? "cursed" : "clean"));
        ForgeWorld w;
        w.p.SetMoney(5000);
        ItemInstance& base = w.Put(0, "tetsunoken", 1, 10, c.baseCursed);
        ItemInstance& material = w.Put(1, "shinai", 1, 10, c.materialCursed);
        w.hub->Open_ForgeWindow();
        w.Pick(base, material);
        ASSERT_TRUE(w.driver.Press(ForgeWorld::Main(Layout::kMoneyStart)));
        EXPECT_EQ(base.GetUpgrade(), 2);
        EXPECT_EQ(base.IsCursed(), c.result);
        EXPECT_TRUE(w.problems.empty()) << w.problems.front();
    }
}

TEST(ForgeWindow, ThePicksAndSheetsThroughTheWindowsLife) {
    ForgeWorld w;
    ItemInstance& base = w.Put(0, "tetsunoken", 2);
    ItemInstance& material = w.Put(1, "shinai", 3);
    ItemInstance& other = w.Put(2, "teono", 1);
    w.hub->Open_ForgeWindow();
    EXPECT_EQ(w.forge.GetState(), State::MAIN);
    EXPECT_EQ(w.forge.sheet_main->LocalPosition(), WindowCore::kShown);
    EXPECT_EQ(w.forge.sheet_info->LocalPosition(), WindowCore::kParked);
    EXPECT_TRUE(ForgeWorld::Enabled(w.forge.bt_base_set));
    for (const Bt_default* off : {w.forge.bt_base_release, w.forge.bt_material_set, w.forge.bt_material_release,
                                  w.forge.bt_moneyStart, w.forge.bt_chicketStart}) {
        EXPECT_FALSE(ForgeWorld::Enabled(off));
        EXPECT_FLOAT_EQ(off->caption->color.a, 0.3f);  // looks disabled
    }
    w.Pick(base, material);

    // The item window opened and closed without a pick brings the forge back with both.
    w.hub->Open_ItemWindowToForge_Material();
    EXPECT_EQ(w.forge.GetState(), State::WAIT);
    EXPECT_EQ(HubWorld::Position(w.forge.core), WindowCore::kParked);
    w.hub->Close_ItemWindow();
    EXPECT_EQ(w.forge.GetState(), State::MAIN);
    EXPECT_EQ(HubWorld::Position(w.forge.core), WindowCore::kShown);
    EXPECT_EQ(w.Shown("box_base", Layout::kBaseName), "鉄の剣+2");
    EXPECT_EQ(w.Shown("box_material", Layout::kMaterialName), "竹刀+3");
    EXPECT_EQ(w.Shown("box_result", Layout::kResultName), "鉄の剣+5");

    // The help sheet in front 60 above the centre, and back.
    ASSERT_TRUE(w.driver.Press(ForgeWorld::Main(Layout::kInfo)));
    EXPECT_EQ(w.forge.GetState(), State::INFO);
    EXPECT_EQ(w.forge.sheet_main->LocalPosition(), WindowCore::kParked);
    EXPECT_EQ(w.forge.sheet_info->LocalPosition(), glm::vec2(0.0f, 60.0f));
    ASSERT_TRUE(w.driver.Press(ForgeWorld::Info(Layout::kInfoClose)));
    EXPECT_EQ(w.forge.GetState(), State::MAIN);
    EXPECT_EQ(w.forge.sheet_main->LocalPosition(), WindowCore::kShown);
    EXPECT_EQ(w.forge.sheet_info->LocalPosition(), WindowCore::kParked);

    // Dropping the material sounds, keeps the base and frees the base's controls.
    w.Heard();
    ASSERT_TRUE(w.driver.Press(ForgeWorld::Main(Layout::kMaterialRelease)));
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(w.forge.baseItem, &base);
    EXPECT_EQ(w.forge.materialItem, nullptr);
    EXPECT_EQ(w.Shown("box_material", Layout::kMaterialName), "");
    EXPECT_EQ(w.Shown("box_result", Layout::kResultName), "");
    EXPECT_TRUE(ForgeWorld::Enabled(w.forge.bt_base_release));
    EXPECT_FALSE(ForgeWorld::Enabled(w.forge.bt_moneyStart));

    // A new base drops a material picked for the old one; the same base again keeps it.
    w.forge.SetIdLink_material(&material);
    w.forge.SetIdLink_base(&base);
    EXPECT_EQ(w.forge.materialItem, &material);
    w.forge.SetIdLink_base(&other);
    EXPECT_EQ(w.forge.baseItem, &other);
    EXPECT_EQ(w.forge.materialItem, nullptr);

    // Closing drops the picks and every highlight.
    w.forge.SetIdLink_material(&material);
    w.hub->HighlightOnly(1);
    ASSERT_TRUE(w.driver.Press(ForgeWorld::Main(Layout::kClose)));
    EXPECT_EQ(w.forge.GetState(), State::HIDE);
    EXPECT_EQ(w.forge.baseItem, nullptr);
    EXPECT_EQ(w.forge.materialItem, nullptr);
    EXPECT_EQ(w.Lit(), std::vector<bool>(3, false));
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

TEST(ForgeWindow, AWholeForgeWithBothPicksMadeInTheItemWindow) {
    ForgeWorld w;
    w.p.SetMoney(5000);
    ItemInstance& base = w.Put(0, "tetsunoken", 2, 8);
    ItemInstance& material = w.Put(1, "shinai", 3);
    w.Put(2, "nunonofuku", 4);  // an armour, never the sword's material
    w.hub->Open_ForgeWindow();

    ASSERT_TRUE(w.driver.Press(ForgeWorld::Main(Layout::kBaseSet)));
    EXPECT_EQ(w.hub->state, MenuWindowKind::ITEM);
    EXPECT_EQ(w.hub->iwtype, ItemWindowMode::FORGE_BASE);
    ASSERT_NO_FATAL_FAILURE(w.ChooseInItemWindow(base));
    EXPECT_EQ(w.hub->state, MenuWindowKind::FORGE);
    EXPECT_EQ(w.forge.baseItem, &base);
    EXPECT_EQ(w.Shown("box_base", Layout::kBaseName), "鉄の剣+2");

    ASSERT_TRUE(w.driver.Press(ForgeWorld::Main(Layout::kMaterialSet)));
    EXPECT_EQ(w.hub->iwtype, ItemWindowMode::FORGE_MATERIAL);
    ASSERT_NO_FATAL_FAILURE(w.ChooseInItemWindow(material));
    EXPECT_EQ(w.Shown("box_material", Layout::kMaterialName), "竹刀+3");
    EXPECT_EQ(w.Shown("box_result", Layout::kResultName), "鉄の剣+5");
    EXPECT_EQ(*w.driver.TextOf(ForgeWorld::Main(Layout::kResultMoney)), "合成に必要な費用：600円\u3000所持金：5000円");
    // With the material picked, the base is locked; no ticket, no ticket forge.
    EXPECT_FALSE(ForgeWorld::Enabled(w.forge.bt_base_set));
    EXPECT_FALSE(ForgeWorld::Enabled(w.forge.bt_base_release));
    EXPECT_FALSE(ForgeWorld::Enabled(w.forge.bt_chicketStart));

    ASSERT_TRUE(w.driver.Press(ForgeWorld::Main(Layout::kMoneyStart)));
    EXPECT_EQ(w.p.GetBag()[0].GetId(), "tetsunoken");
    EXPECT_EQ(w.p.GetBag()[0].GetUpgrade(), 5);
    EXPECT_TRUE(w.p.GetBag()[0].IsModified());
    EXPECT_TRUE(w.p.GetBag()[1].IsEmpty());
    EXPECT_EQ(w.p.GetBag()[2].GetId(), "nunonofuku");
    EXPECT_EQ(w.p.GetMoney(), 4400);
    EXPECT_EQ(w.Message(), "<color=#88ffffff>鉄の剣+5</color>が完成した！");
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

}  // namespace
