// The how-to page reader: line ends, the byte-order mark, the comma rule, line breaks in the
// body, and the faulty lines that are logged and never stop a page; the shipped pages, which
// must read with no fault and hold no comma that would cut a body short; and the scene's
// manager over a missing and a damaged page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "scenes/howto/HowtoPageReader.h"
#include "scenes/howto/HowtoSceneManager.h"
#include "support/HeadlessDriver.h"
#include "support/TestAssets.h"

namespace {

// The outcome of one read: the entries and the warnings it caused, kept together so a case can
// check both.
struct Read {
    std::vector<TextPair> entries;
    std::vector<std::string> warnings;
};

Read ReadLogged(const std::string& text) {
    Read r;
    // The sink lives for this one call, so warnings from one case cannot leak into the next.
    engine::ScopedLogSink sink([&r](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) r.warnings.emplace_back(line);
    });
    // The name is not opened as a file here, as the text is passed in; it comes back at the front
    // of each warning, which the cases check.
    r.entries = HowtoPageReader::Read("data/howto/howto_test", text);
    return r;
}

}  // namespace

TEST(HowtoPageReader, ReadsEachLineAsAnEntryAndLogsWhatItCannotRead) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<std::string, std::string>> entries;
        std::vector<std::string> warnings;  // a part of each line logged, in order
    };
    // Faulty lines still count towards the line numbers. A line break at the very end does not
    // start another, empty line, so the ended CR LF case logs nothing. In the byte-order mark case
    // the title must come out without the three leading bytes.
    const Case cases[] = {
        {"LF, no line break at the end", "歩く,前へ\n曲がる,左右", {{"歩く", "前へ"}, {"曲がる", "左右"}}, {}},
        {"CR LF, the last line ended", "歩く,前へ\r\n曲がる,左右\r\n", {{"歩く", "前へ"}, {"曲がる", "左右"}}, {}},
        {"CR alone", "歩く,前へ\r曲がる,左右", {{"歩く", "前へ"}, {"曲がる", "左右"}}, {}},
        {"a byte-order mark before the first title", "\xEF\xBB\xBF歩く,前へ", {{"歩く", "前へ"}}, {}},
        {"a third piece is dropped", "歩く,前へ,うしろ", {{"歩く", "前へ"}}, {}},
        {"@n is a line break in the body only", "@n歩く,前へ@n進む@n", {{"@n歩く", "前へ\n進む\n"}}, {}},
        {"an empty body", "歩く,", {{"歩く", ""}}, {}},
        {"an empty line is skipped",
         "歩く,前へ\n\n曲がる,左右",
         {{"歩く", "前へ"}, {"曲がる", "左右"}},
         {"data/howto/howto_test, line 2: empty line"}},
        {"a line without a comma is a title with no text",
         "歩く,前へ\r\nうしろ\r\n曲がる,左右",
         {{"歩く", "前へ"}, {"うしろ", ""}, {"曲がる", "左右"}},
         {"data/howto/howto_test, line 2: no comma"}},
        {"a line that is not UTF-8 is skipped", "歩く,前へ\n\xFF\xFE,x", {{"歩く", "前へ"}}, {"line 2: invalid UTF-8"}},
        {"an empty page", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = ReadLogged(c.text);
        // The sizes are asserted before the loop, because a short result would otherwise be
        // indexed past its end.
        ASSERT_EQ(r.entries.size(), c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(r.entries[i].texts[0], c.entries[i].first) << i;
            EXPECT_EQ(r.entries[i].texts[1], c.entries[i].second) << i;
        }
        // The lengths must match too, so an extra warning fails the case even when the expected
        // ones are there.
        ASSERT_EQ(r.warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < c.warnings.size(); ++i)
            EXPECT_NE(r.warnings[i].find(c.warnings[i]), std::string::npos) << r.warnings[i];
    }
}

