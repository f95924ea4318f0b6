// The dungeon scene's controller in a headless scene: walking frame by frame, arrivals,
// the cell underfoot, the answers, the set-outs, the full save, the scene start at home,
// the review prompt and the menu hub's notices.
#include <gtest/gtest.h>

#include <algorithm>

#include "DungeonWorld.h"
#include "core/player/ItemInstance.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "support/ScriptedDraws.h"

namespace {

// Returns keys.size() when the key is missing, so a caller has to compare the result with the size
// before trusting it as a position.
std::size_t IndexOf(const std::vector<std::string>& keys, const std::string& key) {
    return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

}  // namespace

// Measures how long a turn and a step keep canAct false, and checks that a refused step costs
// neither sound, time nor a counted walk.
TEST(DungeonControllerTest, TurnsAndStepsBlockInputForTheirFramesAndAClosedCellDoesNothing) {
    DungeonWorld w;
    w.Open();
    w.UseGrid(0, {"#@.",
                  "###"});
    w.state->GetWalkPoint().SetNoEnc(5);  // no encounter roll on these steps
    // Nothing is queued yet, so the turns and the refused step are expected to draw nothing.
    engine::ScriptedRandom random;
    engine::ScopedRules rules(random);

    w.ctl->SetInput_RotationL();  // east -> north
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"turn"});
    int frames = 0;
    // Counts the frames until input is allowed again. The bound of 40 turns an endless turn into a
    // wrong count instead of a hang.
    while (!w.ctl->canAct && frames < 40) {
        w.driver.RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(w.state->GetDataPD().GetDirection(), 1);
    w.ctl->SetInput_Front();  // north is closed: nothing, not a sound
    EXPECT_TRUE(w.Heard().empty());
    EXPECT_TRUE(w.ctl->canAct);

    w.ctl->SetInput_RotationR();
    // Throws away the sound of turning back, so the step's own sound can be compared alone.
    w.Heard();
    w.driver.RunUntil([&] { return w.ctl->canAct; }, 40);
    random.Expect(0, 2, 1).Expect(0, 40, 1);  // the walk sound, then no walking line
    w.ctl->SetInput_Front();
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"walkB"});
    EXPECT_EQ(w.state->GetDataPD().GetPx(), 2);  // the stored position moves at once
    // Forward counts as held until this call; without it another step could follow as soon as this
    // one ends.
    w.ctl->StopFront();
    frames = 0;
    while (!w.ctl->canAct && frames < 40) {
        w.driver.RunFrames(1);
        ++frames;
    }
    // The step lasts longer than the 11 frames of a turn.
    EXPECT_EQ(frames, 15);
    // The earlier try against the closed cell is not counted, and the count goes up on arrival.
    EXPECT_EQ(w.state->record.Count_Walk(), 1);
    EXPECT_TRUE(w.Cell(0, 2).isVisited);
}

TEST(DungeonControllerTest, AMoveThatCannotFinishInThirtyFramesEndsWithoutArrival) {
    DungeonWorld w;
    w.Open();
    w.UseGrid(0, {"@S"});
    // At 150 frames of 1/600 second a step lasts a quarter of a second, five times more frames
    // than the limit of 30 allows.
    w.ctl->frameSeconds = 1.0f / 600.0f;  // a step would need 150 frames
    engine::ScriptedRandom random;
    engine::ScopedRules rules(random);
    // Just the walk sound is drawn. The draw for a walking line belongs to the arrival, which must
    // not happen here.
    random.Expect(0, 2, 0);
    w.ctl->SetInput_Front();
    w.driver.RunFrames(1);
    w.ctl->StopFront();
    // Together with the frame before, 31 frames have run and input is still blocked; the next
    // frame gives up the move.
    w.driver.RunFrames(30);
    EXPECT_FALSE(w.ctl->canAct);
    w.driver.RunFrames(1);
    EXPECT_TRUE(w.ctl->canAct);
    EXPECT_FALSE(w.ctl->isMoving);
    EXPECT_EQ(w.ctl->state, DungeonState::MAIN);  // the stairs were not looked at
    EXPECT_EQ(w.state->record.Count_Walk(), 0);
    // The view has stopped partway, which confirms that the move was cut off and not completed
    // quickly.
    EXPECT_LT(w.ctl->Player->GetTransform().LocalPosition().x, 1.0f);
}

