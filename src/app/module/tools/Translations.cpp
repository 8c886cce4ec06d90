/*
 * Carries the game's texts out to translators and back. `Items` gathers texts under their keys,
 * and `exportText` writes them as tab-separated lines. On the way back, `readExport` must come
 * first, because `readTranslated` checks each translated line against the source texts it gives.
 * What passes gathers in an `Imported` that the caller owns and may hand on from file to file, and
 * `gameFile` writes its entries as JSON. Escaping keeps each text within one field of one line
 * throughout.
 */
#include "app/module/tools/Translations.h"

#include <algorithm>
#include <cerrno>

#include <iconv.h>
#include <nlohmann/json.hpp>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"

namespace korvane::translations {
namespace {

bool isHexDigit(char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
}

std::string convert(std::string_view text, const char* to, const char* from, std::string_view what) {
    const auto converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) fail("there is no conversion from {} to {}", from, to);
    std::string input(text);
    // Room for the longest result: a two-byte GBK character takes at most three bytes in UTF-8.
    // Ten of them are 20 bytes, get 56 and need no more than 30.
    std::string output(text.size() * 2 + 16, '\0');
    char* in = input.data();
    std::size_t in_left = input.size();
    char* out = output.data();
    std::size_t out_left = output.size();
    const auto result = iconv(converter, &in, &in_left, &out, &out_left);
    // Kept at once, because `iconv_close` may change errno.
    const int problem = errno;
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1)) {
        // `in` has moved to the place where the conversion stopped, so the message can quote the
        // whole line around it.
        const auto line_start = input.rfind('\n', in - input.data());
        const auto start = line_start == input.npos ? 0 : line_start + 1;
        const auto end = input.find('\n', in - input.data());
        fail("{} cannot hold the text {}{}", what, input.substr(start, end == input.npos ? end : end - start),
             problem == EILSEQ ? "" : " (it is cut off)");
    }
    output.resize(output.size() - out_left);
    return output;
}

/// The `$name`s of a text in any order, then its `%d` and `%s` in order.
std::vector<std::string> placeholders(std::string_view text) {
    std::vector<std::string> found;
    std::vector<std::string> formats;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 1 < text.size() && (text[at + 1] == 'd' || text[at + 1] == 's')) {
            formats.emplace_back(text.substr(at, 2));
        } else if (text[at] == '$') {
            auto end = at + 1;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
            if (end > at + 1) found.emplace_back(text.substr(at, end - at));
        }
    }
    std::ranges::sort(found);
    found.insert(found.end(), formats.begin(), formats.end());
    return found;
}

}  // namespace

// Null when no kind has the name. Otherwise it points into `kKinds`, which lasts as long as the
// program.
const Kind* kindNamed(std::string_view name) {
    const auto kind = std::ranges::find(kKinds, name, &Kind::name);
    return kind == std::end(kKinds) ? nullptr : kind;
}

bool isTranslatable(std::string_view text) {
    if (std::ranges::all_of(text, [](unsigned char letter) { return std::isspace(letter); })) return false;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const auto next = static_cast<unsigned char>(text[at + 1]);
        // A UTF-8 lead byte with a continuation byte after it. This does not single out Chinese:
        // "é", the bytes 195 and 169, passes as well.
        if (lead >= 194 && lead <= 244 && next >= 128 && next <= 191) return true;
    }
    return false;
}

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '\\')
            escaped += "\\\\";
        else if (letter == '\t')
            escaped += "\\t";
        else if (letter == '\n')
            escaped += "\\n";
        else
            escaped += letter;
    }
    return escaped;
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (text[at] == '\\' && (next == '\\' || next == 't' || next == 'n')) {
            plain += next == 't' ? '\t' : next == 'n' ? '\n' : '\\';
            // Both characters of a pair are used up together. An escaped backslash followed by "n"
            // therefore comes back as a backslash and an "n", where replacing one pair after
            // another over the whole text could make a line break of it.
            ++at;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

// The colon is refused along with the slashes, since it can mark a drive in a Windows path.
// Control characters are refused too.
bool isLanguageName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == name.npos &&
           std::ranges::none_of(name, [](unsigned char letter) { return letter < 32; });
}

std::string toGbk(std::string_view utf8) {
    return convert(utf8, "GBK", "UTF-8", "GBK");
}

std::string fromGbk(std::string_view gbk) {
    return convert(gbk, "UTF-8", "GBK", "This GBK file");
}

void Items::add(std::string_view text, std::string_view location, std::optional<std::string> key) {
    if (!isTranslatable(text)) return;
    auto name = key ? std::move(*key) : md5Hex(text);
    // A key that is already there keeps its first text and only gains a location, so one text
    // found in two places makes one item with two locations.
    auto [item, added] = items.try_emplace(name, Item{name, std::string(text), {}});
    // Only new keys go in, so `order` and `items` hold the same keys, and `list` can look up each
    // one with `at`.
    if (added) order.push_back(name);
    item->second.locations.emplace_back(location);
}

