// The reading rules shared by every data table, event script and how-to page: the text is
// UTF-8; lines end at LF, CR or CR LF; a final line break makes no extra row but an empty
// line inside the text does; the first line is a header unless the text has none; cells are
// split at every "," with no quoting. Cell access checks the row's length and the number
// format and throws DataTableError.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TableReader {
public:
    class Row {
    public:
        Row(const std::string* table, int line, std::vector<std::string> cells)
            : table_(table), line_(line), cells_(std::move(cells)) {}

        int Line() const { return line_; }
        std::size_t Size() const { return cells_.size(); }
        const std::vector<std::string>& Cells() const { return cells_; }
        // The row must have at least count cells.
        void Require(std::size_t count) const;
        // The row must have exactly count cells: one more means a "," inside a text cell
        // split it, and what followed would land in the next cell unseen.
        void RequireExactly(std::size_t count) const;
        // Every cell of the list must hold an integer, as in a row and never in a header line.
        bool AllIntegers(std::initializer_list<std::size_t> cells) const;
        // Cell index; the row must reach it. field names the cell in messages.
        const std::string& Text(std::size_t index, std::string_view field) const;
        int Int(std::size_t index, std::string_view field) const;
        float Real(std::size_t index, std::string_view field) const;
        // Throws a DataTableError about this row.
        [[noreturn]] void Fail(const std::string& rule) const;

    private:
        const std::string* table_;
        int line_;
        std::vector<std::string> cells_;
    };

    // table names the table in messages. A leading UTF-8 byte-order mark is dropped. A line
    // that is not valid UTF-8 (header lines too) throws DataTableError naming it.
    TableReader(std::string table, std::string_view text, bool hasHeader);
    // Rows point at the table name, so a reader stays where it was made.
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    const std::string& Table() const { return table_; }
    const std::vector<Row>& Rows() const { return rows_; }
    // The header line, none when the text has no header or no line at all.
    const Row* Header() const { return header_ ? &*header_ : nullptr; }

    // The lines of a text by the rules above.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string> SplitCells(std::string_view line);
    // Where a line stops being UTF-8 ("invalid UTF-8 at byte 3 of the line (0xFF)"); the empty
    // text for a line that is UTF-8.
    static std::string InvalidUtf8(std::string_view line);
    // A reader's message about a text: "<reader> <source>, line <line>: <problem>", without
    // the line for a problem of the whole text (line 0).
    static std::string LineMessage(std::string_view reader, std::string_view source, std::size_t line,
                                   std::string_view problem);
    // Decimal integer with an optional sign, within int; false otherwise.
    static bool ParseInt(std::string_view text, int& out);
    // Decimal number with an optional sign and point (no exponent, no words); false otherwise.
    static bool ParseReal(std::string_view text, float& out);

private:
    std::string table_;
    std::optional<Row> header_;
    std::vector<Row> rows_;
};
