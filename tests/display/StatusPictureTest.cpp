// The status, passive-skill and custom-equipment windows in a real window (under Xvfb with
// Mesa) at the home base: a member with a weapon, an armour and an amulet; the equipment
// detail box; seven skills on the first of two pages with one selected; a weapon's memory
// slots with set and empty ones. Each picture must show what it is about where the layout puts
// it, clear of the party panels. In battle the same window keeps only the detail buttons, and
// the unique-skill window opened from it offers the skills usable in battle.
// TORMINAZ_SCREENSHOT_DIR and TORMINAZ_WINDOW as for the window
// kit's pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DungeonInWindow.h"
#include "core/data/CharaIds.h"
#include "core/player/ItemInstance.h"
#include "core/player/PartyMember.h"
#include "dungeon/battle/BattleManager.h"
#include "dungeon/battle/EnemyClass.h"
#include "engine/core/Random.h"
#include "menus/hub/MenusManager.h"
#include "menus/party/CustomEquipManager.h"
#include "menus/party/PSkillWindowManager.h"
#include "menus/party/StatusWindowManager.h"
#include "menus/party/USkillWindowManager.h"
#include "support/TestAssets.h"

namespace {

ItemInstance Piece(const char* id, int upgrade, int slots, std::initializer_list<const char*> memories) {
    ItemInstance item;
    item.ID = id;
    item.cval = upgrade;
    item.found = true;
    item.memoryMax = slots;
    int k = 0;
    for (const char* memory : memories) item.memorySlot[static_cast<std::size_t>(k++)] = memory;
    return item;
}

bool Magenta(const std::uint8_t* px) { return px[0] > 200 && px[1] < 80 && px[2] > 200; }
bool PanelBlue(const std::uint8_t* px) { return px[0] < 40 && px[1] > 100 && px[1] < 160 && px[2] > 220; }

}  // namespace

