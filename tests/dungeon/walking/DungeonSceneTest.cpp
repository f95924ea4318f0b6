// The dungeon scene as its builder makes it: every reference of the controller set and the
// controls bound to it; the encounter banner that starts the battle at the end of its
// animation (or after its time-out when the end never comes); the review prompt's two
// answers; the treasure-box window's way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/battle/BattleManager.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "dungeon/treasure/TreasureBoxManager.h"
#include "dungeon/walking/EncountBanner.h"
#include "dungeon/walking/EncountManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/Bt_default.h"
#include "menus/settings/ReviewWindowClass.h"
#include "menus/settings/ReviewWindowLayout.h"
#include "core/player/PlayerSaveKeys.h"
#include "DungeonSceneWorld.h"

namespace {

glm::vec2 At(const engine::SceneObject& o) { return o.GetComponent<engine::RectTransform>()->LocalPosition(); }

constexpr glm::vec2 kParked{0.0f, -600.0f};

}  // namespace

TEST(DungeonScene, SetsEveryReferenceOfTheController) {
    DungeonSceneWorld world;
    SCmng_dungeon& scm = *world.scm;
    const std::vector<std::pair<const char*, const void*>> references = {
        {"player", scm.player}, {"data", scm.data}, {"Player", scm.Player}, {"mapManager", scm.mapManager},
        {"mem", scm.mem}, {"window_info", scm.window_info}, {"svm0", scm.svm[0]}, {"svm1", scm.svm[1]},
        {"svm2", scm.svm[2]}, {"iwm", scm.iwm}, {"tbm", scm.tbm}, {"btm", scm.btm}, {"ecm", scm.ecm},
        {"evwc", scm.evwc}, {"rvwc", scm.rvwc}, {"panel_floor", scm.panel_floor}, {"text_floor", scm.text_floor},
        {"sp_farrow", scm.sp_farrow}, {"bt_itemdetect", scm.bt_itemdetect},
        {"sp_itemdetect0", scm.sp_itemdetect[0].get()}, {"sp_itemdetect1", scm.sp_itemdetect[1].get()},
        {"sheet_bts_menu", scm.sheet_bts_menu}, {"rt_sheet_bts_menu", scm.rt_sheet_bts_menu},
        {"btarea", scm.btarea}, {"rt_sheet_toucharea", scm.rt_sheet_toucharea}, {"rt_tFront", scm.rt_tFront},
        {"rt_tLeft", scm.rt_tLeft}, {"rt_tRight", scm.rt_tRight}, {"btrt_Front", scm.btrt_Front},
        {"btrt_Left", scm.btrt_Left}, {"btrt_Right", scm.btrt_Right}, {"touchGuideA", scm.touchGuideA},
        {"touchGuideB", scm.touchGuideB}, {"DummyText", scm.DummyText}, {"record", scm.record},
    };
    for (const auto& [name, pointer] : references) EXPECT_NE(pointer, nullptr) << name;
    ASSERT_EQ(scm.bts_menu.size(), 4u);
    for (Bt_default* button : scm.bts_menu) EXPECT_NE(button, nullptr);
    EXPECT_NE(scm.sp_itemdetect[0], scm.sp_itemdetect[1]) << "the detector's two looks";
    // The windows and the banner answer to this controller, the hub to it and its panels.
    EXPECT_EQ(scm.mem->scm, &scm);
    EXPECT_EQ(scm.mem->svm, scm.svm);
    EXPECT_EQ(scm.mem->iwm, scm.iwm);
    EXPECT_EQ(scm.tbm->scm, &scm);
    EXPECT_EQ(scm.btm->scm, &scm);
    EXPECT_EQ(scm.ecm->scm, &scm);
    EXPECT_EQ(scm.rvwc->scm, &scm);
    // The touch guides are the images of the side zones.
    EXPECT_EQ(&scm.touchGuideA->Object(), &scm.rt_tLeft->Object());
    EXPECT_EQ(&scm.touchGuideB->Object(), &scm.rt_tRight->Object());
    EXPECT_TRUE(world.problems.empty()) << world.problems.front();
}

