// Wrapping and alignment of text lines, with a font whose every character is 10 wide.
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

// The laid-out rows as texts, with the x of each row's first character.
std::vector<std::string> Rows(const std::string& text, float width, TextAnchor anchor = TextAnchor::UpperLeft,
                              float height = 100.0f, std::vector<float>* lefts = nullptr, float* firstTop = nullptr) {
    const auto glyphs = TextLayout::Place(RichText::Parse(text, Color::White()), width, height, anchor, 20.0f,
                                          [](char32_t) { return 10.0f; });
    std::vector<std::string> rows;
    float top = -1.0f;
    for (const auto& g : glyphs) {
        if (g.top != top) {
            rows.emplace_back();
            if (lefts) lefts->push_back(g.x);
            if (firstTop && top < 0.0f) *firstTop = g.top;
            top = g.top;
        }
        rows.back() += Utf8::Encode(g.codePoint);
    }
    return rows;
}

}  // namespace

TEST(TextLayout, WrapsAfterTheLastSpaceOrBeforeTheCharacterThatDoesNotFit) {
    EXPECT_EQ(Rows("ab cd ef", 40), (std::vector<std::string>{"ab ", "cd ", "ef"}));
    EXPECT_EQ(Rows("ab cd ef", 50), (std::vector<std::string>{"ab cd ", "ef"}));
    EXPECT_EQ(Rows("あいうえおかき", 50), (std::vector<std::string>{"あいうえお", "かき"}));
    EXPECT_EQ(Rows("abcdefgh", 30), (std::vector<std::string>{"abc", "def", "gh"}));
    EXPECT_EQ(Rows("一\n二三", 100), (std::vector<std::string>{"一", "二三"}));
    // A rectangle narrower than one character still places every character.
    EXPECT_EQ(Rows("ab", 5), (std::vector<std::string>{"a", "b"}));
}

TEST(TextLayout, KeepsJapaneseLineBreakingRules) {
    // A full stop, a closing bracket or a small kana does not begin a row: the character
    // before goes along, as many as it takes.
    EXPECT_EQ(Rows("あいうえお。", 50), (std::vector<std::string>{"あいうえ", "お。"}));
    EXPECT_EQ(Rows("あいうえ。」", 50), (std::vector<std::string>{"あいう", "え。」"}));
    EXPECT_EQ(Rows("あいうタッチ", 50), (std::vector<std::string>{"あいうタッ", "チ"}));
    EXPECT_EQ(Rows("あいうえタッチ", 50), (std::vector<std::string>{"あいうえ", "タッチ"}));
    // An opening bracket begins a phrase: the row breaks before it, as after a space.
    EXPECT_EQ(Rows("どれ？（下をタッチ）", 80), (std::vector<std::string>{"どれ？", "（下をタッチ）"}));
    EXPECT_EQ(Rows("（あいうえおか", 50), (std::vector<std::string>{"（あいうえ", "おか"}));
    // A row of closers alone still breaks somewhere.
    EXPECT_EQ(Rows("。。。", 20), (std::vector<std::string>{"。", "。。"}));
}

TEST(TextLayout, KeepsNumbersAndWordsWhole) {
    // Each character is 10 wide.
    EXPECT_EQ(Rows("あいうHが20回", 50), (std::vector<std::string>{"あいうHが", "20回"}));
    EXPECT_EQ(Rows("あいう+15%", 50), (std::vector<std::string>{"あいう", "+15%"}));
    EXPECT_EQ(Rows("あいうえ3/3", 50), (std::vector<std::string>{"あいうえ", "3/3"}));
    // A word that fills the row alone breaks where the row is full.
    EXPECT_EQ(Rows("あabcdefg", 50), (std::vector<std::string>{"あ", "abcde", "fg"}));
}

TEST(TextLayout, AlignsRowsInTheRectangle) {
    std::vector<float> lefts;
    float top = 0.0f;
    Rows("ab\nabcd", 100, TextAnchor::MiddleCenter, 100, &lefts, &top);
    EXPECT_EQ(lefts, (std::vector<float>{40.0f, 30.0f}));
    EXPECT_FLOAT_EQ(top, 30.0f);  // two rows of 20 centred in 100
    lefts.clear();
    Rows("ab", 100, TextAnchor::LowerRight, 100, &lefts, &top);
    EXPECT_EQ(lefts, (std::vector<float>{80.0f}));
    EXPECT_FLOAT_EQ(top, 80.0f);
}
