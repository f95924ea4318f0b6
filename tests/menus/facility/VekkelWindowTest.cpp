// The mechanic's workshop on the real hub over a new game at the home base, pressed as a player
// would: the sheets in and out, the lottery's availability and a draw, the extension's offer
// and a payment, the record sheet and the share post.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/player/PlayerSaveKeys.h"
#include "core/save/SaveData.h"
#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/facility/VekkelConnectWindowManager.h"
#include "menus/facility/VekkelRules.h"
#include "menus/facility/VekkelWindowLayout.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/Window_info.h"
#include "../hub/HubWorld.h"

namespace {

using Layout = VekkelWindowLayout;
using State = VekkelConnectWindowManager::VekkelConnectWindowState;

// The hub world with short names for the workshop's window and the player. Both are references
// into the base, which is complete by then: its constructor has run the frame in which the hub
// takes its windows, so `vcwm` can be dereferenced here.
class VekkelWorld : public HubWorld {
public:
    // This list replaces the default effects; "achieve" is in it because a successful draw or
    // payment plays it.
    VekkelWorld() : HubWorld({"pi", "spot", "cancel", "achieve"}), vekkel(*hub->vcwm), p(*state) {}

    static std::string On(const char* sheet, const char* control) {
        return WindowPath(MenuWindows::kVekkel, sheet, control);
    }
    static std::string Main(const char* control) { return On(Layout::kSheetMain, control); }
    // A closed box gives an empty string, so a test that expects a message also fails when the
    // text was set but the box never opened.
    std::string Message() const { return wim->IsOpen() && wim->text ? wim->text->text : std::string(); }
    // Writes the slots directly, up to the player's current bag limit, and replaces whatever they
    // held.
    void FillBag() {
        for (int k = 0; k < p.GetMax_bag(); ++k) p.GetBag()[static_cast<std::size_t>(k)] = ItemInstance("cookie", 0);
    }
    // The workshop opened and what the opening played heard.
    void Open() {
        hub->Open_Vekkel();
        // Heard hands over the effects since the last call, so dropping the result here leaves the
        // next check with the sounds of the following press alone.
        Heard();
    }

    VekkelConnectWindowManager& vekkel;
    PlayerState& p;
};

// Replaces the web opener with a recorder of the addresses and sets some settings of the build,
// for the scope.
class OpenerAndSettings {
public:
    // The launcher keeps a reference to `opened`, so the vector must outlive this object. The
    // settings are copied before the first one is changed.
    OpenerAndSettings(std::vector<std::string>& opened, const std::map<std::string, std::string>& settings)
        : saved_(engine::Settings::Current()) {
        for (const auto& [key, value] : settings) engine::Settings::Current().Set(key, value);
        previous_ = engine::UrlOpener::SetLauncher([&opened](const std::vector<std::string>& argv) {
            // The address is taken as the last argument. An empty command line is still recorded,
            // as an empty string, so the count matches the number of launches.
            opened.push_back(argv.empty() ? std::string() : argv.back());
            return true;
        });
    }
    // Both globals go back even when an ASSERT leaves the test early, so later tests don't inherit
    // the recorder or the addresses.
    ~OpenerAndSettings() {
        engine::UrlOpener::SetLauncher(previous_);
        engine::Settings::Current() = saved_;
    }

private:
    engine::Settings saved_;
    engine::UrlOpener::Launcher previous_;
};

}  // namespace

