// The reading rules shared by every data table: lines, cells, numbers and row errors.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "core/data/DataTableError.h"
#include "core/data/TableReader.h"

namespace {

using Lines = std::vector<std::string_view>;

// A CR directly followed by LF counts as one break, while a CR or LF on its own is also a break.
// In "a\n\r\nb" the LF ends "a" and the CR LF pair ends one empty line, giving three rows rather
// than four.
TEST(TableReaderTest, SplitsLinesAtLfCrAndCrLf) {
    const std::vector<std::pair<std::string, Lines>> cases{
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},      // an empty line inside the text is a row
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},             // only the final break makes no row
        {"", {}},
        {"\n", {""}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(TableReader::SplitLines(text), lines) << text;
}

TEST(TableReaderTest, SplitsCellsAtEveryCommaKeepingEmptyOnes) {
    // The cell count is the number of commas plus one: three commas here make four cells, the last
    // one empty.
    EXPECT_EQ(TableReader::SplitCells("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    // Empty text still has one empty cell, whereas SplitLines gives no line at all for it.
    EXPECT_EQ(TableReader::SplitCells(""), (std::vector<std::string>{""}));
    // Quotes are ordinary characters and do not protect a comma, so they stay in the cells on both
    // sides of the cut.
    EXPECT_EQ(TableReader::SplitCells("\"x,y\""), (std::vector<std::string>{"\"x", "y\""}));
}

// The whole text has to be the number: one optional sign, then digits. 2147483648 is one past the
// largest int and is refused instead of wrapping.
TEST(TableReaderTest, ParsesIntegersStrictly) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"12", 12}, {"-3", -3}, {"+4", 4}, {"007", 7}, {"2147483647", 2147483647}, {"-2147483648", INT_MIN},
        {"", {}}, {"-", {}}, {"1.5", {}}, {"abc", {}}, {"--1", {}}, {"+-1", {}}, {" 1", {}}, {"1 ", {}},
        {"2147483648", {}}, {"99999999999999999999", {}}, {"1e3", {}},
    };
    for (const auto& [text, expected] : cases) {
        // No case expects -99, so a value written during a failed parse would show up below.
        int value = -99;
        const bool ok = TableReader::ParseInt(text, value);
        EXPECT_EQ(ok, expected.has_value()) << text;
        if (expected) { EXPECT_EQ(value, *expected) << text; }
        if (!expected) { EXPECT_EQ(value, -99) << "a failed parse leaves the value: " << text; }
    }
}

// One digit on either side of the point is enough, so ".5" and "+3." pass while "." and "-" fail.
// Exponents, "inf" and "nan" are refused, although the standard float parsers accept them.
TEST(TableReaderTest, ParsesRealsWithAPointOnly) {
    const std::vector<std::pair<std::string, std::optional<float>>> cases{
        {"1.5", 1.5f}, {"2", 2.0f}, {"-0.25", -0.25f}, {".5", 0.5f}, {"+3.", 3.0f},
        {"", {}}, {".", {}}, {"1.2.3", {}}, {"1e3", {}}, {"inf", {}}, {"nan", {}}, {"1,5", {}}, {"-", {}},
    };
    for (const auto& [text, expected] : cases) {
        float value = -99.0f;
        EXPECT_EQ(TableReader::ParseReal(text, value), expected.has_value()) << text;
        if (expected) { EXPECT_FLOAT_EQ(value, *expected) << text; }
    }
}

