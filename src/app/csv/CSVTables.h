#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/csv/Row.h"
#include "app/csv/RowKey.h"
#include "app/csv/TableList.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace korvane {

class ItemTreasureRow;

struct TableOptions {
    /// In a translated edition: from the MD5 digest of a source text to its translation. Read only while loading.
    const StringMap<std::string>* csv_lang = nullptr;
    /// Also loads the tables that only the server applies.
    bool server_tables = false;
};

/// The store of design tables. A store and its rows stay on one thread.
/// Game code includes a row's header (`"app/csv/rows/ItemRow.h"`) and uses the `csv` functions below.
class CSVTables : public Object {
public:
    struct Size {
        int rows = 0;
        int columns = 0;
        bool operator==(const Size&) const = default;
    };

    /// Loads the files "tables/<name>.csv". A fault in them throws, with the file, line and column.
    explicit CSVTables(const SearchPaths& files, const TableOptions& options = {});
    ~CSVTables() override;

    /// The row with that key: one value for each key column, or it does not compile.
    template <class R, class... Keys>
    auto get(const Keys&... keys) const -> decltype(R::findIn(*this, keys...)) {
        return R::findIn(*this, keys...);
    }

    /// Every row of a keyed table, in file order. Throws when the table is not loaded.
    template <class R>
    std::vector<R> all() const requires(R::kKeyed) {
        return typed<R>(rowsOf(R::kTable));
    }

    /// The rows of a table without keys, in file order. Throws when the table is not loaded.
    template <class R>
    std::vector<R> list() const requires(!R::kKeyed) {
        return typed<R>(rowsOf(R::kTable));
    }

    /// The rows of a treasure pool, in file order; none when there is no such pool.
    template <std::same_as<ItemTreasureRow> R = ItemTreasureRow>
    std::vector<R> pool(RowKey id) const {
        return typed<R>(poolRows(id));
    }

    /// For generated rows; `table` is a place in `kTableList`.
    Row findRow(std::size_t table, const RowIndex::Key& key) const {
        const Table* const cells = tables[table].get();
        const int row = cells ? cells->find(key, kTableList[table].keys().size()) : kNoRow;
        if (row == kNoRow) [[unlikely]]
            return missingRow(table, key);
        return {cells, row};
    }
    Row findRowByText(std::size_t table, std::initializer_list<std::string_view> key) const;

    /// The tables read from files, in load order. Dropped ones stay listed.
    const std::vector<std::string>& csv_names() const { return loaded_names; }
    /// A table's cells by row and column; false when it is not loaded.
    Ref<const Table> origin(std::string_view name) const;

    /// For the battle engine, which counts two header rows. Zeros when the table is not loaded.
    Size getRowColCount(std::string_view name) const;
    /// Row 0 holds the column names, row 1 nothing, and the data begin at row 2. Outside the table all is "".
    std::string getCell(std::string_view name, int row, int column) const;

    void unloadFile(std::string_view name);
    /// Frees the tables that only the battle engine reads.
    void unloadBattleTables();

private:
    template <class R>
    static std::vector<R> typed(std::vector<Row> rows) {
        std::vector<R> result;
        result.reserve(rows.size());
        for (auto& row : rows) result.push_back(R(std::move(row)));
        return result;
    }

    std::vector<Row> rowsOf(std::size_t table) const;
    std::vector<Row> poolRows(RowKey id) const;
    const Table& loaded(std::size_t table) const;
    Row missingRow(std::size_t table, std::string_view key) const;
    Row missingRow(std::size_t table, RowIndex::Key key) const;

    void loadFile(std::size_t table, const SearchPaths& files, const TableOptions& options);
    void itemtreasureProcess();
    void monsterProcess();
    void buildLeagueBoss();

    /// In the order of `kTableList`; null where not loaded.
    std::vector<std::unique_ptr<Table>> tables;
    std::vector<std::string> loaded_names;
};

/// Makes a store the one that `csvTables()` gives on this thread, while this object lives. The client keeps one
/// beside its store; a server in the same process opens one around the shared rules that it calls.
class CurrentTables {
public:
    explicit CurrentTables(const CSVTables& tables);
    CurrentTables(const CurrentTables&) = delete;
    CurrentTables& operator=(const CurrentTables&) = delete;
    ~CurrentTables();

private:
    friend const CSVTables& csvTables();

    static inline constinit thread_local CurrentTables* innermost = nullptr;

    Ref<const CSVTables> tables;
    CurrentTables* outer;
};

/// The current store. Throws when there is none.
inline const CSVTables& csvTables() {
    if (!CurrentTables::innermost) fail("the design tables were read before they were loaded");
    return *CurrentTables::innermost->tables;
}

/// The key of the row after a star or level that the server sent. No row lies past the largest int, so that one
/// stays as it is.
constexpr int nextKey(int key) {
    return key < std::numeric_limits<int>::max() ? key + 1 : key;
}

/// `csv<ItemRow>(id)->name()`, or `if (const auto next = csv<GunRow>(id, nextKey(star))) ...`.
template <class R, class... Keys>
auto csv(const Keys&... keys) -> decltype(csvTables().get<R>(keys...)) {
    return csvTables().get<R>(keys...);
}

template <class R>
std::vector<R> csvAll() {
    return csvTables().all<R>();
}

template <class R>
std::vector<R> csvList() {
    return csvTables().list<R>();
}

template <class R = ItemTreasureRow>
std::vector<R> csvPool(RowKey id) {
    return csvTables().pool<R>(id);
}

}  // namespace korvane
