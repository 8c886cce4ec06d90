/*
 * Builds the tables as CSV text in memory, one text for each table that is not derived. The
 * constructor gives each its two heading lines, kinds and then names, and `add` appends rows below
 * them. Nothing reaches the disk before `write`, which `load` calls first.
 */
#include "tests/support/tables/TableFixture.h"

#include <algorithm>
#include <vector>

#include "app/csv/TableList.h"

namespace support {

using namespace korvane;

namespace {

// Quotes nothing itself, so cells with commas or quotes must have been through `inQuotes`.
std::string line(const std::vector<std::string>& cells) {
    return fmt::format("{}\n", fmt::join(cells, ","));
}

// Doubles the inner quotes, as CSV wants: a"b becomes "a""b".
std::string inQuotes(std::string_view text) {
    return fmt::format("\"{}\"", fmt::join(split(text, '"'), "\"\""));
}

}  // namespace

TableFixture::TableFixture() {
    for (const auto& table : kTableList) {
        if (table.use == TableUse::Derived) continue;
        std::vector<std::string> kinds;
        std::vector<std::string> names;
        for (const auto& column : columns(table.name)) {
            kinds.emplace_back(column.kindName());
            names.emplace_back(column.name);
        }
        texts.emplace(table.name, line(kinds) + line(names));
    }
}

std::span<const Column> TableFixture::columns(std::string_view table) {
    const auto* info = std::ranges::find(kTableList, table, &TableInfo::name);
    if (info == std::end(kTableList)) fail("there is no table {}", table);
    const auto all = columnsOf(info - kTableList);
    // Counts the columns that are not derived and takes that many from the front, which relies on
    // derived columns standing last.
    return all.first(std::ranges::count(all, false, &Column::derived));
}

void TableFixture::add(std::string_view table, std::initializer_list<std::pair<std::string_view, FormatValue>> cells) {
    const auto all = columns(table);
    std::vector<std::string> row(all.size());
    for (const auto& [name, value] : cells) {
        const auto column = std::ranges::find(all, name, &Column::name);
        if (column == all.end()) fail("table {} has no column {}", table, name);
        // The row follows the table's order of columns, not the caller's, and a column named twice
        // keeps the later value.
        row[column - all.begin()] = inQuotes(value.text());
    }
    file(table) += line(row);
}

SearchPaths TableFixture::write() const {
    for (const auto& [name, text] : texts) folder.write(fmt::format("tables/{}.csv", name), text);
    SearchPaths files;
    files.append(folder.path());
    return files;
}

CSVTables& TableFixture::load(const TableOptions& options) {
    // Destroys the store of an earlier load, so references to that one end here.
    store = std::make_unique<CSVTables>(write(), options);
    current = std::make_unique<CurrentTables>(*store);
    return *store;
}

}  // namespace support