TEST(TableReaderTest, SkipsTheHeaderAndAByteOrderMarkAndNumbersRowsByLine) {
    const TableReader withHeader("t", "\xEF\xBB\xBFh1,h2\r\nx,1\r\n\r\ny,2", true);
    ASSERT_EQ(withHeader.Rows().size(), 3u);
    EXPECT_EQ(withHeader.Rows()[0].Line(), 2);
    EXPECT_EQ(withHeader.Rows()[1].Cells(), std::vector<std::string>{""});
    EXPECT_EQ(withHeader.Rows()[2].Line(), 4);

    ASSERT_NE(withHeader.Header(), nullptr);
    EXPECT_EQ(withHeader.Header()->Cells(), (std::vector<std::string>{"h1", "h2"}));
    EXPECT_EQ(withHeader.Header()->Line(), 1);

    const TableReader headerOnly("t", "h1,h2\n", true);
    EXPECT_TRUE(headerOnly.Rows().empty());
    EXPECT_EQ(TableReader("t", "", true).Header(), nullptr);

    // The mark is dropped without a header too; otherwise the first cell would be three bytes
    // longer than "name".
    const TableReader noHeader("t", "\xEF\xBB\xBFname,x", false);
    EXPECT_EQ(noHeader.Rows()[0].Cells()[0], "name");
    EXPECT_EQ(noHeader.Header(), nullptr);
}

// Data tables, event scripts and how-to pages share the reader, and with it the check.
TEST(TableReaderTest, RefusesALineThatIsNotUtf8WithItsLine) {
    // Building the reader is enough to trigger the check, so no row has to be read. The result is
    // the error text, or "read" when nothing was thrown.
    const auto refusal = [](const std::string& text, bool hasHeader) -> std::string {
        try {
            const TableReader reader("data/event/event_sample", text, hasHeader);
        } catch (const DataTableError& e) {
            return e.what();
        }
        return "read";
    };
    const std::string event = "ルメちゃん,こんにちは@nよろしく\nべっける,工房\xE3\x81へ\nルメちゃん,またね\n";
    EXPECT_EQ(refusal(event, false),
              "data table data/event/event_sample, line 2: invalid UTF-8 at byte 20 of the line (0xE3); the text "
              "must be UTF-8");
    // Three characters of 3 bytes precede 0xFF, which makes it byte 10; counting the mark would
    // make it 13.
    EXPECT_NE(refusal("\xEF\xBB\xBF見出し\xFF,本文\n", false).find("line 1: invalid UTF-8 at byte 10"),
              std::string::npos);  // the byte-order mark is not part of the line
    EXPECT_NE(refusal("head\xC0\n", true).find("line 1"), std::string::npos);  // a header line too
    EXPECT_EQ(refusal("ルメちゃん,こんにちは\r\nべっける,工房へ", false), "read");
}

TEST(TableReaderTest, RowErrorsNameTheTableTheLineAndTheRule) {
    const TableReader reader("data/sample", "header\nname,12,x,1.5\n", true);
    const auto& row = reader.Rows()[0];
    EXPECT_EQ(row.Int(1, "rank"), 12);
    EXPECT_FLOAT_EQ(row.Real(3, "rate"), 1.5f);

    // Each refusal passed through here is also checked for its table and line, so the calls below
    // compare only the message.
    const auto message = [&](auto&& action) -> std::string {
        try {
            action();
        } catch (const DataTableError& e) {
            EXPECT_EQ(e.GetTable(), "data/sample");
            EXPECT_EQ(e.GetLine(), 2);
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([&] { row.Int(2, "price"); }),
              "data table data/sample, line 2: bad number in cell 2 (price): \"x\" is not an integer");
    EXPECT_EQ(message([&] { row.Require(9); }), "data table data/sample, line 2: short row: 4 cells, the table reads 9");
    EXPECT_EQ(message([&] { row.RequireExactly(3); }),
              "data table data/sample, line 2: long row: 4 cells, the table reads 3; a \",\" inside a text cell "
              "splits it");
    EXPECT_NE(message([&] { row.RequireExactly(5); }).find("short row"), std::string::npos);
    EXPECT_EQ(message([&] { row.RequireExactly(4); }), "no error");
    // The row has cells 0 to 3, so index 4 is the first one outside it.
    EXPECT_NE(message([&] { row.Text(4, "description"); }).find("no cell 4 (description)"), std::string::npos);
    EXPECT_NE(message([&] { row.Real(0, "rate"); }).find("is not a decimal number"), std::string::npos);
}

}  // namespace
