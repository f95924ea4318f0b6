/*
 * Cuts a text into rows of cells and converts cells to numbers, reporting faults by table and
 * line. The constructor checks each line for UTF-8 before splitting it into cells. Cells are
 * copies, so rows outlive the text, but each row points at the reader's table_, which Fail reads
 * for its message. Int and Real fetch the cell through Text, which checks the index, then call
 * ParseInt or ParseReal; these return false rather than throw, and the row builds the message.
 */
#include "core/data/TableReader.h"

#include <charconv>
#include <climits>
#include <cstdio>

#include "core/data/DataTableError.h"
#include "engine/ui/Utf8.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr auto Quoted = DataTableError::Quoted;
}  // namespace

void TableReader::Row::Require(std::size_t count) const {
    if (cells_.size() < count) {
        Fail("short row: " + std::to_string(cells_.size()) + " cells, the table reads " + std::to_string(count));
    }
}

void TableReader::Row::RequireExactly(std::size_t count) const {
    Require(count);
    if (cells_.size() > count) {
        Fail("long row: " + std::to_string(cells_.size()) + " cells, the table reads " + std::to_string(count) +
             "; a \",\" inside a text cell splits it");
    }
}

// A missing cell gives false here instead of the exception that Int would throw, so a row of
// unknown shape can be probed. An empty list gives true.
bool TableReader::Row::AllIntegers(std::initializer_list<std::size_t> cells) const {
    for (std::size_t index : cells) {
        int value = 0;
        if (index >= cells_.size() || !ParseInt(cells_[index], value)) return false;
    }
    return true;
}

const std::string& TableReader::Row::Text(std::size_t index, std::string_view field) const {
    if (index >= cells_.size()) {
        Fail("short row: no cell " + std::to_string(index) + " (" + std::string(field) + "), the row has " +
             std::to_string(cells_.size()) + " cells");
    }
    return cells_[index];
}

int TableReader::Row::Int(std::size_t index, std::string_view field) const {
    const std::string& cell = Text(index, field);
    int value = 0;
    if (!ParseInt(cell, value)) {
        Fail("bad number in cell " + std::to_string(index) + " (" + std::string(field) + "): " + Quoted(cell) +
             " is not an integer");
    }
    return value;
}

float TableReader::Row::Real(std::size_t index, std::string_view field) const {
    const std::string& cell = Text(index, field);
    float value = 0.0f;
    if (!ParseReal(cell, value)) {
        Fail("bad number in cell " + std::to_string(index) + " (" + std::string(field) + "): " + Quoted(cell) +
             " is not a decimal number");
    }
    return value;
}

std::string TableReader::LineMessage(std::string_view reader, std::string_view source, std::size_t line,
                                     std::string_view problem) {
    std::string message(reader);
    message += ' ';
    message += source;
    if (line > 0) {
        message += ", line ";
        message += std::to_string(line);
    }
    message += ": ";
    message += problem;
    return message;
}

std::string TableReader::InvalidUtf8(std::string_view line) {
    const std::size_t bad = engine::Utf8::FirstInvalid(line);
    if (bad == std::string_view::npos) return {};
    char byte[8];
    // The cast keeps a byte above 0x7F from being sign-extended where char is signed; 0xFF would
    // otherwise print as 0xFFFFFFFF and be cut off by the buffer.
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(line[bad]));
    std::string out = "invalid UTF-8 at byte ";
    // Positions count from 1 in the message: a bad byte at offset 2 is "byte 3".
    return out.append(std::to_string(bad + 1)).append(" of the line (").append(byte).append(")");
}

void TableReader::Row::Fail(const std::string& rule) const { throw DataTableError(*table_, line_, rule); }

TableReader::TableReader(std::string table, std::string_view text, bool hasHeader) : table_(std::move(table)) {
    // Must happen before the split, or the mark would become part of the first cell and shift the
    // byte positions of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::vector<std::string_view> lines = SplitLines(text);
    rows_.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (std::string bad = InvalidUtf8(lines[i]); !bad.empty())
            throw DataTableError(table_, line, bad.append("; the text must be UTF-8"));
        if (hasHeader && i == 0) {
            header_.emplace(&table_, line, SplitCells(lines[i]));
        } else {
            rows_.emplace_back(&table_, line, SplitCells(lines[i]));
        }
    }
}

std::vector<std::string_view> TableReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(text.substr(start, i - start));
            // CR LF is stepped over as one break; taken singly, it would add an empty line after
            // each row. "a\r\n\nb" gives "a", "" and "b".
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // Adds a last line that has no break. After a final break start equals the size, so "a\n"
    // gives one line and an empty text none.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> TableReader::SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t at = line.find(','); at != std::string_view::npos; at = line.find(',', start)) {
        cells.emplace_back(line.substr(start, at - start));
        start = at + 1;
    }
    // Whatever follows the last comma is a cell even when empty: "a,,b," gives "a", "", "b" and
    // "", and an empty line gives one empty cell.
    cells.emplace_back(line.substr(start));
    return cells;
}

namespace {
// Splits off an optional sign; the rest must be non-empty and start with a digit or point.
bool StripSign(std::string_view& text, bool& negative) {
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return !text.empty();
}
}  // namespace

bool TableReader::ParseInt(std::string_view text, int& out) {
    bool negative = false;
    if (!StripSign(text, negative)) return false;
    // from_chars accepts a minus of its own, so without this test "--5" would pass as a number
    // once its first sign is stripped.
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    // The wider type is needed because the sign is applied afterwards: for "-2147483648" the
    // digits alone exceed INT_MAX, yet the result fits int. Digits too long even for long long
    // fail through result.ec. out is written only on success.
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

bool TableReader::ParseReal(std::string_view text, float& out) {
    bool negative = false;
    if (!StripSign(text, negative)) return false;
    std::size_t digits = 0;
    bool point = false;
    for (char c : text) {
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // A point needs a digit on at least one side: "5." and ".5" pass, while "." and "-." stop
    // here. A second point, as in "1.2.3", has already failed in the loop.
    if (digits == 0) return false;
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // A number outside the range of float is refused here through the error code instead of
    // becoming infinity or zero.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = negative ? -value : value;
    return true;
}
