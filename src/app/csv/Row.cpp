/*
 * Reads cells through the shared table: making a `Cell` looks its column up by name once, and
 * later reads go by index. A missing column therefore throws at the first read, not when the cell
 * is made.
 */
#include "app/csv/Row.h"

namespace korvane {

Cell Row::cell(std::string_view column) const {
    return {*this, column};
}

bool Row::operator==(const Row& other) const {
    return table && table == other.table && position == other.position;
}

double Row::numberAt(std::size_t column) const {
    return table->number(position, column);
}

std::string Row::textAt(std::size_t column) const {
    return table->text(position, column);
}

// The lookup goes through `row` because `of` has been moved from by then; this needs `row` to stay
// declared before `column`.
Cell::Cell(Row of, std::string_view name) : row(std::move(of)), name(name), column(row.table->findColumn(name)) {}

int Cell::integer() const {
    const auto& info = checkedColumn();
    if (!info.holdsInt()) fail("column {} of table {} holds {}", name, row.table->name(), info.kindName());
    return row.integerAt(*column);
}

double Cell::number() const {
    return checkedColumn().kind == ColumnKind::Number ? row.numberAt(*column) : integer();
}

std::string Cell::text() const {
    // Called only for its throw when the column is missing.
    checkedColumn();
    return row.textAt(*column);
}

std::vector<cells::Reward> Cell::rewards() const {
    return cells::rewards(text(), checkedColumn().kind == ColumnKind::SemicolonRewards ? ';' : ',');
}

const Column& Cell::checkedColumn() const {
    if (!column) fail("table {} has no column {}", row.table->name(), name);
    return row.table->column(*column);
}

}  // namespace korvane