// Changing sheets swaps positions: the sheet that comes in moves to kShown and the one that goes
// out to kParked, while the window stays in MAIN and the hub in VEKKEL throughout.
TEST(VekkelWindow, EachSheetComesInFromTheMainSheetAndGoesBackWithCancel) {
    struct Case {
        const char* open;
        const char* sheet;
        const char* back;
        // A pointer to member lets the table name a sheet before there is a window; it is resolved
        // against the live window inside the loop.
        engine::RectTransform* VekkelConnectWindowManager::*rect;
    };
    const Case cases[] = {
        {Layout::kKuji, Layout::kSheetKuji, Layout::kKujiBack, &VekkelConnectWindowManager::sheet_vekkelKuji},
        {Layout::kExtend, Layout::kSheetExtend, Layout::kExtendBack, &VekkelConnectWindowManager::sheet_wareExtend},
        {Layout::kRecord, Layout::kSheetRecord, Layout::kRecordBack, &VekkelConnectWindowManager::sheet_Record},
    };
    // One world serves all the cases, so each case relies on the one before having returned to the
    // main sheet.
    VekkelWorld w;
    w.Open();
    EXPECT_TRUE(HubWorld::Shows(w.vekkel.core));
    EXPECT_EQ(w.driver.TextOf(VekkelWorld::Main("Title")), "べっける工房");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        engine::RectTransform* sheet = w.vekkel.*c.rect;
        ASSERT_TRUE(w.driver.Press(VekkelWorld::Main(c.open)));
        EXPECT_EQ(w.vekkel.GetState(), State::MAIN);
        EXPECT_EQ(w.vekkel.sheet_main->LocalPosition(), WindowCore::kParked);
        EXPECT_EQ(sheet->LocalPosition(), WindowCore::kShown);
        EXPECT_EQ(w.Heard(), std::vector<std::string>{"pi"});
        ASSERT_TRUE(w.driver.Press(VekkelWorld::On(c.sheet, c.back)));
        EXPECT_EQ(w.vekkel.sheet_main->LocalPosition(), WindowCore::kShown);
        EXPECT_EQ(sheet->LocalPosition(), WindowCore::kParked);
        EXPECT_EQ(w.Heard(), std::vector<std::string>{"cancel"});
        // The back button leaves the sheet and not the window, so the hub must still count the
        // workshop as open.
        EXPECT_EQ(w.hub->state, MenuWindowKind::VEKKEL);
    }
    // Left on a sheet, the window opens again on the main sheet.
    ASSERT_TRUE(w.driver.Press(VekkelWorld::Main(Layout::kRecord)));
    w.hub->Close_Vekkel("");
    w.Open();
    EXPECT_EQ(w.vekkel.sheet_main->LocalPosition(), WindowCore::kShown);
    EXPECT_EQ(w.vekkel.sheet_Record->LocalPosition(), WindowCore::kParked);
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

// The button needs both a trip since the last draw and room in the bag. When both are missing, the
// text speaks of the full bag, so that reason comes before the trip.
TEST(VekkelWindow, TheLotteryIsOpenAfterATripAndWithRoomInTheBag) {
    struct Case {
        bool trip, bagFull, enabled;
        const char* ending;
    };
    const Case cases[] = {
        {true, false, true, "デモ版では無償でご利用いただけます。"},
        {false, false, false, "一度ダンジョンに出向くと再び利用できます。"},
        {true, true, false, "手持ちアイテムがいっぱいです。"},
        {false, true, false, "手持ちアイテムがいっぱいです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("trip ") + (c.trip ? "yes" : "no") + ", bag " + (c.bagFull ? "full" : "with room"));
        // A new world for each case, because the call further down really draws when the lottery
        // is open, which changes the bag and closes the window.
        VekkelWorld w;
        // The trip and the bag are set before the window opens, so the sheet is filled from the
        // final state.
        w.p.SetVisitDungeon(c.trip);
        if (c.bagFull) w.FillBag();
        w.Open();
        ASSERT_TRUE(w.driver.Press(VekkelWorld::Main(Layout::kKuji)));
        EXPECT_EQ(HubWorld::Enabled(w.vekkel.bt_vk_ok), c.enabled);
        EXPECT_EQ(w.vekkel.text_vk_main->text,
                  std::string("ダンジョン探索や装備アイテムに便利なアイテムを\n1探索につき1つ支給できます。\n") + c.ending);
        // Pressed anyway, a closed lottery gives nothing.
        const int held = w.p.GetHaveItemsNum_Bag();
        // Calls the action directly, past the disabled button, so the action has to check the
        // conditions itself.
        w.vekkel.ActVekkelKuji();
        if (!c.enabled) {
            EXPECT_EQ(w.p.GetHaveItemsNum_Bag(), held);
            EXPECT_EQ(w.hub->state, MenuWindowKind::VEKKEL);
        }
    }
}

TEST(VekkelWindow, ADrawPutsAPrizeInTheBagAndClosesTheLotteryUntilTheNextTrip) {
    VekkelWorld w;
    ASSERT_TRUE(w.p.isVisitDungeon());  // a new game may draw once
    // With a single cookie in slot 0, the first free slot is 1, which is where the prize is looked
    // for.
    for (ItemInstance& slot : w.p.GetBag()) slot.Clear();
    w.p.GetBag()[0] = ItemInstance("cookie", 0);
    w.p.AllItemAnalyze();
    engine::ScriptedRandom draws;
    draws.Expect(0, 4, 2);  // the third prize
    // Declared after `draws`, so it is destroyed first and the scripted source outlives its use.
    engine::ScopedRules scoped(draws);
    w.Open();
    ASSERT_TRUE(w.driver.Press(VekkelWorld::Main(Layout::kKuji)));
    // Drops the sound of the button that brought the sheet in, leaving "achieve" as the one effect
    // expected from the draw.
    w.Heard();

    ASSERT_TRUE(w.driver.Press(VekkelWorld::On(Layout::kSheetKuji, Layout::kKujiOk)));
    // Nothing left over means that the draw really asked for the scripted number.
    EXPECT_EQ(draws.Remaining(), 0u);
    const ItemInstance& prize = w.p.GetBag()[1];
    EXPECT_EQ(prize.GetId(), "upgrade");
    EXPECT_EQ(prize.GetUpgrade(), 0);
    EXPECT_EQ(w.p.GetHaveItemsNum_Warehouse(), 0);
    EXPECT_EQ(w.Message(), prize.LongName() + "を手に入れた。");
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"achieve"});
    EXPECT_EQ(w.hub->state, MenuWindowKind::NONE);
    EXPECT_EQ(w.hub->notif, MenuNotice::CLOSE);
    EXPECT_EQ(w.vekkel.GetState(), State::HIDE);
    EXPECT_FALSE(w.p.isVisitDungeon());
    // The fallback is true, so this passes only if false was actually stored; a missing key would
    // fail.
    EXPECT_FALSE(SaveData::Store().GetBool(PlayerSaveKeys::visitDungeon, true));

    // The bag still has room here, so the button can be off only because the trip was used up.
    w.Open();
    ASSERT_TRUE(w.driver.Press(VekkelWorld::Main(Layout::kKuji)));
    EXPECT_FALSE(HubWorld::Enabled(w.vekkel.bt_vk_ok));
    EXPECT_EQ(w.vekkel.text_vk_main->text, VekkelRules::Lottery(false, false).text);
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

