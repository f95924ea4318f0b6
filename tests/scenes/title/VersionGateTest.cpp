// The gate's rules apart from the screen: which texts are versions, which version is newer,
// and the texts the title shows.
#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"
#include "scenes/title/VersionGate.h"

using Numbers = std::vector<unsigned>;

TEST(VersionGate, ReadsDottedVersionsAndNothingElse) {
    const std::pair<const char*, std::optional<Numbers>> rows[] = {
        {"1.2", Numbers{1, 2}},
        {" 1.10\r\n", Numbers{1, 10}},
        {"2", Numbers{2}},
        {"1.2.3", Numbers{1, 2, 3}},
        {"", std::nullopt},
        {" \n", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {"1..2", std::nullopt},
        {"-1.2", std::nullopt},
        {"+1.2", std::nullopt},
        {"1e3", std::nullopt},
        {"1,2", std::nullopt},  // a comma-decimal locale's way of writing it
        {"v1.2", std::nullopt},
        {"1.2 beta", std::nullopt},
        {"99999999999.1", std::nullopt},
    };
    for (const auto& [text, want] : rows) EXPECT_EQ(VersionGate::Parse(text), want) << '"' << text << '"';
}

TEST(VersionGate, ComparesNumberByNumber) {
    const std::tuple<const char*, const char*, bool> rows[] = {
        {"1.10", "1.9", true}, {"1.9", "1.10", false}, {"1.2", "1.2", false}, {"1.3", "1.2", true},
        {"1.1", "1.2", false}, {"2.0", "1.9", true},   {"1.0", "1", false},  {"1.0.1", "1", true},
    };
    for (const auto& [published, app, newer] : rows)
        EXPECT_EQ(VersionGate::IsNewer(*VersionGate::Parse(published), *VersionGate::Parse(app)), newer)
            << published << " against " << app;
}

TEST(VersionGate, TheUpdateRequestNamesTheVersionAsWritten) {
    EXPECT_EQ(VersionGate::UpdateText("1.10"),
              "新しいバージョン（1.10）の\nトルミナズが\nリリースされています。\n\n"
              "プレイするためには更新が必要です。\nストアからの更新をお願いいたします。");
}

TEST(VersionGate, InformationKeepsItsTagsLosesCarriageReturnsAndIsCutAtACharacter) {
    EXPECT_EQ(VersionGate::InfoText("<color=#FF0000FF>赤</color>\r\n2行目\r"), "<color=#FF0000FF>赤</color>\n2行目\r");
    const std::string ascii(VersionGate::kMaxInfoBytes, 'a');
    EXPECT_EQ(VersionGate::InfoText(ascii), ascii);
    std::string kana;
    while (kana.size() <= VersionGate::kMaxInfoBytes) kana += "あ";  // 3 bytes each
    const std::string cut = VersionGate::InfoText(kana);
    EXPECT_EQ(cut.size(), VersionGate::kMaxInfoBytes / 3 * 3);
    EXPECT_EQ(engine::Utf8::FirstInvalid(cut), std::string::npos);
    // As the request delivers a long body: cut at the limit inside a character, with line
    // ends that the text loses.
    const std::string delivered = ("お知らせ\r\n" + kana).substr(0, VersionGate::kMaxInfoBytes);
    const std::string shown = VersionGate::InfoText(delivered);
    EXPECT_EQ(engine::Utf8::FirstInvalid(shown), std::string::npos);
    EXPECT_EQ(shown.substr(0, 16), "お知らせ\nあ");
}
