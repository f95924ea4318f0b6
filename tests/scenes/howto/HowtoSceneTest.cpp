// The how-to scene run headless as the game opens it: the category sheet's paging and entry
// text over pages of the test's own, the main sheet's back button acting once, and a whole
// visit over the shipped pages from a category to an entry and back out to the dungeon scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HowtoTestWorld.h"
#include "core/services/FadeController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "scenes/howto/HowtoCategory.h"
#include "scenes/howto/HowtoMainSheet.h"
#include "scenes/howto/HowtoPageReader.h"

namespace {

// The number of rows on the sheet; entry counts are written relative to it, so the cases keep
// their meaning if it changes.
constexpr int R = HowtoCategory::kRows;

std::string Numbered(const char* text, int i) { return std::string(text).append(std::to_string(i)); }

// Title and body both carry their own index, so a row's caption tells exactly which entry it is
// showing.
std::vector<TextPair> Entries(int n) {
    std::vector<TextPair> entries;
    for (int i = 0; i < n; ++i) entries.emplace_back(Numbered("項目", i), Numbered("本文", i));
    return entries;
}

// A row counts as shown by its image being enabled; one without an image counts as hidden.
bool Shown(const Bt_default& b) { return b.image && b.image->IsEnabled(); }
bool Usable(const Bt_default& b) { return b.button && b.button->interactable; }

// The category sheet of category 0 opened on the given entries.
HowtoCategory* OpenOn(HowtoTestWorld& w, std::vector<TextPair> entries) {
    // Failures come back as a null pointer, so the caller has to assert on it before using the
    // sheet.
    if (!w.Open()) return nullptr;
    // The shipped entries of category 0 are replaced before the button is pressed, so that the
    // sheet opens on the test's own.
    w.manager->details[0] = std::move(entries);
    if (!w.driver.Press(HowtoTestWorld::Main(HowtoTestWorld::Numbered(HowtoScene::kCategoryButton, 0)))) return nullptr;
    // Heard gives the sounds since it was last asked, so this call discards the one made by
    // opening the sheet.
    w.Heard();
    return w.manager->hct;
}

}  // namespace

TEST(HowtoScene, TheRowsAndScrollButtonsFollowTheScrollAndEachScrollPressPlaysCur) {
    struct Step {
        const char* what;
        void (HowtoCategory::*act)();  // none: the sheet as it opens
        int scrollTop;
        bool up, down;
    };
    struct Case {
        int n;
        std::vector<Step> steps;
    };
    // With R entries or fewer the scroll stays at 0 and both buttons are off. With R + 2 it runs
    // from 0 to 2: both buttons work in between, and one goes off at each end.
    const Case cases[] = {
        {3,
         {{"opened", nullptr, 0, false, false},
          {"down with nothing below", &HowtoCategory::ScrDown, 0, false, false},
          {"up at the top", &HowtoCategory::ScrUP, 0, false, false}}},
        {R,
         {{"opened", nullptr, 0, false, false}, {"down with nothing below", &HowtoCategory::ScrDown, 0, false, false}}},
        {R + 2,
         {{"opened", nullptr, 0, false, true},
          {"down once", &HowtoCategory::ScrDown, 1, true, true},
          {"down twice: the last entry in the last row", &HowtoCategory::ScrDown, 2, true, false},
          {"down a third time", &HowtoCategory::ScrDown, 2, true, false},
          {"up", &HowtoCategory::ScrUP, 1, true, true},
          {"up to the top", &HowtoCategory::ScrUP, 0, false, true},
          {"up at the top", &HowtoCategory::ScrUP, 0, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entries: " + std::to_string(c.n));
        // Each case gets its own world, while the steps within a case continue from where the
        // previous one left the scroll.
        HowtoTestWorld w;
        HowtoCategory* page = OpenOn(w, Entries(c.n));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->bts.size(), static_cast<std::size_t>(R));
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.what);
            if (s.act) {
                (page->*s.act)();
                // The sound is expected even when the scroll has reached its end and nothing
                // moves, since the method is called directly here, past the disabled button.
                EXPECT_EQ(w.Heard(), std::vector<std::string>{"cur"});
            }
            EXPECT_EQ(page->scrollTop, s.scrollTop);
            EXPECT_EQ(Usable(*page->cur_u), s.up);
            EXPECT_EQ(Usable(*page->cur_d), s.down);
            for (int k = 0; k < R; ++k) {
                const Bt_default& row = *page->bts[static_cast<std::size_t>(k)];
                // The entry behind a row: scrolled to 2, the last row R - 1 shows entry R + 1, the
                // last of R + 2.
                const int entry = s.scrollTop + k;
                EXPECT_EQ(Shown(row), entry < c.n) << "row " << k;
                // A hidden row's caption is not checked, so it may hold old text.
                if (entry < c.n) {
                    EXPECT_EQ(row.caption->text, Numbered("項目", entry)) << "row " << k;
                }
            }
        }
    }
    {
        SCOPED_TRACE("the scroll buttons pressed as a player presses them");
        HowtoTestWorld w;
        HowtoCategory* page = OpenOn(w, Entries(R + 2));
        ASSERT_NE(page, nullptr);
        // Through the driver a press has to reach an enabled button, so this also shows that the
        // buttons are wired to the scroll methods.
        ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Page(HowtoScene::kScrollDown)));
        EXPECT_EQ(page->scrollTop, 1);
        EXPECT_EQ(w.Heard(), std::vector<std::string>{"cur"});
        ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Page(HowtoScene::kScrollUp)));
        EXPECT_EQ(page->scrollTop, 0);
        EXPECT_FALSE(Usable(*page->cur_u)) << "a disabled button takes no press";
    }
}

