#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/core/Origin.h"

namespace bake {

/// One of the names that a pattern stands for, with what each pair of braces gave to it.
struct ExpandedName {
    std::string name;
    std::vector<std::string> parts;
};

/// "a{1..3}", "a{01..12}", "a_{on,off}" and "a{0..5,10}" give several names; the last braces change fastest.
std::vector<ExpandedName> expandNames(std::string_view pattern, const Origin& origin);

/// In the pattern, `*` stands for any run of characters.
bool matchesWildcard(std::string_view pattern, std::string_view name);

/// " (did you mean a, b?)" for the known names that come nearest, or nothing when none is near.
std::string suggestion(std::string_view name, const std::vector<std::string_view>& known);

template <class Map>
std::string suggestionFrom(std::string_view name, const Map& map) {
    std::vector<std::string_view> known;
    for (const auto& entry : map) known.push_back(entry.first);
    return suggestion(name, known);
}

bool hasChinese(std::string_view text);

/// Turns `\n`, `\t` and `\\` into the characters that they stand for.
std::string unescape(std::string_view text);

}  // namespace bake
