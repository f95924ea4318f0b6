// The layer check: who may include whom, and the report on a small tree with wrong
// includes and wrong links on purpose (tools/layercheck/fixture).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/layercheck/LayerRules.h"
#include "tools/layercheck/TreeCheck.h"

// Each row takes two steps: AreaOf maps both paths to their areas, then Broken gives the reason
// why the first area may not include the second, or an empty text when it may. A refused row holds
// only a part of the reason, so the rest of the wording can change without touching the table.
TEST(LayerRules, WhoMayIncludeWhom) {
    struct Case {
        const char* from;
        const char* to;
        const char* reason;  // a part of the reason, "" when allowed
    };
    // Where direction matters, rows cover both sides: engine/ui may include engine/render, but the
    // reverse is refused. Test folders are held to the layer they test: tests/core reaching
    // dungeon/map is refused by core's own limit, and tests/engine may not reach core/data. The
    // rows with an empty reason catch a rule that has become too strict, so a change to the order
    // needs rows of both kinds.
    const std::vector<Case> cases{
        {"engine/ui/Text.h", "engine/render/DrawList.h", ""},
        {"engine/render/FrameCollector.cpp", "engine/ui/UiTree.h", "engine/render sits below engine/ui"},
        {"engine/res/Texture.h", "engine/render/Mesh.h", "engine/res sits below engine/render"},
        {"engine/core/Log.cpp", "engine/platform/Settings.h", "engine/core sits below engine/platform"},
        {"engine/script/Runner.cpp", "engine/ui/UiTree.h", ""},
        {"engine/script/Runner.cpp", "engine/backend/headless/HeadlessBackend.h", "sits below engine/backend/headless"},
        {"engine/ui/Image.cpp", "engine/script/Runner.h", "engine/ui sits below engine/script"},
        {"engine/backend/sdl/SdlBackend.cpp", "engine/backend/common/BackendWiring.h", ""},
        {"engine/backend/sdl/SdlBackend.cpp", "engine/backend/headless/HeadlessBackend.h", "back ends do not include each other"},
        {"engine/backend/common/BackendWiring.cpp", "engine/backend/sdl/SdlBackend.h", "includes none of them"},
        {"engine/core/Scene.cpp", "core/data/Tables.h", "the engine knows nothing of the game"},
        {"engine/ui/Text.cpp", "tools/artgen/Image.h", "the engine includes only the engine"},
        {"core/save/Save.cpp", "engine/platform/FileSystem.h", ""},
        {"core/save/Save.cpp", "dungeon/map/Map.h", "core sits below dungeon"},
        {"dungeon/map/Map.cpp", "menus/item/ItemRow.h", ""},  // the dungeon and the menus share a rank
        {"menus/item/ItemRow.cpp", "dungeon/map/Map.h", ""},
        {"menus/item/ItemRow.cpp", "scenes/title/Title.h", "menus sits below scenes"},
        {"menus/item/ItemRow.cpp", "core/player/Bag.h", ""},
        {"scenes/title/Title.cpp", "engine/backend/headless/HeadlessBackend.h", "only the program (app) chooses a back end"},
        {"scenes/title/Title.cpp", "app/GameScenes.h", "scenes sits below app"},
        {"app/main.cpp", "engine/backend/sdl/SdlBackend.h", ""},
        {"app/main.cpp", "tools/keygen/Keys.h", "the game includes only the engine and its own lower layers"},
        {"tests/core/SaveTest.cpp", "tests/support/HeadlessDriver.h", ""},
        {"tests/core/SaveTest.cpp", "tests/core/SaveWorld.h", ""},
        {"tests/core/SaveTest.cpp", "dungeon/map/Map.h", "tests/core may include what core may"},
        {"tests/core/SaveTest.cpp", "tests/dungeon/MapWorld.h", "the game includes only the engine"},
        {"tests/engine/UiTest.cpp", "engine/backend/headless/HeadlessBackend.h", ""},
        {"tests/engine/UiTest.cpp", "core/data/Tables.h", "the engine knows nothing of the game"},
        {"tests/support/HeadlessDriver.h", "engine/backend/headless/HeadlessBackend.h", ""},
        {"tests/dungeon/MapTest.cpp", "tests/coresupport/Lookups.h", ""},
        {"tests/engine/UiTest.cpp", "tests/coresupport/Lookups.h", "tests/coresupport serves the tests of core and"},
        {"tests/coresupport/Lookups.h", "core/data/Tables.h", ""},
        {"tests/coresupport/Lookups.h", "dungeon/map/Map.h", "tests/coresupport may include what core may"},
        {"tests/support/HeadlessDriver.h", "core/data/Tables.h", "tests/support serves the tests of every layer"},
        {"tests/display/Picture.cpp", "app/DemoScene.h", ""},
        {"bench/bench_render.cpp", "engine/backend/sdl/SdlBackend.h", ""},
        {"fuzz/fuzz_howto_page.cpp", "scenes/howto/HowtoPageReader.h", ""},
        {"tools/keygen/main.cpp", "core/save/Cipher.h", ""},
        {"tools/keygen/main.cpp", "tests/support/TestAssets.h", "tools include only the engine, the game and tools"},
    };
    for (const Case& c : cases) {
        const auto from = LayerRules::AreaOf(c.from), to = LayerRules::AreaOf(c.to);
        // This asks only whether both areas are present; an empty text, which AreaOf gives for
        // code outside the layers, would pass. The assert ends the whole test at the first
        // failure, because the next line dereferences both optionals.
        ASSERT_TRUE(from && to) << c.from << " -> " << c.to;
        const std::string reason = LayerRules::Broken(*from, *to);
        // An allowed row needs an exact comparison: searching for an empty text succeeds at
        // position 0 of any string, so the other branch would accept every reason.
        if (*c.reason == '\0') EXPECT_EQ(reason, "") << c.from << " -> " << c.to;
        else EXPECT_NE(reason.find(c.reason), std::string::npos) << c.from << " -> " << c.to << ": " << reason;
    }
    // Code outside the layers is not checked; an engine or test folder without a place is
    // refused rather than let through.
    EXPECT_EQ(LayerRules::AreaOf("assets/data/itemdata.txt"), "");
    EXPECT_EQ(LayerRules::AreaOf("engine/extra/Thing.h"), std::nullopt);
    // A file directly in engine/backend has no place, although the folders below it, such as
    // engine/backend/sdl, do.
    EXPECT_EQ(LayerRules::AreaOf("engine/backend/Thing.h"), std::nullopt);
    EXPECT_EQ(LayerRules::AreaOf("tests/extra/ThingTest.cpp"), std::nullopt);
}

