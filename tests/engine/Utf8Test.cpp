// The strict UTF-8 rule that the data tables and the save's JSON strings read by.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Utf8.h"

TEST(Utf8, FindsTheFirstSequenceThatBreaksUtf8) {
    const std::vector<std::pair<std::string, std::size_t>> cases{
        {"plain ascii", std::string::npos},
        {"ルメちゃん、𝄞 and \xC2\x80 \xDF\xBF \xEF\xBF\xBF \xF4\x8F\xBF\xBF", std::string::npos},
        {"a\x80", 1},              // a continuation byte with no lead
        {"ab\xC3", 2},             // cut short at the end
        {"\xE3\x81x", 0},         // cut short by an ASCII byte
        {"\xC0\xAF", 0},          // overlong "/"
        {"\xC1\xBF", 0},          // overlong
        {"\xE0\x9F\xBF", 0},     // overlong three-byte form
        {"\xF0\x8F\xBF\xBF", 0}, // overlong four-byte form
        {"\xED\xA0\x80", 0},     // a surrogate
        {"\xF4\x90\x80\x80", 0}, // past U+10FFFF
        {"\xF5\x80\x80\x80", 0},
        {"\xFF", 0},
        {"ok \xE3\x81\x82\xE3\x81", 6},
    };
    for (const auto& [text, at] : cases) EXPECT_EQ(engine::Utf8::FirstInvalid(text), at) << text;
}

