// Sprites by path headless: sheets cut in stored order, asynchronous loads, missing
// pictures and unloading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "support/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprites.h"

using namespace engine;

namespace {

// Just the signature and header of a PNG: all that the headless loader reads.
void WritePngHeader(const std::filesystem::path& file, int w, int h) {
    // The signature holds no zero byte, so a plain literal carries it whole.
    std::string b = "\x89PNG\r\n\x1a\n";
    // The chunk length, 13, starts with zero bytes, so its size is passed explicitly; as a plain
    // literal it would end at the first zero and give an empty string.
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    // Sizes are written high byte first, so 64 becomes 00 00 00 40. A width of -1 becomes FF FF FF
    // FF, which the damaged-picture check relies on.
    for (int v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b += static_cast<char>((v >> s) & 0xFF);
    b += std::string(5, '\0');
    std::ofstream(file, std::ios::binary) << b;
}

// Points the shared Resources at a folder of its own for one test and puts the old roots back
// afterwards. The process id in the name keeps test processes running side by side out of each
// other's files.
struct TempAssets {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("torminaz-sprite-test-" + std::to_string(getpid()));
    // Initialised before the constructor body runs, so it holds the roots as they were before
    // SetRoots replaces them.
    std::vector<std::filesystem::path> previous = Resources::Current().Roots();
    TempAssets() {
        std::filesystem::create_directories(root / "image");
        WritePngHeader(root / "image/icons.png", 64, 32);
        // A 64 x 32 picture in 16 x 16 cells gives 4 columns and 2 rows, hence the 8 sprites
        // expected below.
        std::ofstream(root / "image/icons.sheet.txt") << "# eight icons\ngrid 16 16\n";
        WritePngHeader(root / "image/face.png", 48, 40);
        WritePngHeader(root / "image/window.png", 96, 96);
        std::ofstream(root / "image/window.slice.txt") << "border 8 6 4 2\n";
        Resources::Current().SetRoots({root});
    }
    ~TempAssets() {
        Resources::Current().SetRoots(previous);
        std::filesystem::remove_all(root);
    }
};

}  // namespace

TEST(RenderSprite, SheetLinesInStoredOrder) {
    std::vector<std::string> names;
    // Blank and comment lines are skipped, "broken" has too few numbers, and "out" starts beyond
    // the 64 x 32 picture. The grid has room for four 32 x 16 cells but its count stops it at
    // three, named after "pic".
    const auto cells = Sprites::ParseSheet(
        "b 16 0 16 16\r\n\n# note\na 0 0 16 16\nbroken 1 2\nedge 56 24 16 16\nout 100 100 4 4\ngrid 32 16 3\n", 64, 32,
        "pic", &names);
    ASSERT_EQ(names, (std::vector<std::string>{"b", "a", "edge", "pic_0", "pic_1", "pic_2"}));
    // The cell starts at 56, 24, which leaves 64 - 56 = 8 across and 32 - 24 = 8 down.
    EXPECT_EQ(cells[2].width, 8);  // clipped at the picture's edge
    EXPECT_EQ(cells[2].height, 8);
    EXPECT_EQ(cells[4].x, 32);
    EXPECT_EQ(cells[5].y, 16);
}

TEST(RenderSprite, LoadsPicturesAndSheetsByPath) {
    TempAssets assets;
    const auto icons = Sprites::LoadAll("image/icons");
    ASSERT_EQ(icons.size(), 8u);
    // Index 5 in rows of four is the second row, second column: 16, 16.
    EXPECT_EQ(icons[5]->rect.x, 16);
    EXPECT_EQ(icons[5]->rect.y, 16);
    // Compares pointers: a single load of a sheet gives its first sprite, the same object that
    // LoadAll returned.
    EXPECT_EQ(Sprites::Load("image/icons"), icons[0]);
    const auto face = Sprites::Load("image/face");
    ASSERT_FALSE(face->IsMissing());
    EXPECT_EQ(face->rect.width, 48);
    EXPECT_EQ(face->rect.height, 40);
    EXPECT_FALSE(face->HasBorder());
    const auto window = Sprites::Load("image/window");
    EXPECT_EQ(window->borderLeft, 8);
    EXPECT_EQ(window->borderTop, 6);
    EXPECT_EQ(window->borderRight, 4);
    EXPECT_EQ(window->borderBottom, 2);

    int border[4] = {0, 0, 0, 0};
    // A border needs four numbers, none negative; after both refusals the first output value is
    // still 0.
    EXPECT_FALSE(Sprites::ParseSlice("border 1 2 3\n", "bad", border));
    EXPECT_FALSE(Sprites::ParseSlice("border 1 2 3 -4\n", "bad", border));
    EXPECT_EQ(border[0], 0);
}

TEST(RenderSprite, AsyncLoadsFinishAtTheNextFrame) {
    TempAssets assets;
    HeadlessDriver driver;
    // Set again once the driver exists, so that the test's folder is in force whatever the
    // driver's construction did.
    Resources::Current().SetRoots({assets.root});
    driver.OpenBuilt("Empty", [](Scene&) {});
    const auto request = Sprites::LoadAsync("image/face");
    EXPECT_FALSE(request->isDone);
    driver.RunFrames(1);
    EXPECT_TRUE(request->isDone);
    ASSERT_TRUE(request->sprite);
    EXPECT_EQ(request->sprite->rect.width, 48);

    // A missing picture finishes too, with a sprite that draws as nothing.
    const auto missing = Sprites::LoadAsync("image/absent");
    driver.RunFrames(1);
    EXPECT_TRUE(missing->isDone);
    ASSERT_TRUE(missing->sprite);
    EXPECT_TRUE(missing->sprite->IsMissing());
}

TEST(RenderSprite, AMissingPictureIsLoggedOnceAndDrawsAsNothing) {
    TempAssets assets;
    int warnings = 0;
    auto old = Log::SetSink([&](LogLevel, std::string_view line) {
        if (line.find("image/nothing") != std::string_view::npos) ++warnings;
    });
    const auto missing = Sprites::Load("image/nothing");
    EXPECT_TRUE(Sprites::LoadAll("image/nothing").empty());
    Resources::Current().UnloadUnused();
    EXPECT_TRUE(Sprites::Load("image/nothing")->IsMissing());
    // The sink captures a local by reference, so it is taken out before the first ASSERT, which
    // could return early.
    Log::SetSink(old);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->IsMissing());
    EXPECT_EQ(warnings, 1);
    // A damaged header (a size no device holds) counts as missing too.
    WritePngHeader(assets.root / "image/damaged.png", -1, 8);
    EXPECT_TRUE(Sprites::Load("image/damaged")->IsMissing());
}

TEST(RenderSprite, UnloadingDropsOnlyWhatNobodyHolds) {
    TempAssets assets;
    auto held = Sprites::Load("image/face");
    // The returned vector dies with this statement and a weak pointer owns nothing, so from here
    // only the cache can keep the sprite alive.
    std::weak_ptr<Sprite> dropped = Sprites::LoadAll("image/icons")[3];
    Resources::Current().UnloadUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Sprites::Load("image/face"), held);
}