TEST(StatusPicture, StatusDetailPassiveSkillsAndCustomEquipment) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow home;
    ASSERT_TRUE(home.Ready()) << "no window or no scene";
    PlayerState& state = home.State();
    MenusManager& hub = *home.scm->mem;
    const double area = PixelsPerCanvasArea();

    PartyMember& member = state.GetCd(0);
    member.GetEquip()[0] = Piece("shokuninnoyari", 4, 6, {"atkp3", "ittenshuchu", "", "wideattack", "singan"});
    member.GetEquip()[1] = Piece("kengogohu", 1, 3, {"hpp5", "kinzokubody"});
    member.GetEquip()[2] = Piece("tairyokugohu", 0, 1, {"chokin"});
    member.RebuildSkills();
    member.FullRecover();
    ASSERT_EQ(member.GetSkills().size(), 7u);
    hub.UpdateSVM();
    hub.SelCharaNum = 0;
    {
        SCOPED_TRACE("status");
        hub.Open_StatusWindow();
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("status-window.png");
        ASSERT_GT(shot.w, 0);
        // The window stands 60 above the centre, above the party panels (top at 140): the
        // values at the upper left, the hint and three buttons under them; the equipment
        // boxes on the right, each with its buttons in two rows.
        for (int i = 0; i < 7; ++i) {
            const float y = 491.0f - 27.75f * static_cast<float>(i);
            EXPECT_GT(CountIn(shot, 30, y - 10, 320, y + 10, White), static_cast<int>(60 * area)) << i;
        }
        EXPECT_GT(CountIn(shot, 40, 282, 300, 306, White), static_cast<int>(300 * area));
        for (float y : {250.0f, 208.0f, 166.0f})
            EXPECT_GT(CountIn(shot, 40, y - 18, 300, y + 18, ButtonBlue), static_cast<int>(5000 * area)) << y;
        for (float y : {452.0f, 332.0f, 212.0f}) {
            EXPECT_GT(CountIn(shot, 338, y - 50, 752, y + 50, White), static_cast<int>(1200 * area)) << y;
            EXPECT_GT(CountIn(shot, 764, y + 6, 842, y + 46, ButtonBlue), static_cast<int>(1500 * area)) << y;
            EXPECT_GT(CountIn(shot, 852, y + 6, 930, y + 46, ButtonBlue), static_cast<int>(1500 * area)) << y;
            EXPECT_GT(CountIn(shot, 764, y - 46, 930, y - 6, ButtonBlue), static_cast<int>(3500 * area)) << y;
        }
        // The special texts in yellow: the weapon's and the armour's fourth lines, the
        // amulet's third.
        for (float y : {404.0f, 284.0f, 191.0f})
            EXPECT_GT(CountIn(shot, 338, y - 10, 752, y + 10, Yellow), static_cast<int>(80 * area)) << y;
    }
    {
        SCOPED_TRACE("equipment detail");
        hub.stwm->OpenEquipDetail(0);
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("status-detail.png");
        // The box covers the window: the name, the heading and four memories from its top, and
        // nothing of the equipment boxes; its back button at the lower right.
        for (int i = 0; i < 6; ++i) {
            const float y = 491.0f - 27.75f * static_cast<float>(i);
            EXPECT_GT(CountIn(shot, 40, y - 10, 500, y + 10, White), static_cast<int>(60 * area)) << i;
        }
        EXPECT_LT(CountIn(shot, 338, 180, 752, 310, White), static_cast<int>(20 * area));
        EXPECT_LT(CountIn(shot, 764, 180, 930, 480, ButtonBlue), static_cast<int>(3000 * area));
        EXPECT_GT(CountIn(shot, 780, 160, 920, 196, ButtonBlue), static_cast<int>(3000 * area));
        hub.stwm->CloseEquipDetail();
    }
    {
        SCOPED_TRACE("passive skills");
        hub.Open_PSkillWindow();
        hub.pswm->SetSkillSelNum(1);
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("pskill-window.png");
        // Six names in the list, the second one on blue; the description on the right.
        for (int i = 0; i < 6; ++i) {
            const float y = 418.0f - 40.0f * static_cast<float>(i);
            EXPECT_GT(CountIn(shot, 40, y - 14, 380, y + 14, White), static_cast<int>(80 * area)) << i;
        }
        EXPECT_GT(CountIn(shot, 40, 362, 390, 394, PanelBlue), static_cast<int>(8000 * area));
        EXPECT_LT(CountIn(shot, 40, 402, 390, 434, PanelBlue), static_cast<int>(200 * area));
        EXPECT_GT(CountIn(shot, 430, 380, 930, 435, White), static_cast<int>(500 * area));
        EXPECT_GT(CountIn(shot, 200, 160, 240, 180, White), static_cast<int>(50 * area));  // "1/2"
        // The page buttons and the close button.
        EXPECT_GT(CountIn(shot, 42, 152, 118, 188, ButtonBlue), static_cast<int>(1800 * area));
        EXPECT_GT(CountIn(shot, 312, 152, 388, 188, ButtonBlue), static_cast<int>(1800 * area));
        EXPECT_GT(CountIn(shot, 787, 152, 933, 188, ButtonBlue), static_cast<int>(3500 * area));
        hub.Close_PSkillWindow();
    }
    {
        SCOPED_TRACE("custom equipment");
        hub.stwm->ActCustom(0);
        home.Run(3);
        const TestWindow::Picture shot = home.Shot("custom-window.png");
        // Six slots in two rows: four memories in white, the two empty ones at the right in
        // magenta; the third row switched off.
        EXPECT_GT(CountIn(shot, 40, 360, 920, 410, White), static_cast<int>(400 * area));
        EXPECT_GT(CountIn(shot, 640, 360, 920, 410, Magenta), static_cast<int>(150 * area));
        EXPECT_GT(CountIn(shot, 640, 288, 920, 338, Magenta), static_cast<int>(150 * area));
        EXPECT_LT(CountIn(shot, 40, 360, 620, 410, Magenta), static_cast<int>(5 * area));
        EXPECT_LT(CountIn(shot, 40, 215, 920, 267, White), static_cast<int>(20 * area));
        EXPECT_GT(CountIn(shot, 787, 152, 933, 188, ButtonBlue), static_cast<int>(3500 * area));
    }
}

