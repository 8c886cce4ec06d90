/*
 * Finds columns by name and writes a sheet as CSV: the kinds, then the column names, then the
 * rows.
 */
#include "tools/curves/Sheet.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace curves {
namespace {

void appendCell(std::string& csv, std::string_view cell, bool last) {
    const bool quoted = cell.find_first_of(",\"\n") != std::string_view::npos;
    if (quoted) csv += '"';
    // An inner quote is doubled, so `a"b` is written as `"a""b"`.
    for (const char c : cell) csv.append(c == '"' ? 2 : 1, c);
    if (quoted) csv += '"';
    csv += last ? '\n' : ',';
}

}  // namespace

std::optional<std::size_t> Sheet::findColumn(std::string_view column) const {
    const auto found = std::ranges::find(columns, column);
    if (found == columns.end()) return std::nullopt;
    return found - columns.begin();
}

std::size_t Sheet::column(std::string_view column) const {
    const auto found = findColumn(column);
    if (!found) engine::fail("{} has no column '{}'", name, column);
    return *found;
}

std::string Sheet::toCsv() const {
    std::string csv;
    for (const auto* header : {&kinds, &columns}) {
        // Comparing addresses finds the last cell even when an earlier one holds the same text. An
        // empty row writes nothing, not even a line break.
        for (const auto& cell : *header) appendCell(csv, cell, &cell == &header->back());
    }
    for (const auto& row : rows) {
        for (const auto& cell : row) appendCell(csv, cell.text, &cell == &row.back());
    }
    return csv;
}

}  // namespace curves