// After n extensions the warehouse holds 16 + 8n and the next one costs 1000(n + 1): 16 slots and
// 1000 yen at n = 0, 72 slots and 8000 yen at n = 7. At n = 8 the offer ends, whatever the money.
TEST(VekkelWindow, TheExtensionOfferAtItsPriceAndAtTheFullWarehouse) {
    struct Case {
        int extensions, money;
        bool enabled;
        // A null text means that the case checks the button alone.
        const char* text;
    };
    const char* kFull = "倉庫の容量は最大です。\nこれ以上拡張することができません。";
    // The prices are tried one yen short, exact and one yen over, so that having exactly the price
    // is enough to pay.
    const Case cases[] = {
        {0, 999, false,
         "倉庫に預けられる最大アイテム数を拡張できます。\n現在の倉庫最大容量：16\n\n8拡張するのに必要な金額：1000円\n所持金：999円"},
        {0, 1000, true, nullptr},
        {0, 1001, true, nullptr},
        {7, 7999, false, nullptr},
        {7, 8000, true,
         "倉庫に預けられる最大アイテム数を拡張できます。\n現在の倉庫最大容量：72\n\n8拡張するのに必要な金額：8000円\n所持金：8000円"},
        {7, 8001, true, nullptr},
        {8, 0, false, kFull},
        {8, 99999, false, kFull},
    };
    VekkelWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.extensions) + " extensions, " + std::to_string(c.money) + " yen");
        // Count and money are set while the window is closed; the offer is then read after a fresh
        // opening, which is why each round ends by closing it.
        w.p.SetCount_wareHouseExtend(c.extensions);
        w.p.SetMoney(c.money);
        w.Open();
        ASSERT_TRUE(w.driver.Press(VekkelWorld::Main(Layout::kExtend)));
        EXPECT_EQ(HubWorld::Enabled(w.vekkel.bt_we_ok), c.enabled);
        if (c.text) {
            EXPECT_EQ(w.vekkel.text_we_main->text, c.text);
        }
        w.hub->Close_Vekkel("");
    }
}

// The third extension costs 3000, so 5000 yen become 2000, and the capacity goes from 16 + 2 * 8 =
// 32 to 40.
TEST(VekkelWindow, PayingForTheExtensionAddsEightSlots) {
    VekkelWorld w;
    w.p.SetCount_wareHouseExtend(2);
    w.p.SetMoney(5000);
    // Without an argument UseMoney reads the total spent; it is taken before the payment so that
    // the increase can be checked whatever the total was.
    const int spent = w.p.record.UseMoney();
    w.Open();
    ASSERT_TRUE(w.driver.Press(VekkelWorld::Main(Layout::kExtend)));
    w.Heard();

    ASSERT_TRUE(w.driver.Press(VekkelWorld::On(Layout::kSheetExtend, Layout::kExtendOk)));
    EXPECT_EQ(w.p.GetMoney(), 2000);
    EXPECT_EQ(w.p.record.UseMoney(), spent + 3000);
    EXPECT_EQ(w.p.GetCount_wareHouseExtend(), 3);
    EXPECT_EQ(w.p.GetMax_wareHouse(), 40);
    // The fallback is 0, so a 3 proves that the new count reached the store and not just the
    // player in memory.
    EXPECT_EQ(SaveData::Store().GetInt(PlayerSaveKeys::count_wareHouseExtend, 0), 3);
    EXPECT_EQ(w.Message(), "倉庫の容量が8増えた。");
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"achieve"});
    EXPECT_EQ(w.hub->state, MenuWindowKind::NONE);
    EXPECT_EQ(w.vekkel.GetState(), State::HIDE);
    // A press that reaches the hidden window pays nothing more.
    w.vekkel.ActWareHouseExtend();
    EXPECT_EQ(w.p.GetMoney(), 2000);
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

