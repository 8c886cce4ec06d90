#include "native/standin/StandInNative.h"

#include "engine/scene/Director.h"
#include "native/standin/PackedFigure.h"
#include "native/standin/StandInReleaser.h"

namespace korvane {

using namespace engine;

const StandInNative::Grid& StandInNative::table(std::string_view name) const {
    const auto entry = tables.find(name);
    if (entry == tables.end()) fail("the native part has not read the table {}", name);
    return entry->second;
}

std::optional<int> StandInNative::cpp_InitBattleEnv() {
    unread = {"monster",      "gunfire", "bubble", "barrier",  "dropobject",
              "music_effect", "part",    "partai", "particle", "passstep"};
    return static_cast<int>(unread.size());
}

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