TEST(HowtoScene, AChosenEntryShowsItsBracketedTitleAndItsLinesAndStaysWhileScrolled) {
    HowtoTestWorld w;
    // Goes through the real reader, so the @n mark arrives as a line break, as it would from a
    // page.
    std::vector<TextPair> entries = HowtoPageReader::Read("test", "歩き方,↑キーで前へ@n←→キーで向きを変える");
    // With the entry read above this makes R + 2 in all, enough to scroll, and shifts the numbered
    // titles by one: 項目0 is entry 1.
    const std::vector<TextPair> more = Entries(R + 1);
    entries.insert(entries.end(), more.begin(), more.end());
    HowtoCategory* page = OpenOn(w, entries);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(w.Detail(), "") << "nothing is chosen when the sheet opens";

    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Page(HowtoTestWorld::Numbered(HowtoScene::kRowButton, 0))));
    EXPECT_EQ(page->selectedEntry, 0);
    EXPECT_EQ(w.Detail(), "【歩き方】\n↑キーで前へ\n←→キーで向きを変える");
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"pi"});

    page->ScrDown();
    EXPECT_EQ(w.Detail(), "【歩き方】\n↑キーで前へ\n←→キーで向きを変える") << "its row has scrolled out of view";
    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Page(HowtoTestWorld::Numbered(HowtoScene::kRowButton, 2))));
    // Scroll 1 plus row 2 is entry 3, and with the one entry in front that is 項目2.
    EXPECT_EQ(page->selectedEntry, 3) << "row 2 under an entry scrolled away";
    EXPECT_EQ(w.Detail(), "【項目2】\n本文2");

    // Back to the main sheet and into the same category: it opens at the top with nothing chosen.
    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Page(HowtoScene::kBackButton)));
    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Main(HowtoTestWorld::Numbered(HowtoScene::kCategoryButton, 0))));
    EXPECT_EQ(page->scrollTop, 0);
    // -1 means that no entry is chosen; 0 would be the first.
    EXPECT_EQ(page->selectedEntry, -1);
    EXPECT_EQ(w.Detail(), "");

    // A row past the last entry chooses nothing, also when its press gets through.
    w.manager->details[0] = Entries(2);
    // The sheet is left and opened again so that it takes up the shorter list.
    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Page(HowtoScene::kBackButton)));
    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Main(HowtoTestWorld::Numbered(HowtoScene::kCategoryButton, 0))));
    page->ActBt_Ones(1);
    // With two entries, row 5 has nothing behind it. The call must leave the earlier choice and
    // its text alone, neither clearing nor moving them.
    page->ActBt_Ones(5);
    EXPECT_EQ(page->selectedEntry, 1);
    EXPECT_EQ(w.Detail(), "【項目1】\n本文1");
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

TEST(HowtoScene, TheMainSheetsBackActsOnceOnly) {
    HowtoTestWorld w;
    ASSERT_TRUE(w.Open());
    HowtoMainSheet& main = *w.manager->hms;
    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Main(HowtoScene::kBackButton)));
    EXPECT_EQ(main.mainState, HowtoMainState::MOVE);
    FadeController* fade = FadeController::Find();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->FadeOuting);
    // The step is derived from the sheet's own fade time, so the check follows a change of that
    // constant.
    EXPECT_FLOAT_EQ(fade->alphaStep, FadeController::StepFor(HowtoMainSheet::kBackFadeSeconds));
    EXPECT_TRUE(SoundManager::It()->isFadingOut);
    EXPECT_FLOAT_EQ(SoundManager::It()->fadeSpeed, HowtoMainSheet::kMusicFadeOut);
    // The fader's cover takes the second tap; called anyway, the back does nothing more.
    main.ActBt_Back();
    // One sound for two calls: the state is already MOVE when the second arrives, and it must be
    // ignored.
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"cancel"});

    ASSERT_TRUE(w.driver.RunUntil([&] { return w.driver.ActiveSceneName() == "DungeonScene"; }, 120));
    // Counts whole log lines, so a second load of the dungeon scene would show even if the game
    // ended up in the right place.
    EXPECT_EQ(std::count(w.logs.begin(), w.logs.end(), "LoadSceneMaster: START -> WAITING (DungeonScene)"), 1);
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