std::vector<Items::Item> Items::list(bool by_key) const {
    std::vector<Item> listed;
    if (by_key) {
        for (const auto& [key, item] : items) listed.push_back(item);
    } else {
        for (const auto& key : order) listed.push_back(items.at(key));
    }
    return listed;
}

std::string exportText(const std::vector<Items::Item>& items, bool locations) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += '\n';
        text += item.key + '\t' + escape(item.text);
        if (!locations) continue;
        // This tab opens the empty translation column, and each place then brings its own. Key
        // "k", text "t" and place "p" give "k", "t", an empty field and "p", so the translation
        // belongs in the third field, where `readTranslated` looks for it.
        text += '\t';
        for (const auto& place : item.locations) text += '\t' + escape(place);
    }
    return text;
}

std::map<std::string, std::string> readExport(std::string_view utf8) {
    std::map<std::string, std::string> texts;
    for (const auto line : split(utf8, '\n')) {
        if (line.empty()) continue;
        const auto fields = split(line, '\t');
        // A line without a tab gives its key an empty text, and a repeated key keeps its last
        // text.
        texts[std::string(fields[0])] = unescape(fields.size() > 1 ? fields[1] : "");
    }
    return texts;
}

bool isKey(const Kind& kind, std::string_view key) {
    switch (kind.keys) {
        case KeyForm::Digest: return key.size() == 32 && std::ranges::all_of(key, isHexDigit);
        case KeyForm::Number:
            // At most nine characters, sign included, so the number fits in 32 bits. A leading
            // minus is skipped before the digits are checked; a lone "-" needs its own test
            // because nothing would be left to check.
            return !key.empty() && key.size() < 10 &&
                   std::ranges::all_of(key.substr(key.front() == '-'), [](char c) { return c >= '0' && c <= '9'; }) &&
                   key != "-";
        case KeyForm::Name:
            return !key.empty() &&
                   std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    }
    return false;
}

void readTranslated(std::string_view utf8, std::string_view file, const std::map<std::string, std::string>& source,
                    const Kind& kind, Imported& result) {
    int number = 0;
    for (auto line : split(utf8, '\n')) {
        // Counted before blank lines are skipped, so that the messages give the line's real place
        // in the file.
        ++number;
        // Files saved with Windows line ends would otherwise carry the "\r" into the last field.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        const auto refuse = [&](std::string_view why) {
            result.refused.push_back(fmt::format("{}:{}: {}", file, number, why));
        };
        const auto fields = split(line, '\t');
        const auto key = std::string(fields[0]);
        if (!isKey(kind, key)) {
            refuse("the key is not of this kind");
            continue;
        }
        const auto text = source.find(key);
        if (text == source.end()) {
            refuse("the export has no such key");
            continue;
        }
        // The quotes are the spreadsheet's outer layer and come off first; the escapes inside are
        // the export's own. A line with fewer than three fields counts as untranslated.
        const auto translation = unescape(unquoted(fields.size() > 2 ? fields[2] : ""));
        if (translation.empty()) {
            // An empty translation also takes back one that an earlier line or file gave for the
            // key. A refused line, in contrast, leaves the earlier entry in place.
            result.entries.erase(key);
            ++result.untranslated;
            continue;
        }
        if (placeholders(translation) != placeholders(text->second)) {
            refuse("the translation's $names, %d and %s differ from the source's");
            continue;
        }
        result.entries[key] = translation;
    }
}

// The cell "say ""hi""" becomes say "hi". A single quote mark on its own is too short to be a
// wrapped cell and stays, while a pair with nothing between gives an empty text.
std::string unquoted(std::string_view cell) {
    if (cell.size() < 2 || !cell.starts_with('"') || !cell.ends_with('"')) return std::string(cell);
    cell = cell.substr(1, cell.size() - 2);
    std::string text;
    for (std::size_t at = 0; at < cell.size(); ++at) {
        text += cell[at];
        if (cell[at] == '"' && at + 1 < cell.size() && cell[at + 1] == '"') ++at;
    }
    return text;
}

std::string gameFile(const std::map<std::string, std::string>& entries, const Kind& kind) {
    std::vector<std::pair<std::string, std::string>> lines(entries.begin(), entries.end());
    // Numbers in their order, 2 before 10, as the map's order of texts would not have them.
    if (kind.keys == KeyForm::Number) {
        // `std::stoll` throws on a key that is no number, so the entries of such a kind must have
        // passed `isKey`.
        std::ranges::stable_sort(lines, {}, [](const auto& line) { return std::stoll(line.first); });
    }
    // The ordered form keeps the order in which keys are put in; the plain JSON object would sort
    // them as texts and set 10 before 2 again.
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    for (auto& [key, text] : lines) file[key] = std::move(text);
    return file.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::strict) + '\n';
}

}  // namespace korvane::translations
