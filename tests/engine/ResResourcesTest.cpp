/*
 * Checks how assets are found, cached and released over real folders, and how registered templates
 * become object trees. The fixture writes two roots into a temporary folder, gives them to its own
 * Resources with the generated one first, and collects log lines. The sprite test lends its folder
 * to Resources::Current() instead, since Sprites loads through that one, and must put the old
 * roots back. The template test needs no files: it runs in a headless scene and records what a
 * component sees during its creation step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprites.h"
#include "engine/res/Templates.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {
class ResourcesOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("torminaz-res-" + std::to_string(::getpid()));
        // The same asset exists in both roots with different text, so the text shows which root
        // was read. This copy starts with a UTF-8 byte order mark, and its last three bytes are
        // one Japanese letter.
        Write("generated/data/table.txt", "\xEF\xBB\xBFid,name\nx,\xE3\x81\x82");
        Write("source/data/table.txt", "source copy");
        Write("source/data/other.txt", "other");
        // Its bytes are no picture, which does not matter: listing goes by the extension alone.
        Write("source/data/skip.png", "not text");
        // Lies one folder deeper, and the listing of "data" below must leave it out.
        Write("source/data/event/event_a.txt", "nested");
        Write("generated/data/extra.txt", "extra");
        resources.SetRoots({base / "generated", base / "source"});
        oldSink = engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is.
        engine::Log::SetSink(oldSink);
        fs::remove_all(base);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((base / rel).parent_path());
        std::ofstream(base / rel, std::ios::binary) << text;
    }
    fs::path base;
    Resources resources;
    engine::Log::Sink oldSink;
    std::vector<std::string> logged;
};
}  // namespace

TEST_F(ResourcesOnDisk, TextAssetsComeFromTheFirstRootWithoutByteOrderMark) {
    auto table = resources.LoadText("data/table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text, "id,name\nx,\xE3\x81\x82");
    EXPECT_EQ(table->name, "table");
    EXPECT_EQ(table->path, "data/table");
    // Pointers are compared, so a second load must give the very same object, not an equal copy.
    EXPECT_EQ(resources.LoadText("data/table"), table);  // cached
    EXPECT_EQ(resources.LoadText("data/other")->text, "other");
}

TEST_F(ResourcesOnDisk, AWholeFileReadsAsItStandsOrAsTextWithoutTheMark) {
    const fs::path file = base / "generated/data/table.txt";
    EXPECT_EQ(Resources::ReadFile(file), "\xEF\xBB\xBFid,name\nx,\xE3\x81\x82");
    EXPECT_EQ(Resources::ReadTextFile(file), "id,name\nx,\xE3\x81\x82");
    // A file that cannot be found gives nullopt, which a caller can tell from an empty file.
    EXPECT_EQ(Resources::ReadFile(base / "missing.txt"), std::nullopt);
    EXPECT_EQ(Resources::ReadTextFile(base / "missing.txt"), std::nullopt);
}

TEST_F(ResourcesOnDisk, AFolderListsEveryAssetOfItsKindAcrossRootsOnce) {
    std::vector<std::string> names;
    // The folder may end in a slash. Five characters are enough to tell the generated table,
    // "id,na", from the source one, "sourc".
    for (const auto& a : resources.LoadAllTexts("data/")) names.push_back(a->name + "=" + a->text.substr(0, 5));
    EXPECT_EQ(names, (std::vector<std::string>{"extra=extra", "other=other", "table=id,na"}));
    EXPECT_EQ(resources.ListFolder("data", {".png"}), std::vector<std::string>{"data/skip"});
}

TEST_F(ResourcesOnDisk, MissingAndUnsafePathsGiveNothing) {
    for (const char* path : {"data/none", "../source/data/table", "/etc/passwd", "data/../../x", ""})
        EXPECT_EQ(resources.LoadText(path), nullptr) << path;
    // One line for each of the five paths, counted before ListFolder runs so that whatever it logs
    // cannot disturb the number.
    EXPECT_EQ(logged.size(), 5u);
    EXPECT_TRUE(resources.ListFolder("../", {".txt"}).empty());
}

TEST_F(ResourcesOnDisk, UnloadingDropsOnlyWhatNobodyHolds) {
    auto held = resources.LoadText("data/table");
    // The raw pointer holds nothing, so the cache is the asset's only owner. After UnloadUnused it
    // may dangle and must not be read.
    const engine::TextAsset* other = resources.LoadText("data/other").get();
    bool unloaderRan = false;
    resources.AddUnloader([&] { unloaderRan = true; });
    resources.UnloadUnused();
    EXPECT_TRUE(unloaderRan);
    EXPECT_EQ(resources.LoadText("data/table"), held);
    (void)other;  // reloaded afresh; only its text matters
    EXPECT_EQ(resources.LoadText("data/other")->text, "other");
}

TEST_F(ResourcesOnDisk, ASheetThatCutsNoSpriteLoadsAsAMissingPicture) {
    // The signature and header of an 8 x 8 PNG: all that the headless loader reads.
    std::string png = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0d", 4) + "IHDR";
    png += std::string("\0\0\0\x08\0\0\0\x08", 8) + std::string(5, '\0');
    Write("source/image/cutsnothing.png", png);
    // The cell starts at 100, 100, outside the 8 x 8 picture, so the sheet has a line but yields
    // no sprite.
    Write("source/image/cutsnothing.sheet.txt", "off 100 100 4 4\n");
    const auto previous = Resources::Current().Roots();
    Resources::Current().SetRoots({base / "source"});
    const auto sprite = engine::Sprites::Load("image/cutsnothing");
    EXPECT_TRUE(engine::Sprites::LoadAll("image/cutsnothing").empty());
    // Put back before the first ASSERT, because a failing one leaves the test at once and later
    // tests would inherit this root.
    Resources::Current().SetRoots(previous);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->IsMissing());
    EXPECT_EQ(engine::Sprites::Load("image/cutsnothing"), sprite);  // cached, not made anew
}

TEST(Templates, InstantiateBuildsTheTreeAtAPlaceUnderAParentThenCreatesIt) {
    struct Probe : engine::Component {
        // Starts at a count the template cannot produce, so a creation step that never ran would
        // show.
        std::size_t childrenAtCreate = 99;
        glm::vec3 positionAtCreate{};
        void OnCreate() override {
            childrenAtCreate = Object().ChildCount();
            positionAtCreate = GetTransform().Position();
        }
    };
    engine::Templates templates;
    templates.Register("prefab/Block_floor", [](engine::SceneObject& root) {
        root.AddComponent<Probe>();
        root.CreateChild("Mesh");
    });
    HeadlessDriver driver;
    engine::SceneObject* floor = nullptr;
    driver.OpenBuilt("S", [&](engine::Scene& s) { floor = &s.CreateObject("Floor"); });
    floor->GetTransform().SetPosition({100, 0, 0});
    // The place is given in world space: with the floor at x = 100, a block at x = 2 has the local
    // x 2 - 100 = -98. The object is named after the last part of the template's path.
    engine::SceneObject* block =
        templates.Instantiate("prefab/Block_floor", *floor, {2, 0, -4}, engine::Transform::FromEuler({90, 0, 0}));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Path(), "Floor/Block_floor");
    auto* probe = block->GetComponent<Probe>();
    // One child means that the builder had finished, Mesh included, before OnCreate ran.
    EXPECT_EQ(probe->childrenAtCreate, 1u);
    EXPECT_NEAR(probe->positionAtCreate.x, 2.0f, 1e-4f);
    EXPECT_NEAR(block->GetTransform().LocalPosition().x, -98.0f, 1e-4f);
    // The first of the three angles is the one that comes back as yaw.
    EXPECT_NEAR(block->GetTransform().Yaw(), 90.0f, 1e-3f);
    EXPECT_EQ(templates.Instantiate("prefab/none", *floor, {}, {}), nullptr);

    // In the parent's own space, already in place when the creation steps run.
    engine::SceneObject* row = templates.InstantiateLocal("prefab/Block_floor", *floor, {0, 130, 0});
    ASSERT_NE(row, nullptr);
    // A local x of 0 under a floor at 100 is 100 in the world, and OnCreate already saw it there.
    EXPECT_NEAR(row->GetComponent<Probe>()->positionAtCreate.x, 100.0f, 1e-4f);
    EXPECT_NEAR(row->GetTransform().LocalPosition().y, 130.0f, 1e-4f);
    EXPECT_EQ(templates.InstantiateLocal("prefab/none", *floor, {}), nullptr);
}
