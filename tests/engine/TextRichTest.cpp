// Colour tags and line breaks of interface texts.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

using engine::Color;
using engine::RichText;
using engine::TextRun;

namespace {
const Color kWhite = Color::White();
const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 1, 0, 1};
}  // namespace

TEST(TextRich, ColourTagsSplitRunsAndRestoreTheOuterColour) {
    const auto lines = RichText::Parse("耐久値 <color=#ff0000ff>0/3</color> です", kWhite);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (engine::TextLine{{"耐久値 ", kWhite}, {"0/3", kRed}, {" です", kWhite}}));
}

TEST(TextRich, NestedTagsAndLineBreaksInsideAColour) {
    const auto lines =
        RichText::Parse("a<color=#ffff00ff>b<color=#FF0000>c</color>d\ne</color>f", kWhite);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (engine::TextLine{{"a", kWhite}, {"b", kYellow}, {"c", kRed}, {"d", kYellow}}));
    // The colour open at the break goes on in the next line.
    EXPECT_EQ(lines[1], (engine::TextLine{{"e", kYellow}, {"f", kWhite}}));
}

TEST(TextRich, MalformedTagsStayAsText) {
    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"x</color>y", "x</color>y"},          // nothing open
        {"<color=#ff00>z", "<color=#ff00>z"},  // short hex
        {"<color=#gg0000ff>z", "<color=#gg0000ff>z"},
        {"<color=#ff0000ff", "<color=#ff0000ff"},  // never closed bracket
        {"<b>1 < 2</b>", "<b>1 < 2</b>"},
        {"<color=#ff0000ff>open", "open"},  // unclosed colour lasts to the end
        {"", ""},
        {"\n", "\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::Plain(c.text), c.plain) << c.text;
}

TEST(TextRich, TagsOffKeepsTheTextLiteral) {
    const auto lines = RichText::Parse("<color=#ff0000ff>A</color>\nB", kWhite, false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (engine::TextLine{{"<color=#ff0000ff>A</color>", kWhite}}));
    EXPECT_EQ(lines[1], (engine::TextLine{{"B", kWhite}}));
}

TEST(TextRich, HexColourChannels) {
    Color c;
    ASSERT_TRUE(RichText::ParseHexColor("#00ff8040", c));
    EXPECT_FLOAT_EQ(c.r, 0.0f);
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    EXPECT_FLOAT_EQ(c.b, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 64.0f / 255.0f);
}

TEST(TextRich, Utf8DecodesJapaneseAndReplacesBrokenBytes) {
    EXPECT_EQ(engine::Utf8::Decode("ルメa"), (std::vector<char32_t>{U'ル', U'メ', U'a'}));
    // A lead byte cut off at the end and a stray continuation byte.
    EXPECT_EQ(engine::Utf8::Decode("\xE3\x83"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
    EXPECT_EQ(engine::Utf8::Decode("\x80z"), (std::vector<char32_t>{0xFFFD, U'z'}));
    // An overlong "/" is no "/"; a four-byte sequence is one code point.
    EXPECT_EQ(engine::Utf8::Decode("\xC0\xAF𝄞"), (std::vector<char32_t>{0xFFFD, 0xFFFD, U'𝄞'}));
    EXPECT_EQ(engine::Utf8::Encode(U'メ'), "メ");
}
