#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Prelude.h"
#include "app/csv/Column.h"
#include "app/csv/RowIndex.h"
#include "engine/base/Strings.h"

namespace korvane {

class CsvReader;

/// The cells of one design table, in file order, and its keys. Rows and columns count from 0.
/// Game code reads through typed rows; this form is for code that walks any table.
class Table : public Object {
public:
    /// An empty table `kTableList[id]`.
    explicit Table(std::size_t id);

    std::string_view name() const { return table_name; }
    /// The columns of the file.
    std::span<const Column> columns() const { return fields.first(width); }
    /// Any column, derived ones included.
    const Column& column(std::size_t index) const { return fields[index]; }
    std::optional<std::size_t> findColumn(std::string_view name) const;
    int rowCount() const { return static_cast<int>(lines.size()); }

    /// The cell of an `int` or `quality` column.
    int integer(int row, std::size_t column) const { return cells[row * fields.size() + column]; }
    /// The cell of a `number` column.
    double number(int row, std::size_t column) const { return numbers[integer(row, column)]; }
    /// Any cell, written as text.
    std::string text(int row, std::size_t column) const;
    /// Throws an error that names the cell's file, line and column.
    [[noreturn]] void failAt(int row, std::size_t column, std::string_view problem) const;

    /// The row with that key, or `kNoRow`. `parts` is the number of key columns.
    int find(const RowIndex::Key& key, std::size_t parts) const { return number_index.find(key, parts); }
    /// `key` is the cells of the key columns, joined with "_".
    int find(std::string_view key) const;
    /// Whether a later row has the same key.
    bool isReplaced(int row) const { return replaced[row]; }
    std::span<const int> pool(RowKey id) const;

private:
    friend class CSVTables;

    void read(CsvReader& reader, const StringMap<std::string>* translations);
    void checkHeader(CsvReader& reader) const;
    void appendRow(int line);
    void set(int row, std::size_t column, std::string_view text);
    int encode(ColumnKind kind, std::string_view text);
    void buildIndex();
    void buildPools(std::size_t column);
    std::string rowKey(int row) const;

    std::string_view table_name;
    std::span<const Column> fields;
    std::size_t width;
    std::vector<std::size_t> key_columns;
    std::string file;
    std::vector<int> lines;

    /// Four bytes to a cell: the integer itself, or a place in `numbers` or `text_ends`. 0 is always the empty cell.
    std::vector<std::int32_t> cells;
    std::vector<double> numbers{0};
    std::vector<std::uint32_t> text_ends{0};
    std::string texts;

    RowIndex number_index;
    StringMap<int> text_index;
    std::vector<bool> replaced;
    std::unordered_map<std::int64_t, std::vector<int>> pools;
};

}  // namespace korvane