TEST(DungeonControllerTest, FieldPoisonTakesOneHpPerStepButNeverTheLastAndNotOnTheTickThatEndsIt) {
    DungeonWorld w;
    w.Open();
    w.UseGrid(0, {"@..."});
    w.state->GetWalkPoint().SetNoEnc(5);
    PartyMember& lume = w.state->GetCd(0);
    // With 2 HP the first step can still take a point, and the second one meets the rule that
    // protects the last.
    lume.SetHp(2);
    lume.ailments.count[static_cast<std::size_t>(AilmentKind::POISON)] = 3;
    engine::ScriptedRandom random;
    engine::ScopedRules rules(random);
    // HP goes from 2 to 1 on the first step. The second step is poisoned too but leaves the last
    // point, and the third one ends the poison.
    const int hpAfter[] = {1, 1, 1};
    for (int step = 0; step < 3; ++step) {
        // Each step draws twice: first for the walk sound, then on arrival for a walking line,
        // where 1 means silence.
        random.Expect(0, 2, 0).Expect(0, 40, 1);
        w.ctl->SetInput_Front();
        w.driver.RunFrames(1);
        w.ctl->StopFront();
        // Waits for both flags, so the arrival and its poison tick are finished before the HP is
        // read.
        w.driver.RunUntil([&] { return w.ctl->canAct && !w.ctl->isMoving; }, 40);
        EXPECT_EQ(lume.GetHp(), hpAfter[step]) << step;
    }
    // Counts 3 -> 2 -> 1 -> 0: two poisoned steps, the third tick ends it without damage.
    EXPECT_EQ(lume.ailments.GetCounts()[static_cast<std::size_t>(AilmentKind::POISON)], 0);
    // At 1 HP the last tick could not show whether it does damage. With 5 HP and a count of 1, an
    // unchanged 5 proves that the ending tick takes nothing.
    lume.SetHp(5);
    lume.ailments.count[static_cast<std::size_t>(AilmentKind::POISON)] = 1;
    // Three steps have used up the corridor of four cells, so the party goes back to its west end,
    // facing east.
    w.Stand(0, 0, 2);
    random.Expect(0, 2, 0).Expect(0, 40, 1);
    w.ctl->SetInput_Front();
    w.driver.RunFrames(1);
    w.ctl->StopFront();
    w.driver.RunUntil([&] { return w.ctl->canAct && !w.ctl->isMoving; }, 40);
    EXPECT_EQ(lume.GetHp(), 5);
}

// One row for each kind of cell: what CheckFoot returns, the state it leads to, and the question
// with its answers.
TEST(DungeonControllerTest, TheCellUnderfootByKind) {
    struct Case {
        CellKind kind;
        DungeonState state;  // one frame later
        std::string message;
        std::vector<std::string> answers;
        // The expected return value of CheckFoot: false just for the cell with nothing on it.
        bool happened;
    };
    const std::vector<Case> cases{
        {CellKind::NONE, DungeonState::MAIN, "足元には何も見当たらない。", {"", "", ""}, false},
        {CellKind::STEP, DungeonState::STEPCHECK, "階段がある。\n下の階に降りる？", {"降りる", "やめとく", ""}, true},
        {CellKind::GOTODUNGEON, DungeonState::GOTODUNGEON, "ダンジョンに出発します。\nよろしいですか？",
         {"出発", "まだ行かない", ""}, true},
        {CellKind::EXIT, DungeonState::EXITCHECK, "非常口がある。ここから拠点に戻れそうです。\nどうしますか？",
         {"拠点に戻る", "戻らない", ""}, true},
        {CellKind::BANK, DungeonState::INMENUS, "", {"", "", ""}, true},
        {CellKind::WAREHOUSE, DungeonState::INMENUS, "", {"", "", ""}, true},
        {CellKind::MEMBERCHANGE, DungeonState::INMENUS, "", {"", "", ""}, true},
        {CellKind::FORGE, DungeonState::INMENUS, "", {"", "", ""}, true},
        {CellKind::SHOP, DungeonState::INMENUS, "", {"", "", ""}, true},
        {CellKind::VEKKEL, DungeonState::INMENUS, "", {"", "", ""}, true},
        {CellKind::BOSS, DungeonState::BATTLE, "", {"", "", ""}, true},
    };
    for (const Case& c : cases) {
        DungeonWorld w;
        w.state->evpr.f_firstbattle = true;
        w.Open();
        w.UseGrid(0, {"@."});
        // The kind is written straight into the cell under the party, so no walk and no arrival
        // takes part.
        w.Cell(0, 0).kind = c.kind;
        EXPECT_EQ(w.ctl->CheckFoot(true), c.happened) << static_cast<int>(c.kind);
        // The state is read after one more frame, which gives the scene time to move on to a menu
        // or the battle.
        w.driver.RunFrames(1);
        EXPECT_EQ(w.ctl->state, c.state) << static_cast<int>(c.kind);
        // Rows that lead to a menu or a battle ask nothing here, so they have no text to compare.
        if (!c.message.empty()) {
            EXPECT_EQ(w.Shown(), c.message) << static_cast<int>(c.kind);
            EXPECT_EQ(w.Answers(), c.answers) << static_cast<int>(c.kind);
        }
        EXPECT_EQ(w.ctl->isBossBattle, c.kind == CellKind::BOSS);
    }
}

