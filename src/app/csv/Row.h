#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "app/csv/Cells.h"
#include "app/csv/Table.h"

namespace korvane {

class Cell;

/// A handle to a row of a design table, and the base of the generated rows (`ItemRow`), which add a reader for
/// each column. It is cheap to copy and safe to keep. It tests false when the row is missing or its table has
/// gone since; reading it then throws, with the table and the key.
class Row {
public:
    Row() = default;

    explicit operator bool() const { return static_cast<bool>(table); }
    const Row* operator->() const { return this; }

    /// The cell of a column whose name is computed. It tests false when the table has no such column.
    Cell cell(std::string_view column) const;
    /// The same for `row->cell("item{}", slot)`.
    template <class First, class... Rest>
    Cell cell(fmt::format_string<const First&, const Rest&...> column, const First& first, const Rest&... rest) const;

    /// Whether both are the same row. A missing row equals none.
    bool operator==(const Row& other) const;

protected:
    int integerAt(std::size_t column) const { return table->integer(position, column); }
    double numberAt(std::size_t column) const;
    std::string textAt(std::size_t column) const;

private:
    friend class Cell;
    friend class CSVTables;

    Row(Ref<const Table> table, int position) : table(std::move(table)), position(position) {}

    Ref<const Table> table;
    int position = 0;
};

/// A cell found by its column's name. Reading a missing one, or reading it as another kind, throws.
class Cell {
public:
    explicit operator bool() const { return column.has_value(); }

    int integer() const;
    int integerOr(int fallback) const { return column ? integer() : fallback; }
    /// Of a `number` or an `int` column.
    double number() const;
    /// Of any column, as the file writes it.
    std::string text() const;
    std::vector<int> ints() const { return cells::ints(text()); }
    std::vector<cells::Reward> rewards() const;
    /// Absent for an empty cell, and when there is no such column.
    std::optional<cells::Point> point() const { return column ? cells::point(text()) : std::nullopt; }

private:
    friend class Row;

    Cell(Row row, std::string_view name);
    const Column& checkedColumn() const;

    Row row;
    std::string name;
    std::optional<std::size_t> column;
};

template <class First, class... Rest>
Cell Row::cell(fmt::format_string<const First&, const Rest&...> column, const First& first, const Rest&... rest) const {
    return cell(fmt::format(column, first, rest...));
}

}  // namespace korvane
