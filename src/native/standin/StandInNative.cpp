/*
 * Reads the battle tables from the client in steps and looks rows up in them. `cpp_InitBattleEnv`
 * queues the names, and each `cpp_LoadCSVStep` moves one table from the queue into `tables`. `row`
 * also works before or without that reading, as it then asks the client for the cells.
 */
#include "native/standin/StandInNative.h"

#include "engine/scene/Director.h"
#include "native/standin/PackedFigure.h"
#include "native/standin/StandInReleaser.h"

namespace korvane {

using namespace engine;

// The reference stays good while other tables are read, since a map does not move its entries, but
// reading the same table again replaces the rows behind it.
const StandInNative::Grid& StandInNative::table(std::string_view name) const {
    const auto entry = tables.find(name);
    if (entry == tables.end()) fail("the native part has not read the table {}", name);
    return entry->second;
}

StandInNative::Cells StandInNative::row(std::string_view table, std::string_view key_column,
                                        std::string_view key) const {
    const auto own = tables.find(table);
    const bool is_read = own != tables.end() && !own->second.empty();
    // A table that is not read yet, or was read without rows, is looked up at the client, so both
    // sources must number rows and columns alike.
    const auto cell = [&](int r, int c) { return is_read ? own->second[r][c] : client.CppCsvData(table, r, c); };
    const int rows = is_read ? std::ssize(own->second) : client.CppCsvRowColCount(table).rows;
    const int columns = is_read ? std::ssize(own->second[0]) : client.CppCsvRowColCount(table).columns;

    int key_place = 0;
    while (key_place < columns && cell(0, key_place) != key_column) ++key_place;
    // If no column has that name, `key_place` has reached `columns` and the search below is
    // skipped. Otherwise it stops at the first match, because `cells` is then no longer empty.
    Cells cells;
    for (int r = DataCallbacks::kFirstDataRow; r < rows && key_place < columns && cells.empty(); ++r) {
        if (cell(r, key_place) != key) continue;
        for (int c = 0; c < columns; ++c) cells[cell(0, c)] = cell(r, c);
    }
    return cells;
}

std::optional<int> StandInNative::cpp_InitBattleEnv() {
    unread = {"monster",      "gunfire", "bubble", "barrier",  "dropobject",
              "music_effect", "part",    "partai", "particle", "passstep"};
    return static_cast<int>(unread.size());
}

// Takes names from the back and returns how many are left: of ten tables "passstep" comes first
// and returns 9, "monster" comes last and returns 0. Further calls also return 0.
int StandInNative::cpp_LoadCSVStep() {
    if (unread.empty()) return 0;
    const auto name = unread.back();
    unread.pop_back();
    tables[name] = read(name);
    return static_cast<int>(unread.size());
}

StandInNative::Grid StandInNative::read(std::string_view name) const {
    const auto [rows, columns] = client.CppCsvRowColCount(name);
    Grid grid(rows);
    for (int row = 0; row < rows; ++row) {
        grid[row].reserve(columns);
        for (int column = 0; column < columns; ++column) grid[row].push_back(client.CppCsvData(name, row, column));
    }
    return grid;
}

void StandInNative::cpp_setDefaultFont(std::string_view file, Color stroke) {
    told.font = file;
    told.stroke = stroke;
}

void StandInNative::cpp_AddArmatureFromPZip(std::string_view path, std::string_view name, std::string_view password) {
    loadPackedFigure(path, name, std::string(password));
}

Ref<ResourceReleaser> StandInNative::createReleaser() {
    return make<StandInReleaser>(client);
}

void StandInNative::cpp_cleanUpRes() {
    director().end(Director::Ending::Restart);
}

}  // namespace korvane
