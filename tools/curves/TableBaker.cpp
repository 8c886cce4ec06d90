/*
 * Bakes each table source into a CSV file and gathers the English that the glossary lacks. The
 * constructor reads the glossary first, because expanding a sheet uses it. Sheets are made on
 * first request and kept, so one that several others draw on is worked out once. While a sheet is
 * expanded, it can ask for others through a callback that leads back to the same lookup.
 */
#include "tools/curves/TableBaker.h"

#include <set>

#include "tools/curves/Expander.h"

namespace curves {
namespace {

namespace fs = std::filesystem;
using engine::fail;
using engine::Path;

/// Sorted, because the order of a folder differs between machines.
template <class Iterator>
std::set<Path> filesIn(const Path& folder) {
    std::set<Path> files;
    for (const auto& entry : Iterator(folder)) files.insert(entry.path());
    return files;
}

void writeIfChanged(const Path& file, const std::string& content) {
    // An unchanged file is not touched and keeps its modification time.
    if (!fs::exists(file) || engine::readFile(file) != content) engine::writeFileAtomically(file, content);
}

void collectEnglish(const Sheet& sheet, const Glossary& written, Glossary& generated) {
    for (const auto& row : sheet.rows) {
        for (const auto& cell : row) {
            // A text that is its own English needs no entry, nor does one that the glossary
            // already translates.
            if (cell.english != cell.text && !written.has(cell.text)) generated.add(cell.text, cell.english);
        }
    }
}

}  // namespace

TableBaker::TableBaker(const Path& resources) : sources(resources / "tables") {
    // When two files translate the same text, the first in path order wins.
    for (const auto& file : filesIn<fs::recursive_directory_iterator>(resources)) {
        if (file.filename() == "english.tsv") glossary.read(engine::readFile(file));
    }
}

void TableBaker::bake(const Path& table_folder, const Path& english_file) {
    Glossary generated;
    fs::create_directories(table_folder);
    for (const auto& source : filesIn<fs::directory_iterator>(sources)) {
        // Lists lie one folder deeper, so they are not baked themselves and only get loaded when
        // something asks for them.
        if (source.extension() != ".csv") continue;
        const auto& table = sheet(source.stem());
        writeIfChanged(table_folder / source.filename(), table.toCsv());
        collectEnglish(table, glossary, generated);
    }
    for (const auto& baked : filesIn<fs::directory_iterator>(table_folder)) {
        if (baked.extension() == ".csv" && !fs::exists(sources / baked.filename())) fs::remove(baked);
    }
    writeIfChanged(english_file, generated.toTsv());
}

const Sheet& TableBaker::sheet(const std::string& name) {
    // The empty entry must be in the map before loading starts: if the sheet asks for itself,
    // directly or through others, the inner call finds it empty and fails instead of recursing
    // forever. Loading may insert more sheets, but a map keeps its iterators and references valid.
    const auto [entry, is_new] = sheets.try_emplace(name);
    if (is_new) entry->second = load(name);
    if (!entry->second) fail("{} is made from itself", name);
    return *entry->second;
}

Sheet TableBaker::load(const std::string& name) {
    const Path table = sources / (name + ".csv");
    const bool is_table = fs::exists(table);
    // A table hides a list of the same name.
    const Path file = is_table ? table : sources / "lists" / table.filename();
    if (!fs::exists(file)) fail("there is no table or list '{}'", name);

    std::vector<Statement> statements;
    try {
        statements = parseSource(file.string(), engine::readFile(file));
    } catch (const engine::Error& error) {
        // Errors from parsing already name file and line, so the message is passed on unchanged.
        throw SourceError(error.what());
    }
    // A list has no line of kinds.
    const std::size_t header_lines = is_table ? 2 : 1;
    if (statements.size() < header_lines) throw SourceError(fmt::format("{}:1: the header is missing", file.string()));

    Sheet made;
    made.name = name;
    made.columns = splitCells(statements[header_lines - 1].text);
    // Each column of a list gets the kind `text`, so kinds and columns match in number for both
    // sorts of sheet.
    made.kinds = is_table ? splitCells(statements[0].text) : std::vector<std::string>(made.columns.size(), "text");
    if (made.kinds.size() != made.columns.size()) {
        throw SourceError(
            fmt::format("{}:2: {} names for {} kinds", file.string(), made.columns.size(), made.kinds.size()));
    }
    expand(std::span(statements).subspan(header_lines), made,
           {file.string(), glossary, [this](const std::string& other) -> const Sheet& { return sheet(other); }});
    return made;
}

}  // namespace curves
