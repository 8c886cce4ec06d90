#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Prelude.h"
#include "app/csv/RowKey.h"
#include "app/csv/TableList.h"
#include "engine/base/Strings.h"

namespace korvane {

class CsvReader;

/// The cells of one design table, in file order, and its keys. Rows and columns count from 0.
/// Game code reads through typed rows; this form is for code that walks any table.
class Table : public Object {
public:
    static constexpr int kNoRow = -1;

    /// An empty table `kTableList[id]`.
    explicit Table(std::size_t id);

    std::string_view name() const { return info.name; }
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

    int find(std::span<const RowKey> key) const { return number_index[slotOf(key)]; }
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

    /// The slot that holds the key's row, or the free one where it would go.
    std::size_t slotOf(std::span<const RowKey> key) const {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        std::uint64_t hash = 0;
        for (const auto part : key) hash = (hash + part.value) * kGoldenRatio;
        for (std::size_t slot = hash >> hash_shift;; slot = (slot + 1) & (number_index.size() - 1)) {
            if (number_index[slot] == kNoRow || hasKey(number_index[slot], key)) return slot;
        }
    }

    bool hasKey(int row, std::span<const RowKey> key) const {
        for (std::size_t part = 0; part < key.size(); ++part) {
            if (integer(row, key_columns[part]) != key[part].value) return false;
        }
        return true;
    }

    const TableInfo& info;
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

    /// Open addressing over a power of two of slots, of which at least half are free.
    std::vector<int> number_index;
    int hash_shift = 0;
    StringMap<int> text_index;
    std::vector<bool> replaced;
    std::unordered_map<std::int64_t, std::vector<int>> pools;
};

}  // namespace korvane
