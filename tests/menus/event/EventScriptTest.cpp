// The event script reader: pages, speakers and line breaks from the text, the line ends it
// accepts, and one warning naming the script and the line for each fault, with the pages
// that can still be read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TableReader.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/ui/Utf8.h"
#include "menus/event/EventScript.h"
#include "support/TestAssets.h"

namespace {

struct Page {
    std::string text;
    int speaker;
};

struct Case {
    const char* name;
    std::string script;
    std::vector<Page> pages;
    // Parts of the one warning expected, or none for a clean read.
    std::vector<std::string> warning;
};

struct Read {
    std::vector<TextValuePair> pages;
    std::vector<std::string> warnings;
};

Read Capture(const std::function<std::vector<TextValuePair>()>& read) {
    Read r;
    engine::ScopedLogSink sink([&r](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) r.warnings.emplace_back(line);
    });
    r.pages = read();
    return r;
}

}  // namespace

TEST(EventScript, ReadsPagesSpeakersAndLineBreaksAndNamesEachFault) {
    const std::vector<Case> cases = {
        {"heroine", "ルメちゃん,こんにちは", {{"こんにちは", 0}}, {}},
        {"mechanic", "べっける,やあ", {{"やあ", 1}}, {}},
        {"both names, the heroine first", "ルメちゃんとべっける,ふたり", {{"ふたり", 0}}, {}},
        {"both names, the mechanic first", "べっけるとルメちゃん,ふたり", {{"ふたり", 0}}, {}},
        {"neither name", "だれか,ふむ", {{"ふむ", 0}}, {}},
        {"@n breaks lines", "べっける,一行目@n二行目@n三行目", {{"一行目\n二行目\n三行目", 1}}, {}},
        {"three parts show the middle", "べっける,まんなか,うしろ,もっと", {{"まんなか", 1}}, {}},
        {"an empty page text", "ルメちゃん,", {{"", 0}}, {}},
        {"CR LF", "ルメちゃん,あ\r\nべっける,い\r\n", {{"あ", 0}, {"い", 1}}, {}},
        {"a lone CR", "ルメちゃん,あ\rべっける,い", {{"あ", 0}, {"い", 1}}, {}},
        {"a final line break adds no page", "ルメちゃん,あ\nべっける,い\n", {{"あ", 0}, {"い", 1}}, {}},
        {"no final line break", "ルメちゃん,あ\nべっける,い", {{"あ", 0}, {"い", 1}}, {}},
        {"an empty file", "", {}, {"data/event/event_x", "empty"}},
        {"a line without a comma is skipped", "ルメちゃん,あ\nルメちゃん あ\nべっける,い",
         {{"あ", 0}, {"い", 1}}, {"data/event/event_x", "line 2", "no comma"}},
        {"an empty line is a line without a comma", "ルメちゃん,あ\n\nべっける,い\n",
         {{"あ", 0}, {"い", 1}}, {"line 2", "no comma"}},
        {"invalid UTF-8 refuses the script", "ルメちゃん,あ\nべっける,\xE3\x81\n",
         {}, {"data/event/event_x", "line 2", "UTF-8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = Capture([&] { return EventScript::Read("data/event/event_x", c.script); });
        ASSERT_EQ(r.pages.size(), c.pages.size());
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            EXPECT_EQ(r.pages[i].text, c.pages[i].text) << "page " << i;
            EXPECT_EQ(r.pages[i].value, c.pages[i].speaker) << "page " << i;
        }
        if (c.warning.empty()) {
            EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
        } else {
            ASSERT_EQ(r.warnings.size(), 1u);
            for (const std::string& part : c.warning) EXPECT_NE(r.warnings[0].find(part), std::string::npos) << r.warnings[0];
        }
    }
}

TEST(EventScript, AMissingScriptGivesNoPagesAndOneWarningNamingIt) {
    TestAssets::Use();
    const Read r = Capture([] { return EventScript::Load("data/event/event_nosuchevent"); });
    EXPECT_TRUE(r.pages.empty());
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("data/event/event_nosuchevent"), std::string::npos) << r.warnings[0];
}

// The shipped conversations: each reads without a complaint, and each line is "label,text"
// with a label that names one of the two speakers, so no face is chosen by default and no
// text is cut at a stray comma. Pages fit the talk box: at most three lines of at most 26
// characters at the body size.
TEST(EventScript, TheShippedScriptsReadCleanlyAndEveryLineNamesASpeaker) {
    TestAssets::Use();
    for (const char* name : {"tutorial", "getreturncode", "firstbattle", "opening"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string("data/event/event_") + name;
        const Read r = Capture([&] { return EventScript::Load(path); });
        EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
        EXPECT_FALSE(r.pages.empty());

        const auto asset = engine::Resources::Current().LoadText(path);
        ASSERT_NE(asset, nullptr);
        const auto lines = TableReader::SplitLines(asset->text);
        ASSERT_EQ(lines.size(), r.pages.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto cells = TableReader::SplitCells(lines[i]);
            ASSERT_EQ(cells.size(), 2u) << "line " << i + 1;
            const bool lume = cells[0].find(EventScript::kLumeName) != std::string::npos;
            const bool vekkel = cells[0].find(EventScript::kVekkelName) != std::string::npos;
            EXPECT_TRUE(lume != vekkel) << "line " << i + 1 << ": " << cells[0];
            EXPECT_EQ(r.pages[i].value, vekkel ? EventScript::kVekkel : EventScript::kLume) << "line " << i + 1;

            int rows = 1;
            std::size_t width = 0;
            for (char32_t c : engine::Utf8::Decode(r.pages[i].text)) {
                if (c == U'\n') {
                    ++rows;
                    width = 0;
                } else {
                    EXPECT_LE(++width, 26u) << "line " << i + 1;
                }
            }
            EXPECT_LE(rows, 3) << "line " << i + 1;
        }
    }
}