TEST(DungeonControllerTest, TheTeleporterOffersGoingDownExceptOnTheLastFloor) {
    // The first floor and the last one, counted from 0.
    for (int floor : {0, 14}) {
        DungeonWorld w;
        w.Open();
        w.UseGrid(floor, {"T."});
        w.Stand(0, 0, 2);
        ASSERT_TRUE(w.ctl->CheckFoot(false));
        // Until the boss is beaten the teleporter still counts as something underfoot, but it
        // answers with a sound and asks nothing.
        EXPECT_EQ(w.Heard(), std::vector<std::string>{"boo"});  // no boss beaten yet
        EXPECT_EQ(w.ctl->state, DungeonState::MAIN);
        w.state->SetBossDefeat(true);
        // The same call on the same cell now asks, so the boss flag alone makes the difference.
        w.ctl->CheckFoot(false);
        EXPECT_EQ(w.ctl->state, DungeonState::TELEPORTERCHECK);
        // On the last floor the first answer disappears but the other two keep their places, so
        // answer 1 still means home and answer 2 still means not using it.
        if (floor == 0) {
            EXPECT_EQ(w.Answers(), (std::vector<std::string>{"下に降りる", "拠点に戻る", "使わない"}));
        } else {
            EXPECT_EQ(w.Shown(), "テレポーターが起動している。\n今はこれ以上先に進めないようだ。\nどうする？");
            EXPECT_EQ(w.Answers(), (std::vector<std::string>{"", "拠点に戻る", "使わない"}));
        }
    }
}

TEST(DungeonControllerTest, WithTheDetectorOffAHeldForwardWalksOverAnItemAndStopsAtTheStairs) {
    DungeonWorld w;
    w.Open();
    w.UseGrid(0, {"@IS."});
    w.state->GetWalkPoint().SetNoEnc(5);
    w.ctl->itemDetectOn = false;
    // The walk runs over several cells, so a seeded stream is used in place of a script that would
    // have to list each draw.
    engine::Random seeded(7);
    engine::ScopedRules rules(seeded);
    w.ctl->SetInput_Front();  // held: never released
    w.driver.RunUntil([&] { return w.ctl->state == DungeonState::STEPCHECK; }, 80);
    // The item lies in column 1 and the stairs in column 2: the held walk went past the first and
    // ended on the second.
    EXPECT_EQ(w.state->GetDataPD().GetPx(), 2);
    // The arrival at the stairs drops the held input by itself, as the test never releases it.
    // Otherwise the party could walk on while the question is open.
    EXPECT_FALSE(w.ctl->inputForward);
    EXPECT_EQ(w.Cell(0, 1).kind, CellKind::ITEM);  // passed over, left there
    EXPECT_FALSE(w.ctl->keepWalking);
}