TEST(DungeonScene, ControlsReachTheController) {
    DungeonSceneWorld world;
    SCmng_dungeon& scm = *world.scm;

    ASSERT_TRUE(world.driver.Press("Canvas/Hud/bt_itemdetect"));
    EXPECT_FALSE(scm.itemDetectOn);
    ASSERT_TRUE(world.driver.Press("Canvas/MenuSheet/bt_menu"));
    EXPECT_TRUE(scm.menuOpen);
    // The menu's entries open the hub's windows; the status window starts on the first
    // member, and a tap on a panel picks another.
    ASSERT_TRUE(world.driver.Press("Canvas/MenuSheet/bt_status"));
    EXPECT_EQ(scm.mem->state, MenuWindowKind::STATUS);
    EXPECT_EQ(scm.mem->SelCharaNum, 0);
    ASSERT_TRUE(world.driver.Press("Canvas/svm2"));
    EXPECT_EQ(scm.mem->SelCharaNum, 2);
}

TEST(DungeonScene, TheFootButtonLooksUnderfootAgainOnlyWhileWalking) {
    DungeonSceneWorld world;
    SCmng_dungeon& scm = *world.scm;
    world.Heard();
    // Nothing at the start: it says so with a "pi".
    ASSERT_TRUE(world.driver.Press("Canvas/Hud/bt_checkfoot"));
    EXPECT_EQ(world.Heard(), std::vector<std::string>{"pi"});
    EXPECT_EQ(scm.state, DungeonState::MAIN);
    // Standing on the bank's cell with its window closed, the press opens it again.
    world.state->GetDataPD().SetPy(2);
    world.state->GetDataPD().SetPx(4);
    ASSERT_TRUE(world.driver.Press("Canvas/Hud/bt_checkfoot"));
    world.driver.RunFrames(2);
    EXPECT_EQ(scm.state, DungeonState::INMENUS);
    EXPECT_EQ(scm.mem->state, MenuWindowKind::BANK);
    // The window covers the button; reached anyway, it does nothing while a window is open.
    world.Heard();
    scm.ActCheckFoot();
    EXPECT_TRUE(world.Heard().empty());
    EXPECT_EQ(scm.mem->state, MenuWindowKind::BANK);
}

TEST(DungeonScene, MenuEntryOpensTheBag) {
    DungeonSceneWorld world;
    ASSERT_TRUE(world.driver.Press("Canvas/MenuSheet/bt_menu"));
    ASSERT_TRUE(world.driver.Press("Canvas/MenuSheet/bt_item"));
    ASSERT_NE(world.scm->iwm, nullptr);
    EXPECT_EQ(world.scm->iwm->core.state, WindowCore::MAIN);
}

TEST(DungeonScene, BannerStartsTheBattleAtTheEndOfItsAnimation) {
    struct Case {
        bool boss;
        engine::Color color;
        const char* text;
    };
    for (const Case& c : {Case{true, {1.0f, 0.0f, 0.1451f, 1.0f}, "FLOOR BOSS BATTLE"},
                          Case{false, {0.0f, 0.7058f, 0.2666f, 1.0f}, "ENEMY INCOMING!!"}}) {
        SCOPED_TRACE(c.text);
        DungeonSceneWorld world;
        SCmng_dungeon& scm = *world.scm;
        EncountManager& banner = *scm.ecm;
        world.driver.RunFrames(EncountManager::kHiddenFrames + 1);
        ASSERT_FALSE(banner.Object().ActiveSelf()) << "the banner switches itself off after the scene starts";

        scm.state = DungeonState::ENCOUNTING;
        banner.SetAppear(c.boss);
        EXPECT_EQ(banner.state, EncountState::MAIN);
        EXPECT_TRUE(banner.Object().ActiveSelf());
        EXPECT_EQ(banner.text->text, c.text);
        EXPECT_FLOAT_EQ(banner.panel->color.r, c.color.r);
        EXPECT_FLOAT_EQ(banner.panel->color.g, c.color.g);
        EXPECT_FLOAT_EQ(banner.panel->color.b, c.color.b);

        // The battle starts in the frame the animation ends, not before.
        int frames = 0;
        while (banner.state == EncountState::MAIN && frames < 200) {
            EXPECT_EQ(scm.state, DungeonState::ENCOUNTING) << frames;
            world.driver.RunFrames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, EncountBanner::kLength * 60.0f, 1.0f);
        EXPECT_EQ(scm.state, DungeonState::BATTLE);
        EXPECT_EQ(At(scm.btm->Object()), BattleManager::kShownAt);

        // Switched off on the 61st hidden frame.
        world.driver.RunFrames(EncountManager::kHiddenFrames);
        EXPECT_TRUE(banner.Object().ActiveSelf());
        world.driver.RunFrames(1);
        EXPECT_FALSE(banner.Object().ActiveSelf());
        EXPECT_EQ(world.Logged("banner"), 0);
    }
}

