/*
 * Works on names and short texts from the sources: spells out brace patterns, matches wildcards,
 * suggests near names, and handles Chinese text and escapes. expandNames recurses over the pairs
 * of braces and leaves the inside of each to alternatives; suggestion ranks candidates by
 * editDistance.
 */
#include "tools/bake/core/Names.h"

#include <algorithm>
#include <numeric>

#include <fmt/ranges.h>
#include <fnmatch.h>

#include "engine/base/Strings.h"

namespace bake {
namespace {

constexpr long kMaxNames = 5000;
constexpr std::size_t kMaxSuggestions = 8;

std::vector<std::string> alternatives(std::string_view list, const Origin& origin) {
    std::vector<std::string> found;
    for (const auto untrimmed : engine::split(list, ',')) {
        const auto entry = engine::trim(untrimmed);
        const auto dots = entry.find("..");
        if (dots == std::string_view::npos) {
            found.emplace_back(entry);
            continue;
        }
        const auto first = engine::parseNumber<int>(entry.substr(0, dots));
        const auto last = engine::parseNumber<int>(entry.substr(dots + 2));
        // Widened to long because the difference of two ints may overflow. 1..5000 differs by 4999
        // and passes; 0..5000 does not.
        if (!first || !last || *last < *first || long{*last} - *first >= kMaxNames)
            origin.fail("'{}' is not a range of up to {} numbers", entry, kMaxNames);
        // A leading zero pads to the width of the first number: 08..11 gives 08, 09, 10, 11, while
        // 8..11 gives 8, 9, 10, 11.
        const auto width = entry.starts_with('0') ? dots : 1;
        for (long number = *first; number <= *last; ++number) found.push_back(fmt::format("{:0{}}", number, width));
    }
    return found;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        // One row of the distance table is reused. The diagonal is the value up and to the left,
        // saved before it is overwritten. For "a" and "b" the row starts as 0, 1, and the cell
        // becomes min(2, 2, 0 + 1) = 1.
        auto diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const auto best = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != b[i - 1])});
            diagonal = std::exchange(row[i], best);
        }
    }
    return row.back();
}

}  // namespace

std::vector<ExpandedName> expandNames(std::string_view pattern, const Origin& origin) {
    const auto open = pattern.find('{');
    const auto close = pattern.find('}');
    // The two are equal only when neither brace was found. This ends the recursion with one name
    // and no parts.
    if (open == close) return {{std::string(pattern), {}}};
    if (close == std::string_view::npos || close < open || pattern.find('{', open + 1) < close)
        origin.fail("the braces of '{}' do not pair up", pattern);

    // The rest is expanded first and joined to each part: a{1,2}_{on,off} gives a1_on, a1_off,
    // a2_on, a2_off, the first with the parts 1 and on.
    const auto endings = expandNames(pattern.substr(close + 1), origin);
    std::vector<ExpandedName> names;
    for (const auto& part : alternatives(pattern.substr(open + 1, close - open - 1), origin)) {
        for (auto ending : endings) {
            ending.name = fmt::format("{}{}{}", pattern.substr(0, open), part, ending.name);
            ending.parts.insert(ending.parts.begin(), part);
            names.push_back(std::move(ending));
        }
        // Checked after each part, so the list stops growing soon after it passes the limit.
        if (std::ssize(names) > kMaxNames) origin.fail("'{}' gives more than {} names", pattern, kMaxNames);
    }
    return names;
}

bool matchesWildcard(std::string_view pattern, std::string_view name) {
    // Without flags, `*` also matches a slash, and `?` and brackets are special too. The copies
    // supply the terminating null that fnmatch needs.
    return ::fnmatch(std::string(pattern).c_str(), std::string(name).c_str(), 0) == 0;
}

std::string suggestion(std::string_view name, const std::vector<std::string_view>& known) {
    const auto words = engine::split(name, '-');
    std::vector<std::pair<std::size_t, std::string_view>> near;
    for (const auto candidate : known) {
        const auto distance = editDistance(name, candidate);
        const bool shares_word = std::ranges::any_of(words, [&](std::string_view word) {
            return word.size() > 2 && candidate.find(word) != std::string_view::npos;
        });
        // A name of 10 letters allows a distance of 1 + 10 / 4 = 3. Sharing a word of three
        // letters or more is enough at any distance.
        if (shares_word || distance <= 1 + name.size() / 4) near.emplace_back(distance, candidate);
    }
    // Nearest first, and alphabetical among equals.
    std::ranges::sort(near);
    std::vector<std::string_view> best;
    for (std::size_t i = 0; i < std::min(near.size(), kMaxSuggestions); ++i) best.push_back(near[i].second);
    return best.empty() ? "" : fmt::format(" (did you mean {}?)", fmt::join(best, ", "));
}

bool hasChinese(std::string_view text) {
    // Chinese punctuation such as U+3002 lies below this range and does not count by itself.
    return std::ranges::any_of(engine::decodeUtf8(text), [](char32_t c) { return c >= U'\u3400' && c <= U'\u9fff'; });
}

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An unknown escape or a lone backslash at the end gives npos and is kept as written.
        const auto escape = text[i] == '\\' && i + 1 < text.size() ? std::string_view("nt\\").find(text[i + 1])
                                                                   : std::string_view::npos;
        if (escape == std::string_view::npos) {
            plain += text[i];
        } else {
            plain += "\n\t\\"[escape];
            ++i;
        }
    }
    return plain;
}

}  // namespace bake