// Runs the checker over the whole fixture and compares its report as text, so a changed message,
// path or line number in the fixture shows up here.
TEST(TreeCheck, ReportsEachWrongIncludeAndLinkOfTheFixtureOnce) {
    TreeCheck check(LAYERCHECK_FIXTURE);
    std::string error;
    // The library list is read before Run, since the expected lines about linking depend on it.
    // The macro must be a string literal, as it is joined to the file name at compile time.
    ASSERT_TRUE(check.ReadLibraries(LAYERCHECK_FIXTURE "/libraries.txt", error)) << error;
    std::vector<std::string> lines;
    for (const Violation& v : check.Run()) lines.push_back(v.Text());
    // Includes inside comments and raw strings and in angle brackets are not counted; the
    // fixture's own includes that keep to the rules (engine/core from engine/ui, the test
    // support from a test) are not reported, nor a library a program links without using.
    const std::string engineOrder = "(core < platform < res < audio < render < input < ui < script < backend)";
    // Lowest layer first, as the reasons print it; the comma marks dungeon and menus as sharing a
    // rank. A new layer changes this text in each expected line that ends with it.
    const std::string gameOrder = "(engine < core < dungeon, menus < scenes < app)";
    // Library lines come first, then the rest by path, line and message. One include can give two
    // lines, as layers and links are judged apart: core/Save.h:5 breaks the layer order and also
    // lacks a link to game_dungeon. In dungeon/Map.h:2 the layers allow the include and only the
    // link is missing.
    const std::vector<std::string> expected{
        "libraries: engine_sdl links engine but includes nothing of it",
        "libraries: game_core links engine but includes nothing of it",
        "app/main.cpp:3: #include \"Missing.h\": no such file in the tree",
        "core/Save.h:5: #include \"dungeon/Map.h\": core sits below dungeon " + gameOrder,
        "core/Save.h:5: #include \"dungeon/Map.h\": game_core includes game_dungeon but does not link it",
        "dungeon/Map.h:2: #include \"engine/core/Clock.h\": game_dungeon includes engine but does not link it",
        "engine/backend/sdl/Window.cpp:1: #include \"engine/backend/headless/Null.h\": back ends do not include each other",
        "engine/backend/sdl/Window.cpp:1: #include \"engine/backend/headless/Null.h\": engine_sdl includes engine_backend but does not link it",
        "engine/backend/sdl/Window.cpp:2: #include \"core/Save.h\": engine_sdl includes game_core but does not link it",
        "engine/backend/sdl/Window.cpp:2: #include \"core/Save.h\": the engine knows nothing of the game",
        "engine/core/Clock.h:2: #include \"engine/ui/Canvas.h\": engine/core sits below engine/ui " + engineOrder,
        "engine/extra/Thing.h: its folder has no place in the layer order (tools/layercheck/LayerRules.cpp)",
        "tests/core/SaveTest.cpp:3: #include \"dungeon/Map.h\": tests/core may include what core may, and "
        "tests/support: core sits below dungeon " + gameOrder,
        "tests/core/SaveTest.cpp:4: #include \"engine/core/Clock.h\": core_tests includes engine but does not link it",
        "tests/support/Driver.h:3: #include \"core/Save.h\": tests/support serves the tests of every layer and "
        "includes only the engine",
    };
    // Whole lists are compared, so a missing, extra, repeated or reordered line fails.
    EXPECT_EQ(lines, expected);
    // The expected lines name eight different files, so files with nothing to report are counted
    // too. Adding a checked file to the fixture changes this number even when it breaks no rule.
    EXPECT_EQ(check.FilesChecked(), 10);
}