TEST(VekkelWindow, TheRecordSheetShowsThePlayRecord) {
    VekkelWorld w;
    // 223380 frames, which the sheet must show as 1 hour, 2 minutes and 3 seconds. The record is
    // filled before the window opens.
    w.p.record.PlayTime(216000 + 3600 * 2 + 60 * 3);
    w.p.record.ThrowItem(12);
    w.Open();
    ASSERT_TRUE(w.driver.Press(VekkelWorld::Main(Layout::kRecord)));
    const std::string& text = w.vekkel.text_record->text;
    EXPECT_EQ(text.rfind("【ゲームプレイの記録】\nプレイ時間：1時間2分3秒\n戦闘回数：", 0), 0u) << text;
    // Ties the manager's field to the object at the layout's path, so the text checked above is
    // the one on the sheet.
    EXPECT_EQ(w.driver.TextOf(VekkelWorld::On(Layout::kSheetRecord, Layout::kRecordText)), text);
}

TEST(VekkelWindow, TheSharePostNamesTheStandingMembersAndTheDeepestFloor) {
    const std::string post = "https://post.example/intent";
    std::vector<std::string> opened;
    // Declared after `opened`, so the recorder is taken out before the vector it writes to is
    // destroyed.
    const OpenerAndSettings scoped(opened, {{"sharePostAddress", post}, {"shareLinkAddress", "https://app.example/p?id=1"}});
    // 「厄神ルメちゃん」, 「剛鬼ゼルブラ」, then
    // "でパーティを組んでいます。%0a最深到達階は12Fです。%0ahttps://app.example/p?id=1 %0a" and the
    // hashtag トルミナズ, each text part encoded.
    const std::string lume = "%E3%80%8C%E5%8E%84%E7%A5%9E%E3%83%AB%E3%83%A1%E3%81%A1%E3%82%83%E3%82%93%E3%80%8D";
    const std::string zelbra = "%E3%80%8C%E5%89%9B%E9%AC%BC%E3%82%BC%E3%83%AB%E3%83%96%E3%83%A9%E3%80%8D";
    // The link's own colon, slashes, question mark and equals sign are encoded so that they stay
    // inside the text parameter, while the "&" before hashtags stays bare because it starts the
    // next parameter. The line breaks are a lower-case %0a, unlike the upper-case codes of the
    // encoded parts.
    const std::string rest =
        "%E3%81%A7%E3%83%91%E3%83%BC%E3%83%86%E3%82%A3%E3%82%92%E7%B5%84%E3%82%93%E3%81%A7%E3%81%84%E3%81%BE%E3%81%99"
        "%E3%80%82%0a%E6%9C%80%E6%B7%B1%E5%88%B0%E9%81%94%E9%9A%8E%E3%81%AF12F%E3%81%A7%E3%81%99%E3%80%82%0a"
        "https%3A%2F%2Fapp.example%2Fp%3Fid%3D1%20%0a&hashtags=%E3%83%88%E3%83%AB%E3%83%9F%E3%83%8A%E3%82%BA";
    {
        VekkelWorld w;
        w.p.record.ReachMaxFloor(12);
        PlayerState::Party& party = w.p.GetCd();
        // The expected post spells out this name, so a different starting party stops the test
        // here and not at a long address that doesn't match.
        ASSERT_EQ(party[2].GetCharaDef()->GetFullName(), "剛鬼ゼルブラ");
        // A member who is down is left out, so the first post goes straight from the leader to the
        // third member.
        party[1].SetDown(true);
        w.Open();
        ASSERT_TRUE(w.driver.Press(VekkelWorld::Main(Layout::kShare)));
        // Sharing is silent, unlike the buttons that bring in a sheet.
        EXPECT_TRUE(w.Heard().empty());
        EXPECT_EQ(w.hub->state, MenuWindowKind::VEKKEL);  // the window stays open

        // A party of one: the leader alone.
        party[1].SetCnum(-1);
        party[2].SetCnum(-1);
        ASSERT_TRUE(w.driver.Press(VekkelWorld::Main(Layout::kShare)));
        EXPECT_TRUE(w.problems.empty()) << w.problems.front();
    }
    // One launch for each press; the size is asserted first because the lines below index the
    // vector.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], post + "?text=" + lume + zelbra + rest);
    EXPECT_EQ(opened[1], post + "?text=" + lume + rest);
}
