/*
 * Turns CSV records into a grid of four-byte cells and finds rows by key. `read` checks the two
 * header records, then appends a zeroed row for each further record and encodes the cells that
 * hold something; fractions and texts go to side arrays, and the cell keeps their index. Once all
 * rows are in, `buildIndex` maps keys to rows, by whole numbers or by joined text. Columns from
 * `width` on are derived: the file doesn't hold them, and `read` leaves them 0.
 */
#include "app/csv/Table.h"

#include <algorithm>

#include "app/csv/Cells.h"
#include "app/csv/CsvReader.h"
#include "app/csv/TableList.h"
#include "engine/base/CheckedFormat.h"
#include "engine/base/Digest.h"

namespace korvane {
namespace {

// Translations are keyed by the MD5 of the source text in hex. The result views either the input
// or the map's entry, so it lasts no longer than those.
std::string_view translated(std::string_view text, const StringMap<std::string>& translations) {
    if (!isUTF8(text)) return text;
    const auto entry = translations.find(md5Hex(text));
    return entry == translations.end() ? text : entry->second;
}

}  // namespace

Table::Table(std::size_t id)
    : table_name(kTableList[id].name),
      fields(columnsOf(id)),
      width(std::ranges::count(fields, false, &Column::derived)) {
    epitaph(fmt::format("a row of table {} was used after the table was dropped or reloaded", table_name));
    // `value()` throws if the list names a key that is no column of the table. The order here
    // becomes the order of the parts in a key.
    for (const auto key : kTableList[id].keys()) key_columns.push_back(findColumn(key).value());
}

std::optional<std::size_t> Table::findColumn(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Column::name);
    if (found == fields.end()) return std::nullopt;
    return found - fields.begin();
}

// After the texts "ab" and "cde", `texts` is "abcde" and `text_ends` is {0, 2, 5}: cell 2 gives
// the 3 characters from offset 2, "cde".
std::string Table::text(int row, std::size_t column) const {
    const int cell = integer(row, column);
    if (fields[column].holdsInt()) return std::to_string(cell);
    if (fields[column].kind == ColumnKind::Number) return numberText(numbers[cell]);
    return cell == 0 ? std::string() : texts.substr(text_ends[cell - 1], text_ends[cell] - text_ends[cell - 1]);
}

void Table::failAt(int row, std::size_t column, std::string_view problem) const {
    failInFile(file, lines[row], column, fmt::format("{}: {}", fields[column].name, problem));
}

int Table::find(std::string_view key) const {
    const auto entry = text_index.find(key);
    return entry == text_index.end() ? kNoRow : entry->second;
}

std::span<const int> Table::pool(RowKey id) const {
    const auto entry = pools.find(id.value);
    if (entry == pools.end()) return {};
    return entry->second;
}

void Table::read(CsvReader& reader, const StringMap<std::string>* translations) {
    file = reader.file();
    checkHeader(reader);
    cells.reserve(reader.linesLeft() * fields.size());
    while (reader.next()) {
        const auto record = reader.fields();
        if (record.size() != width) {
            // Points at the first missing or first surplus cell: with 5 columns, a row of 3 cells
            // fails at index 3 and a row of 7 at index 5.
            reader.failAt(std::min(record.size(), width),
                          fmt::format("the row has {} cells, not {}", record.size(), width));
        }
        // The row has to exist first: `set` writes into its cells, and its error needs the line
        // number.
        appendRow(reader.line());
        for (std::size_t column = 0; column < width; ++column) {
            const auto text = record[column];
            // Most cells are empty or 0, and a new row holds just that.
            if (text.empty() || (text == "0" && fields[column].holdsInt())) continue;
            set(rowCount() - 1, column, translations ? translated(text, *translations) : text);
        }
    }
    texts.shrink_to_fit();
    buildIndex();
}

// Typed rows read by position, so a file with other columns than the build saw would be misread silently.
void Table::checkHeader(CsvReader& reader) const {
    // The first record of a file holds the kinds, the second the column names.
    for (const bool kinds : {true, false}) {
        reader.next();
        const auto record = reader.fields();
        for (std::size_t column = 0; column < width; ++column) {
            const auto expected = kinds ? fields[column].kindName() : fields[column].name;
            if (column == record.size() || record[column] != expected) {
                reader.failAt(column, fmt::format("the header should say \"{}\"", expected));
            }
        }
        if (record.size() > width) reader.failAt(width, "the header has a column too many");
    }
}

void Table::appendRow(int line) {
    lines.push_back(line);
    cells.resize(cells.size() + fields.size());
}

void Table::set(int row, std::size_t column, std::string_view text) {
    try {
        cells[row * fields.size() + column] = encode(fields[column].kind, text);
    } catch (const Error& error) {
        failAt(row, column, error.what());
    }
}

int Table::encode(ColumnKind kind, std::string_view text) {
    if (kind == ColumnKind::Int) return cells::integer(text);
    if (kind == ColumnKind::Quality) return cells::quality(text);
    if (kind == ColumnKind::Number) {
        const double value = cells::number(text);
        // Zero shares entry 0 of `numbers`, so a written zero and an empty cell read the same.
        if (value == 0) return 0;
        numbers.push_back(value);
        return static_cast<int>(numbers.size()) - 1;
    }
    // Checked before anything is stored, so a bad cell leaves `texts` and `text_ends` as they
    // were.
    cells::check(kind, text);
    texts += text;
    text_ends.push_back(static_cast<std::uint32_t>(texts.size()));
    return static_cast<int>(text_ends.size()) - 1;
}

void Table::buildIndex() {
    replaced.assign(lines.size(), false);
    if (key_columns.empty()) return;
    const auto claim = [&](int& slot, int row) {
        // The last row with a key wins: if rows 2 and 7 share one, the slot goes from `kNoRow` to
        // 2 to 7, and row 2 is marked as replaced.
        if (slot != kNoRow) replaced[slot] = true;
        slot = row;
    };

    // The kind of the first key column decides for the whole key: if it is text, the other parts
    // are joined on as text too, even whole numbers.
    if (!fields[key_columns.front()].holdsInt()) {
        for (int row = 0; row < rowCount(); ++row) {
            // Rows without a key stay in the table, but no read finds them.
            if (auto key = rowKey(row); !key.empty()) {
                claim(text_index.try_emplace(std::move(key), kNoRow).first->second, row);
            }
        }
        return;
    }

    number_index = RowIndex(lines.size(), key_columns.size());
    for (int row = 0; row < rowCount(); ++row) {
        // Parts that the key lacks must be 0, since the hash takes them in as well.
        RowIndex::Key key{};
        for (std::size_t part = 0; part < key_columns.size(); ++part) key[part] = integer(row, key_columns[part]);
        claim(number_index.entry(key), row);
    }
}

void Table::buildPools(std::size_t column) {
    // Rows are listed in file order, including those that a later row replaces.
    for (int row = 0; row < rowCount(); ++row) pools[integer(row, column)].push_back(row);
}

std::string Table::rowKey(int row) const {
    std::string key;
    for (const auto column : key_columns) key += text(row, column) + '_';
    // Drops the last "_". This needs at least one key column, which `buildIndex` makes sure of
    // before it calls.
    key.pop_back();
    return key;
}

}  // namespace korvane
