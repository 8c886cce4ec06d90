// Reads any bytes as the rows of one design table, below its real header, together with all the other tables, as
// the client and the sandbox load them: the store loads or throws, and every cell of a loaded table can be read.
// The input's first byte picks the table.

#include <cstdint>
#include <string>
#include <vector>

#include "app/csv/CSVTables.h"
#include "app/csv/Table.h"
#include "app/csv/TableList.h"
#include "tests/support/tables/TableFixture.h"

namespace {

using namespace korvane;

struct Fixture {
    Fixture() : files(tables.write()) {
        for (const auto& table : kTableList) {
            if (table.use != TableUse::Derived) names.emplace_back(table.name);
        }
    }

    void write(const std::string& name, const std::string& text) const {
        writeFileAtomically(files.folders()[0] / fmt::format("tables/{}.csv", name), text);
    }

    support::TableFixture tables;
    SearchPaths files;
    std::vector<std::string> names;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size < 1) return 0;
    const auto& name = fixture.names[data[0] % fixture.names.size()];
    const auto header = fixture.tables.file(name);
    fixture.write(name, header + std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
        const CSVTables store(fixture.files, {.server_tables = true});
        const auto table = store.origin(name);
        for (int row = 0; table && row < table->rowCount(); ++row) {
            for (std::size_t column = 0; column < table->columns().size(); ++column) table->text(row, column);
        }
    } catch (const std::exception&) {
    }
    fixture.write(name, header);
    return 0;
}
