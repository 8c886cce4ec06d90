/*
 * Loads the text tables for one language and answers lookups in them. The source texts are read
 * first and the translated ones are laid over them, so a key without a translation keeps its
 * source text.
 */
#include "app/config/TextTable.h"

#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"

namespace korvane {
namespace {

void loadInto(StringMap<std::string>& table, const SearchPaths& files, const std::string& name) {
    try {
        const auto json = nlohmann::json::parse(files.read(name));
        // A key that is already present is overwritten. A value that is not a string throws, and
        // the handler adds the file's name.
        for (const auto& [key, text] : json.items()) table[key] = text;
    } catch (const nlohmann::json::exception& error) {
        fail("{}: {}", name, error.what());
    }
}

}  // namespace

TextTable::TextTable(const SearchPaths& files, std::string_view language) {
    loadInto(texts, files, "lang/text.json");
    if (language.empty()) return;
    loadInto(texts, files, fmt::format("lang/{}/code_lang.json", language));
    loadInto(ui_lang, files, fmt::format("lang/{}/ui_lang.json", language));
    loadInto(csv_lang, files, fmt::format("lang/{}/csv_lang.json", language));
}

std::string_view TextTable::text(std::string_view key) {
    if (const auto entry = texts.find(key); entry != texts.end()) return entry->second;
    // `emplace` reports true only for a new key, which limits the warning to the first miss.
    if (missing_keys.emplace(key).second) log::warning("There is no text for the key {}", key);
    return {};
}

std::optional<std::string> TextTable::getUILang(std::string_view source) const {
    if (ui_lang.empty()) return std::nullopt;
    // Interface translations are keyed by the MD5 of the source text, so changing even one
    // character of it loses the match.
    const auto entry = ui_lang.find(md5Hex(source));
    return entry == ui_lang.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace korvane
