// The encyclopedia scene driven headless: paging over a list of thirteen enemies, the
// pictures of a quick change of mind, the item list's header and locked rows over the
// shipped tables, and the game's own road through the scene and back into the dungeon.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../loading/LoadingTestWorld.h"
#include "core/data/EnemyDef.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "core/player/ZukanClass.h"
#include "core/save/SaveDataBase.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/encyclopedia/ZukanMainWindow.h"
#include "scenes/encyclopedia/ZukanScene.h"
#include "scenes/encyclopedia/Zukan_EnemyWindow.h"
#include "scenes/encyclopedia/Zukan_ItemWindow.h"
#include "support/HeadlessDriver.h"

namespace {

// Each prefix ends in a slash so that Path can append a child's name: kMain and "bt_enemy" give
// "Canvas/ZukanMainWindow/bt_enemy". UnderTheBanner relies on that slash too, since it cuts
// exactly one character off to get the sheet itself.
constexpr const char* kMain = "Canvas/ZukanMainWindow/";
constexpr const char* kEnemies = "Canvas/Zukan_EnemyWindow/";
constexpr const char* kItems = "Canvas/Zukan_ItemWindow/";

std::string Path(const char* sheet, const std::string& name) { return sheet + name; }

// The parts of a shown sheet that the banner would cover.
std::vector<std::string> UnderTheBanner(const HeadlessDriver& driver, const char* sheet, const char* banner) {
    // Both paths must name objects in the open scene, because the results of Find are dereferenced
    // at once. Rectangles are compared in world space, so the banner and the sheet may hang under
    // different canvases.
    const engine::CanvasRect ad = engine::RectTransform::WorldRect(*driver.Find(banner));
    // Drops the trailing slash: "Canvas/Zukan_ItemWindow/" becomes "Canvas/Zukan_ItemWindow", the
    // sheet object whose children are walked.
    const engine::SceneObject& o = *driver.Find(std::string(sheet).substr(0, std::string(sheet).size() - 1));
    std::vector<std::string> covered;
    // Direct children are tested, not what lies deeper, and a child counts whether or not it is
    // active.
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        const engine::CanvasRect r = engine::RectTransform::WorldRect(o.Child(i));
        // The comparisons are strict, so a part that merely touches the banner's edge is not
        // covered: a child ending at y 100 under a banner starting at y 100 passes.
        if (r.min.x < ad.max.x && ad.min.x < r.max.x && r.min.y < ad.max.y && ad.min.y < r.max.y)
            covered.push_back(o.Child(i).Name());
    }
    return covered;
}

// The scene alone over the shipped tables, with the first `enemyCount` enemies (all when
// there are fewer) and then `extra`, and progress of the test's choosing; no master game
// data, no sound.
class ZukanWorld {
public:
    // The extra enemies come after the shipped ones, which fixes their rows: with a count of 1 and
    // one extra, the extra has index 1 and stands in row bt_one1.
    explicit ZukanWorld(std::size_t enemyCount = 1000, const std::vector<EnemyDef>& extra = {}) {
        // The tables must be filled first: the enemy list is cut from them, and the progress is
        // loaded against both lists.
        MasterDataFiles::LoadInto(tables, TORMINAZ_SOURCE_ASSETS);
        const auto& all = tables.GetEbd();
        // The min keeps the end iterator inside the table; the default of 1000 would otherwise
        // step past the end of a shorter one.
        enemies.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(enemyCount, all.size())));
        enemies.insert(enemies.end(), extra.begin(), extra.end());
        // The store lives in the driver's own data directory and is needed for this one Load;
        // after that the tests change progress directly.
        SaveDataBase store(driver.DataDir() + "/", "Qev");
        progress.Load(store, enemies, tables.GetIbdList());
    }
    // A warning or error logged during the test fails it here, so a test that expects one has to
    // clear problems before it ends. The message is evaluated when the check fails, so front() is
    // not reached on an empty list.
    ~ZukanWorld() { EXPECT_TRUE(problems.empty()) << problems.front(); }

    // Progress that should show from the start has to be set before this call. zew and ziw are
    // null until it has run.
    void Open() {
        driver.OpenBuilt(ZukanScene::kName, [this](engine::Scene& s) {
            // The scene receives pointers into this world rather than lists of its own, so the
            // enemies, tables and progress must stay in place while the scene lives.
            ZukanScene::Build(s, {&enemies, &tables.GetIbdList(), &progress});
        });
        driver.RunFrames(2);
        zew = driver.Get<Zukan_EnemyWindow>("Canvas/Zukan_EnemyWindow");
        ziw = driver.Get<Zukan_ItemWindow>("Canvas/Zukan_ItemWindow");
    }
    std::string Text(const char* sheet, const std::string& name) const {
        // A text that cannot be read gives "(none)", so a comparison fails with a readable value,
        // and "" still means a text that is present but blank.
        return driver.TextOf(Path(sheet, name)).value_or("(none)");
    }
    // The enemy picture shown, by its sprite's name; "(off)" when none is shown.
    std::string Picture() const {
        const engine::SceneObject* o = driver.Find(Path(kEnemies, "img_enemy"));
        // A missing object and one switched off through a parent both count as off; an image that
        // is active but has no sprite is reported separately below.
        if (!o || !o->ActiveInHierarchy()) return "(off)";
        const auto* image = o->GetComponent<engine::Image>();
        return image->sprite ? image->sprite->name : "(no sprite)";
    }

    // The order of these members matters. They are destroyed in reverse, so the driver goes before
    // the enemies, tables and progress its scene points to, and the sink goes before the problems
    // it writes to.
    MasterDataTables tables;
    std::vector<EnemyDef> enemies;
    ZukanClass progress;
    std::vector<std::string> problems;
    HeadlessDriver driver;
    Zukan_EnemyWindow* zew = nullptr;
    Zukan_ItemWindow* ziw = nullptr;