TEST(DungeonControllerTest, ABoxStaysShutOnAFullBagAndOpensWithOneSlotFree) {
    DungeonWorld w;
    w.Open();
    w.UseGrid(0, {"B."});
    w.Stand(0, 0, 2);
    w.Cell(0, 0).boxRarity = 1;
    auto& bag = w.state->GetBag();
    // Fills the bag up to its present maximum, which is asked from the state and not assumed.
    for (int i = 0; i < w.state->GetMax_bag(); ++i) bag[static_cast<std::size_t>(i)].Init("cookie", 0);
    w.ctl->ArriveAtBox();
    EXPECT_EQ(w.Shown(), "宝箱があったが\n持ち物がいっぱいで開けられない。");
    // The refusal keeps the box, so the party can come back after making room.
    EXPECT_EQ(w.Cell(0, 0).kind, CellKind::BOX);
    bag[0].Clear();
    w.ctl->ArriveAtBox();
    EXPECT_EQ(w.Cell(0, 0).kind, CellKind::NONE);
    // The freed slot has been filled by the item from the box.
    EXPECT_TRUE(w.state->IsFullBag());
    // Finding the text at position 0 is a test for the beginning of the message; the name of the
    // random item follows it.
    EXPECT_EQ(w.Shown().rfind("宝箱を開けた。\n", 0), 0u);
    EXPECT_EQ(w.state->record.OpenBox(), 1);
}

TEST(DungeonControllerTest, CardsOnTheFloorArePickedUpAsFarAsTheBagHoldsThem) {
    DungeonWorld w;
    w.Open();
    // The third argument names the item that lies on the grid's item cell.
    w.UseGrid(0, {"I."}, "arayranbu");
    w.Stand(0, 0, 2);
    w.Cell(0, 0).item.SetStack(5);
    auto& bag = w.state->GetBag();
    // The cookies occupy the other slots, so the cards can go nowhere but onto the stack in slot
    // 3.
    for (int i = 0; i < w.state->GetMax_bag(); ++i) bag[static_cast<std::size_t>(i)].Init("cookie", 0);
    bag[3].Init("arayranbu", 0);
    bag[3].SetStack(8);
    engine::ScriptedRandom random;
    engine::ScopedRules rules(random);
    random.Expect(0, 3, 0);  // the leader says nothing
    w.ctl->CheckFoot(false);
    // The stack of 8 takes 2 cards and stops at 10, so 5 - 2 = 3 stay on the floor.
    EXPECT_EQ(bag[3].GetStack(), 10);
    EXPECT_EQ(w.Cell(0, 0).kind, CellKind::ITEM);
    EXPECT_EQ(w.Cell(0, 0).item.GetStack(), 3);
    // The message names the stack as it was found, five cards, and not the 2 taken or the 3 left
    // behind.
    ItemInstance five("arayranbu", 0);
    five.SetStack(5);
    EXPECT_EQ(w.Shown(), five.GetDisplayName(true, true, true) + "を持てる分だけ拾った。");
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"itemget"});
}

TEST(DungeonControllerTest, AnswersByState) {
    struct Case {
        DungeonState asked;
        int n;
        DungeonState after;
        int floorAfter;  // from floor 3
    };
    // Each row gives the question, the chosen answer, the next state and the floor afterwards.
    // Going down leads from 3 to 4 and going home to -1. An answer the question does not have,
    // such as 2 at the stairs, changes nothing, and neither does an answer given inside the menus.
    const Case cases[] = {
        {DungeonState::STEPCHECK, 0, DungeonState::MOVING, 4},       {DungeonState::STEPCHECK, 1, DungeonState::MAIN, 3},
        {DungeonState::STEPCHECK, 2, DungeonState::STEPCHECK, 3},    {DungeonState::EXITCHECK, 0, DungeonState::MOVING, -1},
        {DungeonState::EXITCHECK, 1, DungeonState::MAIN, 3},         {DungeonState::TELEPORTERCHECK, 0, DungeonState::MOVING, 4},
        {DungeonState::TELEPORTERCHECK, 1, DungeonState::MOVING, -1}, {DungeonState::TELEPORTERCHECK, 2, DungeonState::MAIN, 3},
        {DungeonState::ENDCHECK, 1, DungeonState::MAIN, 3},          {DungeonState::INMENUS, 0, DungeonState::INMENUS, 3},
    };
    for (const Case& c : cases) {
        DungeonWorld w;
        w.Open();
        w.UseGrid(3, {"@."});
        // Switched on beforehand, so that both keeping it and clearing it can be seen.
        w.state->boostflags.ItemBoostFlag(true);
        // The question is put in place by hand, so each answer is tested without the cell that
        // would ask it.
        w.ctl->state = c.asked;
        w.ctl->ChooseTouch(c.n);
        const std::string label = std::string(StateName(c.asked)) + " " + std::to_string(c.n);
        EXPECT_EQ(w.ctl->state, c.after) << label;
        EXPECT_EQ(w.state->GetNowFloor(), c.floorAfter) << label;
        if (c.after == DungeonState::MOVING) {
            // Every floor change: a fresh floor next, boss flag and ailments cleared, saved.
            EXPECT_TRUE(w.data.DungeonCreateFlag) << label;
            EXPECT_TRUE(w.state->IsFreshFloorPending()) << label;
            // The boosts go only with the way home.
            EXPECT_EQ(w.state->boostflags.ItemBoostFlag(), c.floorAfter != -1) << label;
            // Just the returns home are counted; this is the counter that the review prompt looks
            // at.
            EXPECT_EQ(w.state->etcdata.reviewCount, c.floorAfter == -1 ? 1 : 0) << label;
        }
    }
}

