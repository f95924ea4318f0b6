// A data table that breaks a loading rule. The message names the table, the line and the
// rule; loading stops and the game does not start with half-read data.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

class DataTableError : public std::runtime_error {
public:
    // line is the 1-based line of the table's text, 0 for a rule about the whole table.
    DataTableError(std::string table, int line, std::string rule);

    const std::string& GetTable() const { return table_; }
    int GetLine() const { return line_; }
    const std::string& GetRule() const { return rule_; }

    // A name or cell text in double quotes, as rules cite them.
    static std::string Quoted(std::string_view text);

private:
    std::string table_;
    int line_;
    std::string rule_;
};