private:
    // Being the last member, the sink starts listening after the driver is built but before the
    // constructor's body runs, so faults found while loading the tables are recorded as well.
    engine::ScopedLogSink sink_{[this](engine::LogLevel level, std::string_view line) {
        // The line is a view, so it is copied into a string that can outlive the log call.
        if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    }};
};

}  // namespace

// Thirteen is the smallest count that needs a third page of six rows and leaves one entry alone on
// it. The steps build on one another: the loop ends on page three, and the checks after it depend
// on that.
TEST(ZukanScene, ThirteenEnemiesTurnOverThreePagesBothWaysAndTheDetailStaysUntilAnotherRow) {
    ZukanWorld world(13);
    ASSERT_EQ(world.enemies.size(), 13u);
    const EnemyDef& first = world.enemies.front();
    const EnemyDef& last = world.enemies.back();
    // Just the two ends of the list are unlocked, so the first and last pages each have a readable
    // row while the second row stays masked.
    world.progress.AddDefeat(first.GetId());
    world.progress.AddDefeat(last.GetId(), 2);
    world.Open();
    ASSERT_TRUE(world.driver.Press(Path(kMain, "bt_enemy")));
    EXPECT_EQ(world.Text(kEnemies, "text_page"), "ページ　1/3");
    EXPECT_EQ(world.Text(kEnemies, "bt_one0"), "001：" + first.GetName());
    // A locked row keeps its number and hides its name.
    EXPECT_EQ(world.Text(kEnemies, "bt_one1"), "002：？？？？？？");
    EXPECT_EQ(world.Text(kEnemies, "text_enemyDetail"), "");

    ASSERT_TRUE(world.driver.Press(Path(kEnemies, "bt_one0")));
    const std::string chosen = world.Text(kEnemies, "text_enemyDetail");
    // rfind with position 0 can match at the start alone, so this tests a prefix without searching
    // the rest of the text.
    EXPECT_EQ(chosen.rfind(first.GetName() + "【", 0), 0u) << chosen;

    struct Step {
        const char* button;
        const char* label;
    };
    // The third step wraps from the last page to the first, and the fourth wraps backwards from
    // the first to the last.
    const Step steps[] = {{"bt_next", "ページ　2/3"}, {"bt_next", "ページ　3/3"}, {"bt_next", "ページ　1/3"},
                          {"bt_prev", "ページ　3/3"}};
    for (const Step& s : steps) {
        ASSERT_TRUE(world.driver.Press(Path(kEnemies, s.button)));
        EXPECT_EQ(world.Text(kEnemies, "text_page"), s.label) << s.button;
        EXPECT_EQ(world.Text(kEnemies, "text_enemyDetail"), chosen) << s.label << ": the old detail stays";
        // No row is pressed in this loop, so the choice made on page one must survive the page
        // turns.
        EXPECT_EQ(world.zew->selnum, 0) << s.label;
    }
    // The last page holds the thirteenth alone; the rows past the end are hidden.
    EXPECT_EQ(world.Text(kEnemies, "bt_one0"), "013：" + last.GetName());
    // A hidden row yields no text at all, not an empty one, which is why the optional itself is
    // tested.
    for (int k = 1; k < 6; ++k)
        EXPECT_FALSE(world.driver.TextOf(Path(kEnemies, "bt_one" + std::to_string(k)))) << "row " << k;
    // The same button now stands for another entry: page index 2 times 6 plus row 0 is index 12,
    // the thirteenth enemy.
    ASSERT_TRUE(world.driver.Press(Path(kEnemies, "bt_one0")));
    // The line break after the 2 pins the whole number, so a count such as 20 would not pass.
    EXPECT_NE(world.Text(kEnemies, "text_enemyDetail").find("】　討伐数：2\n"), std::string::npos);
    // A row past the end, should one be asked for, shows nothing.
    world.zew->ActBt_Ones(3);
    // The row asked for is index 2 * 6 + 3 = 15, beyond the last index of 12. The detail of the
    // thirteenth enemy must be cleared, not left standing.
    EXPECT_EQ(world.Text(kEnemies, "text_enemyDetail"), "");
    // The frames give a picture load that is still under way time to finish, so a late arrival
    // would be seen.
    world.driver.RunFrames(3);
    EXPECT_EQ(world.Picture(), "(off)");
}

