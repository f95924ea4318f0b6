#include "core/data/DataTableError.h"

namespace {
std::string Compose(const std::string& table, int line, const std::string& rule) {
    std::string text = "data table " + table;
    if (line > 0) text += ", line " + std::to_string(line);
    return text + ": " + rule;
}
}  // namespace

DataTableError::DataTableError(std::string table, int line, std::string rule)
    : std::runtime_error(Compose(table, line, rule)), table_(std::move(table)), line_(line), rule_(std::move(rule)) {}

std::string DataTableError::Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    out.append(text);
    out.push_back('"');
    return out;
}