// Sets out twice from home, because the first time hands over an item through an event and the
// second time does not.
TEST(DungeonControllerTest, TheFirstSetOutHandsOverTheReturnCodeThroughAnEventAndLaterOnesFadeAtOnce) {
    DungeonWorld w;
    w.Open();
    ASSERT_TRUE(w.state->IsHome());
    w.ctl->state = DungeonState::GOTODUNGEON;
    // Cleared first, so the later check tells whether this set-out started a fade.
    w.sound->isFadingOut = false;
    w.ctl->ChooseTouch(0);
    EXPECT_EQ(w.ctl->state, DungeonState::EVENT);
    // The event remembers the state to go on with, and here that is the set-out itself.
    EXPECT_EQ(w.ctl->stateBeforeEvent, DungeonState::GOINGDUNGEON);
    // The item is already in the bag while the event is still running and the party is still at
    // home.
    EXPECT_TRUE(w.state->IsHaveThatItem("returncode"));
    EXPECT_TRUE(w.state->IsHome());
    // The event's end sets out, without fading the music.
    bool down = false;
    // Presses and releases the pointer in turn, since holding it down would give a single click
    // and the talk needs one after another. The limit of 3000 keeps a stuck event from running on.
    w.driver.RunUntil([&] {
        down = !down;
        engine::Input::SetPointer(down, {480.0f, 270.0f});
        return w.ctl->state != DungeonState::EVENT;
    }, 3000);
    EXPECT_EQ(w.ctl->state, DungeonState::GOINGDUNGEON);
    EXPECT_EQ(w.state->GetNowFloor(), 0);
    EXPECT_EQ(w.state->record.VisitDungeon(), 1);
    EXPECT_FALSE(w.sound->isFadingOut);

    // Puts the party back home without a real return. As the code has been handed over, the same
    // answer now sets out at once.
    w.state->GetDataPD().SetNowFloor(DATA_PINDUNGEON::kHomeFloor);
    w.ctl->state = DungeonState::GOTODUNGEON;
    w.ctl->ChooseTouch(0);
    EXPECT_EQ(w.ctl->state, DungeonState::GOINGDUNGEON);
    EXPECT_EQ(w.state->GetNowFloor(), 0);
    EXPECT_EQ(w.state->record.VisitDungeon(), 2);
    EXPECT_TRUE(w.sound->isFadingOut);
}

TEST(DungeonControllerTest, TheFullSaveStoresItsKeysInOrderAndWritesTheFile) {
    DungeonWorld w;
    w.Open();
    // Starts from an empty store, so the positions of the keys come from this save and not from an
    // earlier one.
    SaveData::DeleteAll();
    w.ctl->ALLSAVE();
    const std::vector<std::string> keys = SaveData::Keys();
    const std::vector<std::string> order{"datapd", "walkpoint", "boostflags", "onGame", "record", "evpr", "etcdata"};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        // A missing key would get the position keys.size(), so its presence is checked before its
        // place in the order.
        ASSERT_LT(IndexOf(keys, order[i]), keys.size()) << order[i];
        EXPECT_LT(IndexOf(keys, order[i]), IndexOf(keys, order[i + 1])) << order[i];
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(w.driver.DataDir()) /
                                        (std::string("Qev") + SaveDataBase::kFileNameSuffix)));
}

