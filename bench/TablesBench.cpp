/*
 * Writes made-up CSV tables and measures the table store on them. Loading is set against merely
 * reading and splitting the same files, and against loading four quarter-sized sets; heap use is
 * set against the size of the text, and keyed reads against a standard map. The random seeds are
 * fixed, so that runs work on the same tables and the same order of keys.
 */
#include <unordered_map>

#include <malloc.h>

#include "app/csv/TableList.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "bench/Compare.h"
#include "bench/Limits.h"
#include "engine/base/Random.h"
#include "tests/support/base/Capture.h"
#include "tests/support/tables/TableFixture.h"

namespace bench {
namespace {

using namespace korvane;

constexpr int kStars = 5;
constexpr int kItems = 4000;
constexpr int kGunRows = 2000;
constexpr std::pair<std::string_view, int> kFullSize[] = {
    {"monster", 10'000}, {"skill", 4000}, {"gunfire", 6000}, {"enemyteam", 4000}, {"item", kItems}, {"gun", kGunRows},
};

std::string sampleCell(const Column& column, std::string_view table, int row, Random& random) {
    // The gun table is keyed by id and star together, so these two come before the general id
    // rule. Row 7 becomes id 1, star 2, and 2000 rows give ids 0 to 399 with stars 0 to 4.
    if (table == "gun" && column.name == "id") return std::to_string(row / kStars);
    if (table == "gun" && column.name == "star") return std::to_string(row % kStars);
    if (column.name == "id" || column.name == "item_id" || column.name == "team_id") return std::to_string(row);
    if (column.name == "name" || column.name.starts_with("des")) return fmt::format("第{}装甲突击队的作战单位", row);
    switch (column.kind) {
        case ColumnKind::Int: return std::to_string(random.chance(0.6) ? 0 : random.between(1, 5000));
        case ColumnKind::Number: return fmt::format("{:.2f}", random.real(0, 10));
        case ColumnKind::Text: return random.chance(0.6) ? "" : fmt::format("attack_090_{}", row);
        case ColumnKind::Ints: return "1;3;5;6";
        case ColumnKind::Drops: return "\"4100,1,10000,2,50,5000\"";
        case ColumnKind::Chances: return "[1001;5000]";
        default: return "";
    }
}

/// Tables of the size of a full game, or a fraction of it.
struct SampleTables {
    explicit SampleTables(int divisor = 1) {
        Random random(1);
        for (const auto& [table, rows] : kFullSize) {
            auto& text = fixture.file(table);
            for (int row = 0; row < rows / divisor; ++row) {
                for (const auto& column : fixture.columns(table)) text += sampleCell(column, table, row, random) + ',';
                // Each cell was followed by a comma; the row's last one becomes the line end.
                text.back() = '\n';
            }
            bytes += text.size();
        }
        files = fixture.write();
    }

    // The store is a temporary, so the time of a load includes tearing it down.
    void load() const { benchmark::DoNotOptimize(CSVTables(files).csv_names().size()); }

    // Declared first, so it is there before the fixture is built and goes after it.
    support::CapturedLog quiet;
    support::TableFixture fixture;
    SearchPaths files;
    // The size of the tables in kFullSize, with any text that the fixture had already put in them.
    double bytes = 0;
};

void readAndSplit(const SearchPaths& files) {
    for (const auto& table : kTableList) {
        if (table.use == TableUse::Derived || table.use == TableUse::ServerOnly) continue;
        const auto text = files.read(fmt::format("tables/{}.csv", table.name));
        for (const auto line : split(text, '\n')) benchmark::DoNotOptimize(split(line, ',').data());
    }
}

// Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so both
// are needed.
double heapInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void TablesLoad(benchmark::State& state) {
    const SampleTables sample;
    compare(
        state, 5, [&] { sample.load(); }, [&] { readAndSplit(sample.files); });
    state.counters["file_mb"] = sample.bytes / 1e6;
}
BENCHMARK(TablesLoad);

// Both sides load about the same number of rows: 10,000 monsters against four times 2500. A step
// that took quadratic time would cost the full side four times as much, well over the 1.5 given
// here.
void TablesLoadGrowsLinearly(benchmark::State& state) {
    const SampleTables full;
    const SampleTables quarter(4);
    // All four at once, so that both sides ask the system for as much memory.
    const auto four_quarters = [&] {
        const auto& files = quarter.files;
        const CSVTables stores[] = {CSVTables(files), CSVTables(files), CSVTables(files), CSVTables(files)};
    };
    compare(
        state, 1.5, [&] { full.load(); }, four_quarters);
}
BENCHMARK(TablesLoadGrowsLinearly);

void TablesMemory(benchmark::State& state) {
    const SampleTables sample;
    for (auto _ : state) {
        const double before = heapInUse();
        const CSVTables tables(sample.files);
        // Read while the store is still alive. The sample was built before the first reading, so
        // its own text cancels out.
        within(state, "ratio", (heapInUse() - before) / sample.bytes, 6);
    }
}
BENCHMARK(TablesMemory)->Iterations(1);

/// Sets `read` against a standard map, for random keys from 0 up to `keys`.
template <class Read>
void compareReads(benchmark::State& state, int keys, Read read) {
    SampleTables sample;
    // Must come before the map is filled, which already reads every key. The tables are full size,
    // so each key below kItems or kGunRows has its row.
    sample.fixture.load();
    std::unordered_map<int, int> map;
    for (int key = 0; key < keys; ++key) map[key] = read(key);
    Random random(2);
    std::vector<int> order(100'000);
    for (int& key : order) key = random.between(0, keys - 1);

    // Both sides walk the same order and differ only in the lookup. The order is held by reference
    // and has to outlive the comparison.
    const auto over_keys = [&](auto lookup) {
        return [&order, lookup] {
            for (const int key : order) benchmark::DoNotOptimize(lookup(key));
        };
    };
    // The find needs no check for a miss, as the map holds every key that the order can contain.
    compare(state, 2, over_keys(read), over_keys([&](int key) { return map.find(key)->second; }));
}

void TablesKeyedRead(benchmark::State& state) {
    compareReads(state, kItems, [](int id) { return csv<ItemRow>(id)->price(); });
}
BENCHMARK(TablesKeyedRead);

void TablesCompoundKeyedRead(benchmark::State& state) {
    // Undoes the numbering of sampleCell: key 7 asks for id 1, star 2, which is row 7.
    compareReads(state, kGunRows, [](int key) { return csv<GunRow>(key / kStars, key % kStars)->series(); });
}
BENCHMARK(TablesCompoundKeyedRead);

}  // namespace
}  // namespace bench