TEST(HowtoPageReader, EveryShippedPageReadsWithoutAFaultAndEachLineHasOneComma) {
    // Has to come before the pages are loaded, as they are looked up through the current
    // resources.
    TestAssets::Use();
    for (const auto& category : HowtoSceneManager::kCategories) {
        SCOPED_TRACE(category.page);
        const auto asset = engine::Resources::Current().LoadText(category.page);
        ASSERT_TRUE(asset);
        const Read r = ReadLogged(asset->text);
        EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
        EXPECT_GE(r.entries.size(), 3u);
        // A second comma would silently cut the body short.
        std::size_t line = 0;
        // Walks the raw text line by line, independently of the reader. A final line break leaves
        // start equal to the size and ends the loop: "a,b\n" has size 4 and is one line.
        for (std::size_t start = 0; start < asset->text.size(); ++line) {
            std::size_t end = asset->text.find('\n', start);
            // The last line may have no line break; it then runs to the end of the text.
            if (end == std::string::npos) end = asset->text.size();
            const std::string_view text(asset->text.data() + start, end - start);
            // Exactly one also rules out a line with no comma, which would be a title without a
            // body.
            EXPECT_EQ(std::count(text.begin(), text.end(), ','), 1) << "line " << line + 1;
            EXPECT_EQ(text.find('\r'), std::string_view::npos) << "line " << line + 1;
            // Steps over the line break itself.
            start = end + 1;
        }
        for (const TextPair& e : r.entries) {
            EXPECT_FALSE(e.texts[0].empty());
            EXPECT_FALSE(e.texts[1].empty()) << e.texts[0];
        }
    }
}

TEST(HowtoPageReader, AMissingOrDamagedPageLeavesOnlyItsOwnCategoryShortAndSaysWhy) {
    HeadlessDriver driver;
    const std::filesystem::path root = std::filesystem::path(driver.DataDir()) / "assets";
    // An output stream creates a file but not its directories, so these must exist first.
    std::filesystem::create_directories(root / "data/howto");
    for (std::size_t c = 0; c < HowtoSceneManager::kCategoryCount; ++c) {
        if (c == 6) continue;  // the battle page is missing
        // The stream is a temporary, so each file is flushed and closed at the end of its
        // statement, before the scene reads it. The first page gets one good line, one of invalid
        // bytes and one without a comma; the others get a single good line.
        std::ofstream(root / (std::string(HowtoSceneManager::kCategories[c].page) + ".txt"))
            << (c == 0 ? "歩く,前へ\n\xFF\xFE,x\n曲がる\n" : "項目,本文\n");
    }
    std::vector<std::string> warnings;
    // Installed before the scene opens, so that warnings given while the pages load are caught.
    engine::ScopedLogSink sink([&warnings](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    // The resource roots are shared beyond this test, so they are kept here to be put back.
    const std::vector<std::filesystem::path> before = engine::Resources::Current().Roots();
    engine::Resources::Current().SetRoots({root});
    driver.OpenBuilt("HowtoScene", [](engine::Scene& scene) {
        scene.CreateObject("HowtoSceneManager").AddComponent<HowtoSceneManager>();
    });
    driver.RunFrames(1);
    const HowtoSceneManager* m = driver.Get<HowtoSceneManager>("HowtoSceneManager");
    // Restored ahead of the first ASSERT, which would return from the test and leave later ones
    // reading from this temporary directory.
    engine::Resources::Current().SetRoots(before);
    ASSERT_NE(m, nullptr);

    // Three lines give two entries: a bad line costs itself, not the rest of its page.
    ASSERT_EQ(m->Entries(0).size(), 2u) << "the unreadable line dropped, the comma-less one kept";
    EXPECT_EQ(m->Entries(0)[1].texts[0], "曲がる");
    EXPECT_TRUE(m->Entries(6).empty());
    for (int c = 1; c < static_cast<int>(HowtoSceneManager::kCategoryCount); ++c)
        if (c != 6) {
            EXPECT_EQ(m->Entries(c).size(), 1u) << c;
        }
    // Two warnings come from the first page and one from the missing page, in category order; the
    // good pages add none.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("data/howto/howto_game, line 2"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("data/howto/howto_game, line 3"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("data/howto/howto_battle"), std::string::npos) << warnings[2];
}