TEST(DungeonControllerTest, AStartAtHomeHealsResetsTheWalkAndShowsTheWholeMap) {
    DungeonWorld::Options options;
    options.floor = 15;  // past this version: home
    DungeonWorld w(options);
    // The damage and the encounter counter are set before Open, because it is the start of the
    // scene that has to reset them.
    w.state->GetCd(0).SetHp(1);
    w.state->GetWalkPoint().SetCTEncount(7);
    w.Open();
    EXPECT_TRUE(w.state->IsHome());
    EXPECT_EQ(w.ctl->text_floor->text, "HOME");
    EXPECT_EQ(w.ctl->text_floor->fontSize, 30.0f);
    EXPECT_EQ(w.state->GetCd(0).GetHp(), w.state->GetCd(0).GetMaxHp());
    EXPECT_EQ(w.state->GetWalkPoint().GetCTEncount(), 0);
    // Closed cells may stay hidden; each open cell has to be revealed.
    for (const auto& row : w.state->GetMapdata())
        for (const MapCell& cell : row) EXPECT_TRUE(!cell.isOpen || cell.isRevealed);
    EXPECT_EQ(w.ctl->state, DungeonState::MAIN);
}

TEST(DungeonControllerTest, AFloorStartShowsItsNumberAndAFirstStartRunsTheTutorial) {
    DungeonWorld::Options options;
    options.floor = 0;
    options.tutorialSeen = false;
    DungeonWorld w(options);
    w.Open();
    // Floors are stored from 0 and shown from 1.
    EXPECT_EQ(w.ctl->text_floor->text, "1F");
    EXPECT_EQ(w.ctl->state, DungeonState::EVENT);
    // The flag is already set while the tutorial is still running.
    EXPECT_TRUE(w.state->evpr.f_tutorial);
    EXPECT_TRUE(w.data.dmganmPreLoad);
}

TEST(DungeonControllerTest, TheReviewPromptAsksOnAndroidAtHomeAfterTheFifthReturn) {
    struct Case {
        bool android;
        int floor;
        int reviewCount;
        bool reviewed, wiped, asks;
    };
    // The first row meets each condition. The others change one thing apiece: four returns instead
    // of five, another platform, a floor instead of home, a review already given, a wiped party.
    // Each of these must be enough to keep the prompt away.
    const Case cases[] = {
        {true, -1, 5, false, false, true},  {true, -1, 4, false, false, false}, {false, -1, 5, false, false, false},
        {true, 0, 5, false, false, false},  {true, -1, 5, true, false, false},  {true, -1, 5, false, true, false},
    };
    for (const Case& c : cases) {
        DungeonWorld::Options options;
        options.android = c.android;
        options.floor = c.floor;
        DungeonWorld w(options);
        // Set before Open, since the decision is made when the scene starts.
        w.state->etcdata.reviewCount = c.reviewCount;
        w.state->etcdata.reviewed = c.reviewed;
        w.data.flag_zenmetsu = c.wiped;
        w.Open();
        EXPECT_EQ(w.ctl->state == DungeonState::REVIEW, c.asks)
            << c.android << " " << c.floor << " " << c.reviewCount << c.reviewed << c.wiped;
        // The start uses up the mark of a wiped party, so it does not hold back the prompt a
        // second time.
        EXPECT_FALSE(w.data.flag_zenmetsu);
    }
}

// The hub leaves a notice in notif and the controller picks it up within one frame.
TEST(DungeonControllerTest, TheHubsNoticesMoveTheSceneInAndOutOfItsMenus) {
    DungeonWorld w;
    w.Open();
    w.hub->notif = MenuNotice::START;
    w.driver.RunFrames(1);
    EXPECT_EQ(w.ctl->state, DungeonState::INMENUS);
    // START and CLOSE are cleared once handled, so the same notice does not act again in the next
    // frame.
    EXPECT_EQ(w.hub->notif, MenuNotice::NONE);
    w.hub->notif = MenuNotice::CLOSE;
    w.driver.RunFrames(1);
    EXPECT_EQ(w.ctl->state, DungeonState::MAIN);
    EXPECT_EQ(w.hub->notif, MenuNotice::NONE);
    // The menus are opened again, because CLOSE has just brought the scene back to MAIN and the
    // shutdown is to come from inside them.
    w.hub->notif = MenuNotice::START;
    w.driver.RunFrames(1);
    w.hub->notif = MenuNotice::SHUTDOWN;
    w.driver.RunFrames(1);
    EXPECT_EQ(w.ctl->state, DungeonState::ENDCHECK);
    // Unlike the other two, this notice is left standing after the controller has reacted to it.
    EXPECT_EQ(w.hub->notif, MenuNotice::SHUTDOWN);
}
