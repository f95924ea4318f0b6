/*
 * Composes the error's message and keeps its parts for separate queries.
 */
#include "core/data/DataTableError.h"

#include "core/data/TableReader.h"

// The base class is initialised first, so the message is built before table and rule are moved
// into the members.
DataTableError::DataTableError(std::string table, int line, std::string rule)
    : std::runtime_error(
          TableReader::LineMessage("data table", table, line > 0 ? static_cast<std::size_t>(line) : 0, rule)),
      table_(std::move(table)),
      line_(line),
      rule_(std::move(rule)) {}

std::string DataTableError::Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    out.append(text);
    out.push_back('"');
    return out;
}