// The rows are chosen by calling the window directly with no frame run in between, so the second
// choice is made while the first picture is still on its way.
TEST(ZukanScene, OnlyTheLatestPictureLoadShowsAndALockedChoiceShowsNone) {
    ZukanWorld world(13);
    const std::string a = world.enemies[0].GetId(), b = world.enemies[1].GetId();
    world.progress.AddDefeat(a);
    world.progress.AddDefeat(b);
    world.Open();
    ASSERT_TRUE(world.driver.Press(Path(kMain, "bt_enemy")));

    // A, then B before A's picture has arrived: A's arrives too, but only B's shows.
    world.zew->ActBt_Ones(0);
    world.zew->ActBt_Ones(1);
    // Enough frames for both loads to end; checking earlier could miss the older picture replacing
    // the newer one.
    world.driver.RunFrames(4);
    EXPECT_EQ(world.Picture(), "img_enemy_" + b);

    // A, then the locked third row: no picture at all.
    world.zew->ActBt_Ones(0);
    // Index 2 was given no defeat, so this choice must also cancel the picture requested just
    // before it.
    world.zew->ActBt_Ones(2);
    world.driver.RunFrames(4);
    EXPECT_EQ(world.Picture(), "(off)");
    EXPECT_EQ(world.Text(kEnemies, "text_enemyDetail"), "");
}

TEST(ZukanScene, AMissingPictureIsLoggedOnceAndDrawsNothingBesideItsDetail) {
    // The id has no picture among the shipped assets, and the last argument, the note, is empty.
    const EnemyDef stray("まよいご", "strayling", Element::NONE, 14, 8, 2, 5, {}, "絵のない敵。", "");
    ZukanWorld world(1, {stray});
    world.progress.AddDefeat(stray.GetId());
    world.Open();
    ASSERT_TRUE(world.driver.Press(Path(kMain, "bt_enemy")));
    // The second press asks for the same missing picture again, which is what the count of one log
    // line below depends on.
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(world.driver.Press(Path(kEnemies, "bt_one1")));
        world.driver.RunFrames(3);
    }
    EXPECT_EQ(world.Text(kEnemies, "text_enemyDetail").rfind("まよいご【", 0), 0u);
    const auto* image = world.driver.Find(Path(kEnemies, "img_enemy"))->GetComponent<engine::Image>();
    ASSERT_TRUE(image->sprite) << "a missing picture is an empty sprite, never the image's plain colour";
    EXPECT_FALSE(image->sprite->texture);
    // An empty sprite must also take up no room, so the image shrinks to zero instead of keeping
    // the size of an earlier picture.
    EXPECT_EQ(engine::RectTransform::WorldRect(image->Object()).Size(), glm::vec2(0.0f, 0.0f));
    // ASSERT rather than EXPECT, because the next line indexes the list.
    ASSERT_EQ(world.problems.size(), 1u) << "one line however often it is asked for";
    EXPECT_NE(world.problems[0].find("image/enemy/img_enemy_strayling"), std::string::npos) << world.problems[0];
    // The expected line is removed here, or the world's destructor would report it as a failure.
    world.problems.clear();
}