TEST(StatusPicture, InBattleOnlyTheDetailButtonsAndTheBattleSkills) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    DungeonInWindow floor(0);
    ASSERT_TRUE(floor.Ready()) << "no window or no scene";
    MenusManager& hub = *floor.scm->mem;
    const double area = PixelsPerCanvasArea();

    // "vekkel" with a weapon and an amulet: "焼き芋差し入れ" is usable in battle, the others not.
    PartyMember& vekkel = floor.State().GetCd(0);
    vekkel.SetCnum(CharaIds::IndexOf("vekkel"));
    vekkel.GetEquip()[0] = Piece("shokuninnoyari", 4, 6, {"atkp3"});
    vekkel.GetEquip()[2] = Piece("tairyokugohu", 0, 1, {});
    vekkel.RebuildSkills();
    vekkel.FullRecover();
    {
        engine::ScriptedRandom rules;
        engine::ScopedRules scoped(static_cast<engine::Random&>(rules));
        rules.Expect(1, 4, 1).Expect(0, 3, 0);
        for (int i = 0; i < 3; ++i) rules.Expect(EnemyClass::kLowest, EnemyClass::kHighest, EnemyClass::kHighest);
        floor.scm->StartBattle();
        floor.Run(60);
    }
    {
        SCOPED_TRACE("status in battle");
        floor.scm->btm->BtACT_Status();
        floor.Run(3);
        const TestWindow::Picture shot = floor.Shot("status-battle.png");
        ASSERT_GT(shot.w, 0);
        ASSERT_TRUE(hub.stwm->onBattle);
        // The worn pieces keep their detail button; no take-off, no customise; no hint line.
        for (float y : {452.0f, 212.0f}) {
            EXPECT_GT(CountIn(shot, 338, y - 50, 752, y + 50, White), static_cast<int>(600 * area)) << y;
            EXPECT_GT(CountIn(shot, 764, y + 6, 842, y + 46, ButtonBlue), static_cast<int>(1500 * area)) << y;
            EXPECT_LT(CountIn(shot, 852, y + 6, 930, y + 46, ButtonBlue), static_cast<int>(100 * area)) << y;
            EXPECT_LT(CountIn(shot, 764, y - 46, 930, y - 6, ButtonBlue), static_cast<int>(100 * area)) << y;
        }
        EXPECT_LT(CountIn(shot, 40, 282, 300, 306, White), static_cast<int>(20 * area));
        for (float y : {250.0f, 208.0f, 166.0f})
            EXPECT_GT(CountIn(shot, 40, y - 18, 300, y + 18, ButtonBlue), static_cast<int>(5000 * area)) << y;
    }
    {
        SCOPED_TRACE("unique skills in battle");
        hub.Open_USkillWindow();
        floor.Run(3);
        const TestWindow::Picture shot = floor.Shot("uskill-battle.png");
        ASSERT_TRUE(hub.uswm->onBattle);
        // The three columns of text; the use button under the first only.
        for (float x : {168.0f, 480.0f, 792.0f})
            EXPECT_GT(CountIn(shot, x - 145, 330, x + 145, 480, White), static_cast<int>(800 * area)) << x;
        EXPECT_GT(CountIn(shot, 88, 158, 248, 198, ButtonBlue), static_cast<int>(3000 * area));
        for (float x : {480.0f, 792.0f})
            EXPECT_LT(CountIn(shot, x - 80, 158, x + 80, 198, ButtonBlue), static_cast<int>(200 * area)) << x;
    }
}
