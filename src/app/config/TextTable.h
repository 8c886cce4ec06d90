#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace korvane {

/// The interface texts, and the edition's translations of the Chinese in layouts and tables. Screens use `LANG`.
class TextTable {
public:
    /// With an empty language the texts stay Chinese and no translation is loaded.
    TextTable(const SearchPaths& files, std::string_view language);

    bool has(std::string_view key) const { return texts.contains(key); }
    /// Every text by its key.
    const StringMap<std::string>& all() const { return texts; }
    std::string_view text(std::string_view key);
    /// The keys that were asked for in vain.
    const std::set<std::string, std::less<>>& missing() const { return missing_keys; }

    /// The translation of a layout's text, if the edition has one.
    std::optional<std::string> getUILang(std::string_view source) const;
    /// From the MD5 digest of a table cell to its translation.
    const StringMap<std::string>& csvLang() const { return csv_lang; }

private:
    StringMap<std::string> texts;
    StringMap<std::string> ui_lang;
    StringMap<std::string> csv_lang;
    std::set<std::string, std::less<>> missing_keys;
};

}  // namespace korvane