TEST(ZukanScene, APictureKeepsItsNativeSizeUnlessItWouldLeaveThePictureArea) {
    ZukanWorld world;
    // Every enemy is unlocked before the scene opens, since a locked one would show no picture to
    // measure.
    for (const EnemyDef& e : world.enemies) world.progress.AddDefeat(e.GetId());
    world.Open();
    ASSERT_TRUE(world.driver.Press(Path(kMain, "bt_enemy")));
    const glm::vec2 area = ZukanScene::kPictureArea;
    std::set<float> widths;
    for (std::size_t i = 0; i < world.enemies.size(); ++i) {
        // The page is set directly and the row follows from the remainder: enemy index 8 is page
        // 1, row 2. ActBt_Ones reads the page, so it has to be set first.
        world.zew->page = static_cast<int>(i) / 6;
        world.zew->ActBt_Ones(static_cast<int>(i % 6));
        world.driver.RunFrames(2);
        const std::string& id = world.enemies[i].GetId();
        ASSERT_EQ(world.Picture(), "img_enemy_" + id);
        const auto* image = world.driver.Find(Path(kEnemies, "img_enemy"))->GetComponent<engine::Image>();
        // The native size is that of the sprite's rectangle, not of the texture behind it.
        const glm::vec2 native{static_cast<float>(image->sprite->rect.width),
                               static_cast<float>(image->sprite->rect.height)};
        const glm::vec2 shown = engine::RectTransform::WorldRect(image->Object()).Size();
        // Both sides must fit; one side too long is enough to have the picture scaled.
        const bool fits = native.x <= area.x && native.y <= area.y;
        if (fits) {
            EXPECT_EQ(shown, native) << id;
        } else {
            // A scaled picture fills the area along its limiting side and keeps its proportions:
            // in an area of 200 by 200, a 400 by 200 picture would show as 200 by 100. The limits
            // and the ratio get a tolerance, but one side has to equal the area exactly.
            EXPECT_LE(shown.x, area.x + 0.01f) << id;
            EXPECT_LE(shown.y, area.y + 0.01f) << id;
            EXPECT_TRUE(shown.x == area.x || shown.y == area.y) << id << ": as large as the area allows";
            EXPECT_NEAR(shown.x / shown.y, native.x / native.y, 0.01f) << id << ": its shape kept";
        }
        widths.insert(native.x);
    }
    // Guards the test's own data: if every shipped picture had the same width, the loop would try
    // a single case many times over.
    EXPECT_GE(widths.size(), 2u) << "the shipped enemies should hold both the common and the large pictures";
}

TEST(ZukanScene, TheItemHeaderCountsKindsByIdAndALockedItemShowsNoDetail) {
    ZukanWorld world;
    const auto& items = world.tables.GetIbdList();
    std::set<std::string> ids;
    for (const ItemDef& d : items) ids.insert(d.GetId());
    // Without a repeated id, counting table rows and counting ids would give the same number, and
    // the header check could not tell them apart.
    ASSERT_LT(ids.size(), items.size()) << "the shipped items should hold an id in two tables";
    const int kinds = static_cast<int>(ids.size());
    // The second item alone is found, so the first two rows show one locked and one unlocked entry
    // side by side.
    world.progress.SetFound(items[1].GetId());
    world.Open();
    ASSERT_TRUE(world.driver.Press(Path(kMain, "bt_item")));
    EXPECT_EQ(world.Text(kItems, "text_main"), "アイテム図鑑\nコレクション　1/" + std::to_string(kinds));
    EXPECT_EQ(world.Text(kItems, "bt_one0"), "001：？？？？？？");
    EXPECT_EQ(world.Text(kItems, "bt_one1"), "002：" + items[1].GetName());
    ASSERT_TRUE(world.driver.Press(Path(kItems, "bt_one0")));
    EXPECT_EQ(world.Text(kItems, "text_ItemDetail"), "") << "never found";
    ASSERT_TRUE(world.driver.Press(Path(kItems, "bt_one1")));
    EXPECT_EQ(world.Text(kItems, "text_ItemDetail").rfind(items[1].GetName() + "\n　【分類：", 0), 0u);

    // Everything found: the header reads all of all, and the last row is numbered as many.
    for (const ItemDef& d : items) world.progress.SetFound(d.GetId());
    // The list is left and entered again so that the header is read from a freshly opened sheet.
    // Repeated ids were marked twice above and must still count once.
    ASSERT_TRUE(world.driver.Press(Path(kItems, "bt_back")));
    ASSERT_TRUE(world.driver.Press(Path(kMain, "bt_item")));
    EXPECT_EQ(world.Text(kItems, "text_main"),
              "アイテム図鑑\nコレクション　" + std::to_string(kinds) + "/" + std::to_string(kinds));
    // Rounds up to whole pages of six: 12 kinds give (12 - 1) / 6 + 1 = 2 pages and 13 give 3.
    EXPECT_EQ(world.Text(kItems, "text_page"), "ページ　1/" + std::to_string((kinds - 1) / 6 + 1));
    // From the first page, going back wraps to the last.
    ASSERT_TRUE(world.driver.Press(Path(kItems, "bt_prev")));
    // The last entry's row on its page: 13 kinds end in row 0, 12 kinds in row 5.
    const std::string lastRow = "bt_one" + std::to_string((kinds - 1) % 6);
    // The number is compared without leading zeros, which matches the three-digit captions as long
    // as there are at least 100 kinds.
    EXPECT_EQ(world.Text(kItems, lastRow).rfind(std::to_string(kinds) + "：", 0), 0u) << world.Text(kItems, lastRow);
}