TEST(DungeonScene, BannerWithoutItsEndStartsTheBattleOnceAfterItsTimeOut) {
    DungeonSceneWorld world;
    SCmng_dungeon& scm = *world.scm;
    EncountManager& banner = *scm.ecm;
    banner.animator->SetEventHandler(EncountBanner::kEndEvent, nullptr);  // a clip that never reports its end

    scm.state = DungeonState::ENCOUNTING;
    banner.SetAppear(false);
    world.driver.RunFrames(EncountManager::kTimeoutFrames);
    EXPECT_EQ(scm.state, DungeonState::ENCOUNTING);
    world.driver.RunFrames(1);
    EXPECT_EQ(scm.state, DungeonState::BATTLE);
    EXPECT_EQ(world.Logged("banner"), 1);

    // A late end starts no second battle.
    banner.CompleteAnimation();
    world.driver.RunFrames(EncountManager::kTimeoutFrames);
    EXPECT_EQ(scm.state, DungeonState::BATTLE);
    EXPECT_EQ(world.state->record.Count_Battle(), 1);
    EXPECT_EQ(world.Logged("banner"), 1);
}

TEST(DungeonScene, ReviewPromptSwitchesOffOnItsThirtyFirstHiddenFrame) {
    DungeonSceneWorld world;  // one frame has run
    ReviewWindowClass& prompt = *world.scm->rvwc;
    EXPECT_EQ(prompt.state, ReviewWindowState::HIDE);
    EXPECT_EQ(At(prompt.Object()), kParked);
    world.driver.RunFrames(29);
    EXPECT_TRUE(prompt.Object().ActiveSelf());
    world.driver.RunFrames(1);
    EXPECT_FALSE(prompt.Object().ActiveSelf());
    EXPECT_EQ(prompt.state, ReviewWindowState::WAIT);

    prompt.Call();
    EXPECT_TRUE(prompt.Object().ActiveSelf());
    EXPECT_EQ(prompt.state, ReviewWindowState::MAIN);
    EXPECT_EQ(At(prompt.Object()), glm::vec2(0.0f, 0.0f));
}

TEST(DungeonScene, ReviewAnswersResetTheCountersSaveAndReturnTheSceneToWalking) {
    struct Case {
        const char* button;
        bool reviewed;
        const char* effect;
        std::size_t pagesOpened;
    };
    for (const Case& c : {Case{ReviewWindowLayout::kStoreButton, true, "pi", 1},
                          Case{ReviewWindowLayout::kCancelButton, false, "cancel", 0}}) {
        SCOPED_TRACE(c.button);
        DungeonSceneWorld world;
        SCmng_dungeon& scm = *world.scm;
        world.state->etcdata.reviewCount = 6;
        scm.state = DungeonState::REVIEW;
        scm.Hide_MenuBts();
        scm.rvwc->Call();
        world.Heard();

        ASSERT_TRUE(world.driver.Press(std::string("Canvas/") + ReviewWindowLayout::kName + "/" + c.button));
        EXPECT_EQ(world.Heard(), std::vector<std::string>{c.effect});
        EXPECT_EQ(scm.state, DungeonState::MAIN);
        EXPECT_EQ(scm.rvwc->state, ReviewWindowState::WAIT);
        EXPECT_FALSE(scm.rvwc->Object().ActiveSelf());
        EXPECT_EQ(scm.rt_sheet_bts_menu->LocalPosition(), glm::vec2(0.0f, 0.0f)) << "the menu buttons come back";
        EXPECT_EQ(world.state->etcdata.reviewCount, 0);
        EXPECT_EQ(world.state->etcdata.reviewed, c.reviewed);
        const ETCDATA stored = SaveData::Store().GetClass<ETCDATA>("etcdata", ETCDATA{});
        EXPECT_EQ(stored.reviewCount, 0);
        EXPECT_EQ(stored.reviewed, c.reviewed);
        EXPECT_TRUE(std::filesystem::exists(world.SaveFile()));
        ASSERT_EQ(world.opened.size(), c.pagesOpened);
        if (c.pagesOpened) {
            EXPECT_EQ(world.opened[0], "https://play.google.com/store/apps/details?id=qev.Lume.dungeon.zrk");
        }
    }
}