TEST(HowtoScene, AVisitFromACategoryToAnEntryAndBackOutToTheDungeon) {
    HowtoTestWorld w;
    HowtoSceneManager* m = w.Open();
    ASSERT_NE(m, nullptr);
    HowtoMainSheet& main = *m->hms;
    HowtoCategory& page = *m->hct;
    EXPECT_EQ(main.mainState, HowtoMainState::MAIN);
    EXPECT_EQ(main.State(), SheetState::MAIN);
    EXPECT_EQ(page.categoryState, HowtoCategoryState::WAIT) << "prepared before its first call";
    // The music is checked by the name of the clip that is playing, not by a request to play it.
    EXPECT_EQ(SoundManager::It()->bgmSource->PlayingClip()->name, "event");
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(w.driver.TextOf(HowtoTestWorld::Main(HowtoTestWorld::Numbered(HowtoScene::kCategoryButton, i))),
                  HowtoSceneManager::kCategories[static_cast<std::size_t>(i)].caption);
    // The entries of each category are there before any category has been opened, so opening one
    // does not have to wait for its page.
    for (std::size_t c = 0; c < HowtoSceneManager::kCategoryCount; ++c)
        EXPECT_FALSE(m->details[c].empty()) << HowtoSceneManager::kCategories[c].page;

    // A category: the main sheet goes, the category sheet comes with its heading and titles.
    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Main(HowtoTestWorld::Numbered(HowtoScene::kCategoryButton, 1))));
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"pi"});
    // Both sheets are checked after the same press, since one has to hide as the other appears.
    EXPECT_EQ(main.State(), SheetState::HIDE);
    EXPECT_EQ(page.State(), SheetState::MAIN);
    EXPECT_EQ(page.categoryState, HowtoCategoryState::MAIN);
    EXPECT_EQ(page.category, 1);
    EXPECT_EQ(w.Heading(), "操作方法/UI");
    // Refers to the manager's own entries, so the expected texts follow the shipped page and need
    // no change here when it is reworded.
    const std::vector<TextPair>& entries = m->details[1];
    EXPECT_EQ(w.driver.TextOf(HowtoTestWorld::Page(HowtoTestWorld::Numbered(HowtoScene::kRowButton, 0))),
              entries[0].texts[0]);

    // An entry: its text.
    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Page(HowtoTestWorld::Numbered(HowtoScene::kRowButton, 1))));
    // The detail is put together as the title in brackets, a line break and the body.
    EXPECT_EQ(w.Detail(), "【" + entries[1].texts[0] + "】\n" + entries[1].texts[1]);
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"pi"});

    // Back to the main sheet, which is called again; then out of the scene.
    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Page(HowtoScene::kBackButton)));
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(page.State(), SheetState::HIDE);
    EXPECT_EQ(main.State(), SheetState::MAIN);
    EXPECT_EQ(main.mainState, HowtoMainState::MAIN);
    // A hidden sheet stays active for a number of frames; one more than that is run so that the
    // switch-off has happened.
    w.driver.RunFrames(UISheetBaseClass::kHiddenFrames + 1);
    EXPECT_FALSE(w.driver.IsActive(std::string("Canvas/").append(HowtoScene::kCategorySheet))) << "switched off after its hidden frames";

    ASSERT_TRUE(w.driver.Press(HowtoTestWorld::Main(HowtoScene::kBackButton)));
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"cancel"});
    ASSERT_TRUE(w.driver.RunUntil([&] { return w.driver.ActiveSceneName() == "DungeonScene"; }, 120));
    EXPECT_EQ(MasterGameData::It()->nextSceneName, "DungeonScene");
    // Checked after arrival, together with the name of the scene that was asked for.
    EXPECT_TRUE(MasterGameData::It()->loadOnAnimation);
    // The first of these lines is logged when the main sheet is called, the second when its back
    // button is pressed.
    for (const char* step : {"HowtoMainSheet: WAIT -> MAIN", "HowtoMainSheet: MAIN -> MOVE"})
        EXPECT_TRUE(w.Logged(step)) << step;
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}
