/*
 * Splits, recases, joins and abbreviates texts for display. The language setting picks the units
 * that large counts are shown in, and ISLEFT decides whether pieces are joined forwards and
 * whether Arabic words stay whole. The wording around a number comes from the language texts or
 * the edition's price format.
 */
#include "app/text/MyString.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/text/Arabic.h"

namespace korvane::helper::mystring {
namespace {

constexpr std::int64_t kFirstAbbreviated = 100'000;
constexpr std::int64_t kFirstInWholeUnits = 10'000;

/// What the texts `NUMBER_OMIT_1` and `NUMBER_OMIT_4` count in, and the last count that takes the former.
struct Units {
    double small;
    double large;
    // This count itself still takes the small unit: in English 9,999,999 is divided by 1,000, and
    // 10,000,000 by 1,000,000.
    std::int64_t last_small;
};
constexpr Units kChineseUnits{1e4, 1e8, 100'000'000};
constexpr Units kEnglishUnits{1e3, 1e6, 9'999'999};

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> fields;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        // Without a further separator this is npos, which makes the field run to the end of the
        // text and the next search end the loop.
        const auto end = text.find_first_of(separators, start);
        fields.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return fields;
}

std::vector<std::string> splitUTF8(std::string_view text) {
    const bool whole_words = !ISLEFT();
    std::vector<std::string> pieces;
    bool in_word = false;
    for (const auto& character : arabic::splitUTF8(text)) {
        const bool joins = whole_words && arabic::isArabic(character.code);
        // A piece grows only while Arabic characters follow each other. A space is not Arabic, so
        // it stands alone and ends the word.
        if (!in_word || !joins) pieces.emplace_back();
        pieces.back() += character.text;
        in_word = joins;
    }
    return pieces;
}

std::string firstUpper(std::string text) {
    // Only an ASCII letter changes; the first byte of a longer UTF-8 character lies outside the
    // range.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] += 'A' - 'a';
    return text;
}

std::string upper(std::string text) {
    // The unsigned parameter matters: toupper is undefined for the negative values that a plain
    // char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string reverseBySpace(std::string_view text) {
    const auto words = engine::split(text, ' ');
    return fmt::to_string(fmt::join(words.rbegin(), words.rend(), " "));
}

std::string stringColorGray(std::string_view markup) {
    std::string grey;
    while (!markup.empty()) {
        // Exactly one character may stand between the brackets, so "<g>" turns grey while "<gr>"
        // and "<g+4>" pass through byte by byte.
        const bool is_tag = markup.size() >= 3 && markup[0] == '<' && markup[1] != '|' && markup[2] == '>';
        grey += is_tag ? "<gr>" : markup.substr(0, 1);
        markup.remove_prefix(is_tag ? 3 : 1);
    }
    return grey;
}

std::string numberToWrodZore(std::int64_t count) {
    // Negative counts end here too, whatever their size.
    if (count < kFirstAbbreviated) return std::to_string(count);
    const auto& units = config().game.USE_LANG == "en" ? kEnglishUnits : kChineseUnits;
    if (count <= units.last_small) return formatChecked(LANG("NUMBER_OMIT_1"), count / units.small);
    return formatChecked(LANG("NUMBER_OMIT_4"), count / units.large);
}

std::string wholeUnits(std::int64_t count) {
    const auto unit = static_cast<std::int64_t>((config().game.USE_LANG == "en" ? kEnglishUnits : kChineseUnits).small);
    // In English 12,000 passes as 12 units and 12,345 keeps its digits; with the Chinese unit of
    // 10,000, both keep them.
    if (count < kFirstInWholeUnits || count % unit != 0) return std::to_string(count);
    return formatChecked(LANG("NUMBER_OMIT_1"), count / unit);
}

std::string formatPrice(double price) {
    // The edition's format shows whole units, which would offer a product of 0.99 for 0.
    const bool whole = price == std::floor(price);
    return LANG("MONEY_CHAR") + formatChecked(whole ? GameConfig::PRICE_FORMAT : "%.2f", price);
}

std::string orderJoin(std::initializer_list<FormatValue> pieces) {
    const bool in_order = ISLEFT();
    std::string joined;
    // Inserting at the front reverses the pieces but not the characters within them: "Lv." and 5
    // give "5Lv.".
    for (const auto& piece : pieces) joined.insert(in_order ? joined.size() : 0, piece.text());
    return joined;
}

}  // namespace korvane::helper::mystring