TEST(DungeonScene, TheTreasureWindowsCancelClosesBackToWalking) {
    DungeonSceneWorld world;
    SCmng_dungeon& scm = *world.scm;
    scm.state = DungeonState::TRESUREBOX;
    scm.Hide_MenuBts();
    scm.tbm->SetAppear();
    world.driver.RunFrames(1);
    EXPECT_EQ(world.driver.TextOf("Canvas/TreasureBoxWindow/Title"), "宝箱");

    ASSERT_TRUE(world.driver.Press("Canvas/TreasureBoxWindow/bt_cancel"));
    EXPECT_EQ(scm.state, DungeonState::MAIN);
    EXPECT_EQ(scm.rt_sheet_bts_menu->LocalPosition(), glm::vec2(0.0f, 0.0f));
    EXPECT_FALSE(scm.tbm->Object().ActiveSelf());
}

// A damaged save: a floor number far beyond the last, a position outside the grid, a cell of
// a kind that does not exist. Each starts a scene the party can walk in.
TEST(DungeonScene, ADamagedSaveStartsASceneThePartyCanWalkIn) {
    struct Case {
        const char* name;
        std::function<void(SaveDataBase&)> damage;
        bool home;
    };
    // The first floor stored by hand: every cell open but the corner the fallback position
    // names, one cell of kind 42.
    auto firstFloor = [](SaveDataBase& s, const std::string& datapd) {
        s.SetString(PlayerSaveKeys::datapd, datapd);
        const int side = 10;
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c)
                s.SetString(PlayerSaveKeys::MapCell(r, c),
                            std::string("{\"isOpen\":") + (r == 0 && c == 0 ? "false" : "true") + ",\"x\":" +
                                std::to_string(c) + ",\"y\":" + std::to_string(r) + (r == 0 && c == 1 ? ",\"kind\":42}" : "}"));
    };
    const std::vector<Case> cases{
        {"floor 99", [](SaveDataBase& s) { s.SetString(PlayerSaveKeys::datapd, R"({"px":2,"py":3,"pDirection":1,"NowFloor":99})"); }, true},
        {"outside the grid, on a cell of kind 42",
         [&](SaveDataBase& s) { firstFloor(s, R"({"px":50,"py":-3,"pDirection":7,"NowFloor":0})"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DungeonSceneWorld w(c.damage);
        ASSERT_NE(w.scm, nullptr);
        EXPECT_EQ(w.scm->state, DungeonState::MAIN);
        EXPECT_EQ(w.state->IsHome(), c.home);
        const auto& grid = w.state->GetMapdata();
        ASSERT_FALSE(grid.empty());
        const int row = w.state->GetDataPD().GetPy(), column = w.state->GetDataPD().GetPx();
        ASSERT_TRUE(row >= 0 && row < static_cast<int>(grid.size()) && column >= 0 &&
                    column < static_cast<int>(grid.front().size()));
        EXPECT_TRUE(grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].isOpen);
        for (const auto& cells : grid)
            for (const MapCell& cell : cells) EXPECT_LE(static_cast<int>(cell.kind), static_cast<int>(CellKind::EXIT));
        // Walking works: a step ahead or a turn, and the party still stands on an open cell.
        const int facing = w.state->GetDataPD().GetDirection();
        EXPECT_TRUE(facing >= 0 && facing <= 3) << facing;
        w.scm->SetInput_Front();  // held for one frame: one step
        w.driver.RunFrames(1);
        w.scm->StopFront();
        w.driver.RunFrames(20);
        w.scm->SetInput_RotationR();
        w.driver.RunFrames(20);
        EXPECT_EQ(w.state->GetDataPD().GetDirection(), (facing + 1) % 4);
        const int r = w.state->GetDataPD().GetPy(), k = w.state->GetDataPD().GetPx();
        EXPECT_TRUE(grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)].isOpen);
    }
}
