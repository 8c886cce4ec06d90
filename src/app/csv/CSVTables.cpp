/*
 * Loads the design tables into one slot for each entry of the table list, then derives what the
 * files do not hold. Loading comes first, because the derived data are put together from several
 * loaded tables: monster fields are copied into other tables, and the guild boss table is built
 * from stages and monsters. Lookups go by slot or by name and answer with an absent row or table
 * when there is nothing to find, while whole-table reads throw. A chain of scope objects for each
 * thread decides which store the free functions use.
 */
#include "app/csv/CSVTables.h"

#include <ctime>

#include "app/csv/CsvReader.h"
#include "app/csv/TableList.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/csv/rows/LeagueBossRow.h"
#include "app/csv/rows/MonsterRow.h"

namespace korvane {
namespace {

constexpr int kHeaderRows = 2;
/// Guild boss floor n is the stage `kLeagueBossBase + n`.
constexpr int kLeagueBossBase = 12'000;
constexpr int kLeagueBossFloors = 900;

// The id is the place in `kTableList` and likewise the slot in `tables`, so both must keep the
// same order and length.
std::optional<std::size_t> tableId(std::string_view name) {
    for (std::size_t id = 0; id < std::size(kTableList); ++id) {
        if (kTableList[id].name == name) return id;
    }
    return std::nullopt;
}

long millisecondsSince(std::clock_t start) {
    return (std::clock() - start) * 1000 / CLOCKS_PER_SEC;
}

void logLoad(const Table& table, std::clock_t start) {
    log::debug("--- Load {} use time:{}", table.name(), millisecondsSince(start));
}

}  // namespace

CSVTables::CSVTables(const SearchPaths& files, const TableOptions& options) : tables(std::size(kTableList)) {
    epitaph("the design tables were read after their store's end");
    const auto start = std::clock();
    log::info("--- csv load start ---------------------------------");
    for (std::size_t id = 0; id < tables.size(); ++id) {
        const auto use = kTableList[id].use;
        // Derived tables have no file to read; buildLeagueBoss() makes its own below. Server
        // tables stay null unless the options ask for them.
        if (use != TableUse::Derived && (use != TableUse::ServerOnly || options.server_tables)) {
            loadFile(id, files, options);
        }
    }
    itemtreasureProcess();
    monsterProcess();
    buildLeagueBoss();
    log::info("--- csv total use time:{} -------------------------", millisecondsSince(start));
}

CSVTables::~CSVTables() = default;

Row CSVTables::findRowByText(std::size_t table, std::initializer_list<std::string_view> key) const {
    // Several parts are joined as "12_3", while a single part is used without a copy. The key must
    // have at least one part.
    const auto joined = key.size() > 1 ? fmt::to_string(fmt::join(key, "_")) : std::string();
    const auto text = key.size() > 1 ? joined : *key.begin();
    const Table* const cells = tables[table].get();
    const int row = cells ? cells->find(text) : kNoRow;
    return row == kNoRow ? missingRow(table, text) : Row(cells, row);
}

Ref<const Table> CSVTables::origin(std::string_view name) const {
    const auto id = tableId(name);
    // An unknown name and an unloaded table give the same answer.
    if (!id || !tables[*id]) return Ref<const Table>::absent(fmt::format("table {} is not loaded", name));
    return tables[*id].get();
}

CSVTables::Size CSVTables::getRowColCount(std::string_view name) const {
    const auto table = origin(name);
    if (!table) return {};
    // A table with 5 data rows counts 7 here, and getCell() then takes rows 2 to 6 for them.
    return {table->rowCount() + kHeaderRows, static_cast<int>(table->columns().size())};
}

std::string CSVTables::getCell(std::string_view name, int row, int column) const {
    const auto table = origin(name);
    if (!table || column < 0 || column >= std::ssize(table->columns())) return {};
    if (row == 0) return std::string(table->column(column).name);
    // Row 1 and negative rows end here too, so the subtraction below gives a valid data row: 2
    // becomes 0.
    if (row < kHeaderRows || row - kHeaderRows >= table->rowCount()) return {};
    return table->text(row - kHeaderRows, column);
}

void CSVTables::unloadFile(std::string_view name) {
    // The slot stays behind as null, so the other tables keep their ids and later lookups say that
    // this one is not loaded.
    if (const auto id = tableId(name)) tables[*id].reset();
}

void CSVTables::unloadBattleTables() {
    for (const auto& table : kTableList) {
        if (table.use == TableUse::BattleOnly) unloadFile(table.name);
    }
}

std::vector<Row> CSVTables::rowsOf(std::size_t table) const {
    const auto& cells = loaded(table);
    std::vector<Row> rows;
    rows.reserve(cells.rowCount());
    for (int row = 0; row < cells.rowCount(); ++row) {
        // Replaced rows are left out, so the result can be shorter than rowCount().
        if (!cells.isReplaced(row)) rows.push_back({cells, row});
    }
    return rows;
}

std::vector<Row> CSVTables::poolRows(RowKey id) const {
    const auto& cells = loaded(ItemTreasureRow::kTable);
    std::vector<Row> rows;
    for (const int row : cells.pool(id)) rows.push_back({cells, row});
    return rows;
}

const Table& CSVTables::loaded(std::size_t table) const {
    if (!tables[table]) fail("table {} is not loaded", kTableList[table].name);
    return *tables[table];
}

Row CSVTables::missingRow(std::size_t table, std::string_view key) const {
    const auto why = tables[table] ? "" : ": it is not loaded";
    return {Ref<const Table>::absent(fmt::format("table {} has no row {}{}", kTableList[table].name, key, why)), 0};
}

Row CSVTables::missingRow(std::size_t table, RowIndex::Key key) const {
    std::string text;
    // A key array has room for the longest key, so just the parts that this table uses are
    // written: 5 and 2 become "5_2".
    for (const auto part : std::span(key).first(kTableList[table].keys().size())) {
        if (!text.empty()) text += '_';
        text += part == RowKey::kAbsent ? "(absent)" : std::to_string(part);
    }
    return missingRow(table, text);
}

void CSVTables::loadFile(std::size_t table, const SearchPaths& files, const TableOptions& options) {
    const auto start = std::clock();
    const auto name = fmt::format("tables/{}.csv", kTableList[table].name);
    const auto file = files.find(name);
    if (!file) fail("{}: the table is missing", name);
    CsvReader reader(file->string(), readFile(*file));
    tables[table] = std::make_unique<Table>(table);
    tables[table]->read(reader, options.csv_lang);
    // Listed only after a successful read. The table that buildLeagueBoss() makes never gets here
    // and so is not listed.
    loaded_names.emplace_back(kTableList[table].name);
    logLoad(*tables[table], start);
}

void CSVTables::itemtreasureProcess() {
    auto& table = *tables[ItemTreasureRow::kTable];
    table.buildPools(table.findColumn("type").value());
}

// Each entry of `kMonsterFields` names a table, its column with a monster id, and the column to
// fill from the monster's row. An id without a monster stops the load at the cell that holds it.
void CSVTables::monsterProcess() {
    const auto& monsters = loaded(MonsterRow::kTable);
    for (const auto& copy : kMonsterFields) {
        auto& table = *tables[tableId(copy.table).value()];
        const auto id_column = table.findColumn(copy.id_column).value();
        const auto target = table.findColumn(copy.field).value();
        const auto source = monsters.findColumn(copy.monster_column).value();
        for (int row = 0; row < table.rowCount(); ++row) {
            const int id = table.integer(row, id_column);
            const auto monster = get<MonsterRow>(id);
            if (!monster) table.failAt(row, id_column, fmt::format("table monster has no row {}", id));
            table.set(row, target, monster.textAt(source));
        }
    }
}

// Floor 3 takes stage 12003, looks up the monster in its `enemy_id` and appends a row for floor 3
// with that monster's cells.
void CSVTables::buildLeagueBoss() {
    const auto start = std::clock();
    auto& bosses = *(tables[LeagueBossRow::kTable] = std::make_unique<Table>(LeagueBossRow::kTable));
    for (int floor = 1; floor <= kLeagueBossFloors; ++floor) {
        const auto stage = get<EnemyTeamRow>(kLeagueBossBase + floor);
        // The first missing stage ends the tower, so stages must follow one another without gaps.
        // A missing monster leaves out just its own floor.
        if (!stage) break;
        const auto monster = get<MonsterRow>(stage->enemy_id());
        if (!monster) continue;
        bosses.appendRow(floor);
        for (std::size_t column = 0; column < bosses.columns().size(); ++column) {
            // Cells are matched by column name, so the two tables may order their columns
            // differently.
            bosses.set(bosses.rowCount() - 1, column, monster->cell(bosses.column(column).name).text());
        }
    }
    bosses.buildIndex();
    logLoad(bosses, start);
}

// The new scope becomes the innermost and remembers the one it covers, which comes back when this
// one ends.
CurrentTables::CurrentTables(const CSVTables& tables) : tables(tables), outer(std::exchange(innermost, this)) {}

// Scopes may end in any order: a reload makes its new store before the old one goes.
CurrentTables::~CurrentTables() {
    // `link` points at the pointer that leads to this scope, be it `innermost` or a later scope's
    // `outer`. If A, B and C were opened in turn and B ends first, C's `outer` becomes A. The
    // chain belongs to a thread, so a scope must end on the thread where it began.
    auto** link = &innermost;
    while (*link != this) link = &(*link)->outer;
    *link = outer;
}

}  // namespace korvane
