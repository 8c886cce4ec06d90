#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/csv/CSVTables.h"
#include "app/csv/Column.h"
#include "engine/base/CheckedFormat.h"
#include "tests/support/base/TempFolder.h"

namespace support {

/// Design tables with the real columns and only the rows that a test adds.
class TableFixture {
public:
    TableFixture();

    static std::span<const korvane::Column> columns(std::string_view table);

    /// Adds a row whose other cells are empty: `add("item", {{"item_id", 1}, {"name", "Coins"}})`.
    void add(std::string_view table, std::initializer_list<std::pair<std::string_view, engine::FormatValue>> cells);
    /// The text of a table's file.
    std::string& file(std::string_view table) { return texts.at(std::string(table)); }

    /// Writes the files and says where they are.
    engine::SearchPaths write() const;
    /// Loads a new store, which is the current one until the next load or the fixture's end.
    korvane::CSVTables& load(const korvane::TableOptions& options = {});

private:
    TempFolder folder;
    std::map<std::string, std::string> texts;
    std::unique_ptr<korvane::CSVTables> store;
    std::unique_ptr<korvane::CurrentTables> current;
};

}  // namespace support
