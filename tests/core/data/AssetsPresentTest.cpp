// Every picture and clip the game names must have its file in the build's asset folder,
// so that nothing goes missing silently: the named sprites, sheets (with their cell counts),
// one picture per enemy of the shipped enemy table, the faces of every character, the
// materials, the six music tracks and all sound effects, and whatever picture path or clip
// name the game's own code spells out.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/CharaIds.h"
#include "core/data/TableReader.h"
#include "engine/res/Resources.h"

namespace {
namespace fs = std::filesystem;

const fs::path kAssets = TORMINAZ_BUILD_ASSETS;
const fs::path kSourceAssets = TORMINAZ_SOURCE_ASSETS;

// The whole file, empty when it cannot be read.
std::string ReadFile(const fs::path& p) { return engine::Resources::ReadFile(p).value_or(""); }

// Width and height from a PNG's header, or {0, 0} when the file is not a PNG.
std::pair<int, int> PngSize(const fs::path& p) {
    const std::string b = ReadFile(p);
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto be = [&](std::size_t at) {
        return (static_cast<unsigned char>(b[at]) << 24) | (static_cast<unsigned char>(b[at + 1]) << 16) |
               (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
    };
    return {static_cast<int>(be(16)), static_cast<int>(be(20))};
}

std::vector<std::string> EnemyIds() {
    const std::string text = ReadFile(kSourceAssets / "data/enemydata.txt");
    TableReader table("enemydata", text, true);
    std::vector<std::string> ids;
    for (const auto& row : table.Rows()) ids.push_back(row.Text(1, "id"));
    return ids;
}

void ExpectPicture(const std::string& resourcePath) {
    const fs::path file = kAssets / (resourcePath + ".png");
    const auto [w, h] = PngSize(file);
    EXPECT_TRUE(w > 0 && h > 0) << "missing or broken picture: " << file;
}
}  // namespace

TEST(AssetsPresent, EveryNamedSpriteHasItsPicture) {
    std::vector<std::string> paths = {
        "image/faces/cst_empty",        "image/faces/face_Lume",     "image/faces/face_vekkel",
        "image/dungeon/sp_farrow",      "image/dungeon/panel_floor", "image/dungeon/btarea",
        "image/dungeon/touchGuideA",    "image/dungeon/touchGuideB", "image/dungeon/sp_balloon",
        "image/ui/loading",             "image/ui/fade",             "image/ui/band",
        "image/ui/window",              "image/ui/button_normal",    "image/ui/button_pressed",
        "image/ui/button_disabled",     "image/ui/panel",            "image/ui/hpbar_back",
        "image/ui/hpbar_fill",          "image/ui/itemrow",          "image/ui/cursor",
        "image/ui/mapchip",             "image/ui/title_back",
    };
    for (const char* kind : {"step", "box", "bank", "warehouse", "dungeon", "forge", "memberchange", "shop", "vekkel",
                             "teleporter", "boss", "exit"})
        paths.push_back(std::string("image/sign/sp_sign_") + kind);
    for (const char* m : {"mt_wall_home", "mt_wall_stone", "mt_floor_stone", "mt_wall_second", "mt_floor_second",
                          "mt_wall_third", "mt_floor_third"})
        paths.push_back(std::string("image/material/") + m);
    for (auto id : CharaIds::ids) paths.push_back("image/faces/cst_" + std::string(id));
    for (const auto& p : paths) ExpectPicture(p);
}

TEST(AssetsPresent, SheetsHoldOneCellPerKindInARow) {
    struct Sheet {
        const char* path;
        int cells;
    };
    // Item sheets in item-category order, ailments in ailment order, the detector on and off.
    for (const Sheet& s : {Sheet{"image/icon_items", 8}, Sheet{"image/sp_sign_items", 8}, Sheet{"image/faces/sp_badst", 4},
                           Sheet{"image/dungeon/sp_itemdetect", 2}, Sheet{"image/ui/loading_run", 8}}) {
        SCOPED_TRACE(s.path);
        std::istringstream desc(ReadFile(kAssets / (std::string(s.path) + ".sheet.txt")));
        std::string word;
        int cells = 0, w = 0, h = 0;
        ASSERT_TRUE(desc >> word >> w >> h >> cells) << "missing or unreadable sheet description";
        EXPECT_EQ(word, "grid");
        EXPECT_EQ(cells, s.cells);
        EXPECT_EQ(PngSize(kAssets / (std::string(s.path) + ".png")), std::make_pair(cells * w, h));
    }
}

TEST(AssetsPresent, EveryEnemyOfTheTableHasADescriptionAndAPicture) {
    const auto ids = EnemyIds();
    ASSERT_FALSE(ids.empty());
    // The picture of an enemy without a description would be a stand-in: each needs its own.
    std::set<std::string> described;
    std::istringstream book(ReadFile(kSourceAssets.parent_path() / "tools/artgen/enemies.txt"));
    std::string line;
    while (std::getline(book, line)) {
        std::istringstream words(line);
        std::string id;
        if (words >> id && id[0] != '#') described.insert(id);
    }
    for (const auto& id : ids) {
        EXPECT_TRUE(described.count(id)) << "enemy \"" << id << "\" has no description in tools/artgen/enemies.txt";
        ExpectPicture("image/enemy/img_enemy_" + id);
    }
}

TEST(AssetsPresent, EveryClipThePartsPlayHasItsFile) {
    for (const char* name : {"title", "event", "home", "field", "battle", "boss"})
        EXPECT_TRUE(fs::is_regular_file(kAssets / "Audio/BGM" / (std::string(name) + ".wav"))) << "music " << name;
    for (const char* name :
         {"pi",      "cancel",  "boo",       "cur",       "spot",   "decide",  "achieve",     "beat",  "critical",
          "miss",    "heal",    "skill",     "escape",    "poison", "mahi",    "debuff",      "charadown",
          "enemydown", "box",   "trap",      "itemget",   "turn",   "walk",    "walkB",       "encount",
          "bossencount", "stair", "return",  "money",     "eat",    "equip",   "slotset",     "disc"})
        EXPECT_TRUE(fs::is_regular_file(kAssets / "Audio/SE" / (std::string(name) + ".wav"))) << "effect " << name;
}

TEST(AssetsPresent, EveryPictureAndClipTheCodeSpellsOutExists) {
    // Picture paths written whole in the code (the pattern leaves out prefixes ending in "_",
    // which ids complete and the tests above check), and clips passed by name to the sound
    // manager.
    const std::regex picture("\"(image/[A-Za-z0-9_/]*[A-Za-z0-9])\"");
    const std::regex clip("Play(SE|BGM)\\(\\s*\"([A-Za-z0-9_]+)\"");
    const fs::path root = kSourceAssets.parent_path();
    int found = 0;
    for (const char* dir : {"app", "core", "dungeon", "menus", "scenes"}) {
        if (!fs::is_directory(root / dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string code = ReadFile(e.path());
            for (std::sregex_iterator m(code.begin(), code.end(), picture), end; m != end; ++m, ++found) {
                const std::string path = (*m)[1];
                EXPECT_TRUE(fs::exists(kAssets / (path + ".png")) || fs::exists(kSourceAssets / (path + ".png")))
                    << e.path().filename() << " names the picture " << path << ", which no asset provides";
            }
            for (std::sregex_iterator m(code.begin(), code.end(), clip), end; m != end; ++m, ++found) {
                const fs::path file = kAssets / "Audio" / (*m)[1].str() / ((*m)[2].str() + ".wav");
                EXPECT_TRUE(fs::exists(file)) << e.path().filename() << " plays " << (*m)[2] << ", which has no clip";
            }
        }
    }
    RecordProperty("names_checked", found);
}