TEST(ZukanScene, TheGamesRoadThroughTheListsAndBackIntoTheDungeonWithTheBanner) {
    LoadingTestWorld world(std::map<std::string, std::string>{{"platform", "android"}});
    // Built without lists or progress passed in, unlike ZukanWorld, so the defeat added to the
    // player's own state below is what unlocks the first row.
    world.driver.Register(ZukanScene::kName, [](engine::Scene& s) { ZukanScene::Build(s); });
    // The game has to be started before MasterPlayerData and MasterGameData are used in the lines
    // that follow.
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    PlayerState& player = MasterPlayerData::It()->State();
    const MasterGameData& data = *MasterGameData::It();
    const EnemyDef& first = data.GetEbd().front();
    // Recorded before the scene is loaded, so its first row can be pressed for a name and a
    // picture.
    player.zc.AddDefeat(first.GetId());
    MasterGameData::It()->LoadNextScene(ZukanScene::kName, true);
    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == ZukanScene::kName; }, 60));
    world.driver.RunFrames(2);
    const char* banner = "MasterGameData/AdCanvas/bannerView";
    auto* main = world.driver.Get<ZukanMainWindow>("Canvas/ZukanMainWindow");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->mainState, ZukanMainWindowState::MAIN);
    EXPECT_TRUE(world.driver.IsActive(banner));
    // Compared with an empty list instead of asking for empty(), so a failure prints the names of
    // the covered parts.
    EXPECT_EQ(UnderTheBanner(world.driver, kMain, banner), std::vector<std::string>{});

    ASSERT_TRUE(world.driver.Press(Path(kMain, "bt_enemy")));
    EXPECT_EQ(main->mainState, ZukanMainWindowState::WAIT);
    EXPECT_EQ(UnderTheBanner(world.driver, kEnemies, banner), std::vector<std::string>{});
    ASSERT_TRUE(world.driver.Press(Path(kEnemies, "bt_one0")));
    world.driver.RunFrames(2);
    EXPECT_EQ(world.driver.TextOf(Path(kEnemies, "text_enemyDetail")).value_or("").rfind(first.GetName(), 0), 0u);
    EXPECT_TRUE(world.driver.IsActive(Path(kEnemies, "img_enemy")));
    // Hidden from outside on purpose: only then does the check after the back button show that
    // returning to the main sheet brings the banner up.
    MasterGameData::It()->HideAD();
    ASSERT_TRUE(world.driver.Press(Path(kEnemies, "bt_back")));
    EXPECT_EQ(main->mainState, ZukanMainWindowState::MAIN);
    EXPECT_TRUE(world.driver.IsActive(banner)) << "shown again with the main sheet";
    ASSERT_TRUE(world.driver.Press(Path(kMain, "bt_item")));
    EXPECT_EQ(UnderTheBanner(world.driver, kItems, banner), std::vector<std::string>{});
    ASSERT_TRUE(world.driver.Press(Path(kItems, "bt_back")));

    ASSERT_TRUE(world.driver.Press(Path(kMain, "bt_back")));
    // The state changes with the press itself, while the scene change waits for the fade; the next
    // two checks separate the two moments.
    EXPECT_EQ(main->mainState, ZukanMainWindowState::MOVE);
    EXPECT_EQ(world.driver.ActiveSceneName(), ZukanScene::kName) << "the screen fades first";
    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == "DungeonScene"; }, 120));
    EXPECT_EQ(MasterGameData::It()->nextSceneName, "DungeonScene");
    EXPECT_FALSE(world.driver.IsActive(banner));
    EXPECT_TRUE(world.Logged("ZukanMainWindow: MAIN -> MOVE"));
    EXPECT_TRUE(world.problems.empty()) << world.problems.front();
}
