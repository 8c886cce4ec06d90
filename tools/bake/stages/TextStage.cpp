/*
 * Reads tab-separated text files and plans the JSON tables made from them. `readRows` checks each
 * row before the stage sees it: its encoding, its number of columns, and that both languages use
 * the same placeholders. `texts.tsv` gives one table per language under a shared key, whereas
 * `english.tsv` gives English under the MD5 of the Chinese text.
 */
#include "tools/bake/stages/TextStage.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"
#include "tools/bake/core/Names.h"

namespace bake {
namespace {

using Table = std::map<std::string, std::string>;

struct Row {
    Origin origin;
    std::vector<std::string> cells;
};

/// `$name` may stand anywhere and any number of times; `%d` and its kin are filled in order.
struct Placeholders {
    std::set<std::string_view> named;
    std::string in_order;

    bool operator==(const Placeholders&) const = default;
};

// Collects what two translations must share: for `$hp of %d`, `named` holds `hp` and `in_order` is
// `d`. The names are views into `text`, which must outlive the result.
Placeholders placeholdersOf(std::string_view text) {
    const auto is_letter = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
    const auto is_name = [&](unsigned char c) { return is_letter(c) || std::isdigit(c); };
    Placeholders found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto rest = text.substr(i + 1);
        if (text[i] == '$' && is_letter(rest[0])) {
            found.named.emplace(rest.begin(), std::ranges::find_if_not(rest, is_name));
        } else if (text[i] == '%' && rest[0] == '%') {
            // Skips the second sign too, so that the `d` in `%%d` is not taken for a placeholder.
            ++i;
        } else if (text[i] == '%') {
            // Steps over width and precision, so `%.2f` counts as `f`. In `50% off` a space comes
            // first, and nothing is counted.
            const auto kind = rest.find_first_not_of("0123456789.");
            if (kind != std::string_view::npos && rest.find_first_of("dsfg") == kind) found.in_order += rest[kind];
        }
    }
    return found;
}

/// The rows of all files of one name. Their last two columns are the Chinese and the English text.
std::vector<Row> readRows(const Sources& sources, std::string_view file_name, std::size_t columns) {
    std::vector<Row> rows;
    for (const auto& file : sources.named(file_name)) {
        const auto text = file.read();
        int number = 0;
        for (auto line : engine::split(text, '\n')) {
            // The number also rises for lines that are skipped below, which keeps the origins true
            // to the file.
            if (++number == 1 && line.starts_with("\uFEFF")) line.remove_prefix(std::string_view("\uFEFF").size());
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (engine::trim(line).empty() || line.starts_with('#')) continue;
            Row row{file.origin(number)};
            if (engine::encodeUtf8(engine::decodeUtf8(line)) != line) row.origin.fail("the line is not UTF-8");
            // Unescaping comes after the split, so a character that it produces cannot divide a
            // cell.
            for (const auto cell : engine::split(line, '\t')) row.cells.push_back(unescape(cell));
            // This check must stay ahead of the ones below, which index the last two cells.
            if (row.cells.size() != columns)
                row.origin.fail("expected {} columns with tabs between them, found {}", columns, row.cells.size());
            if (hasChinese(row.cells.back())) row.origin.fail("the English text holds Chinese");
            if (placeholdersOf(row.cells[columns - 2]) != placeholdersOf(row.cells.back()))
                row.origin.fail("the placeholders differ between the languages");
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

void addTable(Plan& plan, const std::string& name, const Table& table) {
    // An indent of 0 puts each entry on its own line, and the map sorts the keys, so the order of
    // rows does not alter the file.
    plan.addContent(name, {"the texts"}, nlohmann::json(table).dump(0));
}

}  // namespace

void TextStage::plan(const Workshop& workshop, Plan& plan) const {
    Table chinese;
    Table english;
    std::map<std::string, Origin> defined;
    for (const auto& [origin, cells] : readRows(workshop.sources, "texts.tsv", 3)) {
        const auto& key = cells[0];
        if (key.empty() || engine::trim(key) != key) origin.fail("'{}' is not a key", key);
        // Keys must be unique across all files of this name, not just within one.
        if (const auto [earlier, is_new] = defined.emplace(key, origin); !is_new)
            origin.fail("the key {} is already defined at {}", key, earlier->second.text());
        chinese[key] = cells[1];
        english[key] = cells[2];
    }
    addTable(plan, "lang/text.json", chinese);
    addTable(plan, "lang/en/code_lang.json", english);

    Table by_digest;
    for (const auto& row : readRows(workshop.sources, "english.tsv", 2))
        by_digest.emplace(engine::md5Hex(row.cells[0]), row.cells[1]);
    addTable(plan, "lang/en/ui_lang.json", by_digest);
    addTable(plan, "lang/en/csv_lang.json", by_digest);
}

}  // namespace bake
