#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/base/Files.h"

/// The files that the translators' tool exchanges with translators. The game's texts are written in Chinese; a
/// translation is a table from a key to a text, which the game reads from "lang/<language>/<kind>.json".
namespace korvane::translations {

/// What a file of texts holds, and how its keys look.
enum class KeyForm { Digest, Name, Number };

struct Kind {
    std::string_view name;
    KeyForm keys;
    /// Whether the export file lists its lines by key.
    bool sorted;
    /// Whether the game reads the imported file from its resources, rather than only from the language folder.
    bool game_reads;
};

/// The kinds of texts, in the order of the tool's list. The word pictures are no kind of text.
inline constexpr Kind kKinds[] = {
    {"ui_lang", KeyForm::Digest, false, true},    {"csv_lang", KeyForm::Digest, false, true},
    {"code_lang", KeyForm::Name, true, true},     {"c_lang", KeyForm::Name, true, false},
    {"error_lang", KeyForm::Number, true, false},
};
const Kind* kindNamed(std::string_view name);

/// Not blank, and holding at least one character of more than one byte: a text in the source language.
bool isTranslatable(std::string_view text);

/// One line for a tab-separated file: tabs, line breaks and backslashes become "\t", "\n" and "\\".
std::string escape(std::string_view text);
/// The reverse; a backslash before any other character stays as it is.
std::string unescape(std::string_view text);

/// A plain folder name such as "fr": one path component, neither "." nor "..".
bool isLanguageName(std::string_view name);

/// Conversions for the translators' spreadsheet, which reads GBK. A character that GBK cannot hold throws, naming
/// the text; so does a file that is not GBK.
std::string toGbk(std::string_view utf8);
std::string fromGbk(std::string_view gbk);

/// The texts of one export, by key, each with the places where it stands.
class Items {
public:
    /// Takes a translatable text only. The key is the text's digest unless given.
    void add(std::string_view text, std::string_view location, std::optional<std::string> key = {});

    struct Item {
        std::string key;
        std::string text;
        std::vector<std::string> locations;
    };
    /// In the order of their first appearance, or by key.
    std::vector<Item> list(bool by_key) const;
    std::size_t size() const { return order.size(); }

private:
    std::map<std::string, Item> items;
    std::vector<std::string> order;
};

/// The lines of an export file, in UTF-8: key, escaped text and, with `locations`, an empty translation column and
/// the places. No line break after the last.
std::string exportText(const std::vector<Items::Item>& items, bool locations);

/// An export file read back: from each key to its source text, unescaped.
std::map<std::string, std::string> readExport(std::string_view utf8);

/// Whether the key has the form that the kind's keys have.
bool isKey(const Kind& kind, std::string_view key);

struct Imported {
    /// From a key to its translation, unescaped. Untranslated lines have no entry.
    std::map<std::string, std::string> entries;
    int untranslated = 0;
    /// One message a refused line, with its number: the import writes nothing while there are any.
    std::vector<std::string> refused;
};

/// Reads a translated file: key, source text and translation, tab-separated. Only keys of the export are accepted,
/// and a translation must keep the source's `$name`, `%d` and `%s`. `file` names it in the messages. `previous`
/// takes lines of a file read before, which later lines of the same key replace.
void readTranslated(std::string_view utf8, std::string_view file, const std::map<std::string, std::string>& source,
                    const Kind& kind, Imported& result);

/// A translated cell as a spreadsheet saves it: one wrapped in double quotes loses them, and its doubled double quotes
/// become single ones. Any other cell stays as it is.
std::string unquoted(std::string_view cell);

/// The game's form of a translation: a JSON object from key to text, by key, and numbers in their order.
std::string gameFile(const std::map<std::string, std::string>& entries, const Kind& kind);

}  // namespace korvane::translations
