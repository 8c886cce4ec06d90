#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "engine/base/CheckedFormat.h"

namespace korvane {

/// The value of one `$name` in a text.
struct Placeholder {
    Placeholder(std::string_view name, std::string_view text) : name(name), value(text) {}
    Placeholder(std::string_view name, std::integral auto number) : name(name), value(std::to_string(number)) {}
    Placeholder(std::string_view name, std::floating_point auto number) : name(name), value(numberText(number)) {}

    std::string_view name;
    std::string value;
};

using Placeholders = std::initializer_list<Placeholder>;

/// The interface text of a key in the edition's language, with its placeholders filled:
/// `LANG("RENAME_COST", {{"num", 50}})`. A key without a text is logged once and gives "".
std::string LANG(std::string_view key, Placeholders values = {});

/// The name of a basic attribute (types 1 to 7 of `GameConfig::ATTR_NAME`); empty for any other type.
std::string attributeName(int type);

/// For keys that are built at run time and need not exist.
bool hasText(std::string_view key);

/// Replaces each `$name` in one pass, so values stay as they are. A name also matches the beginning of a
/// longer placeholder, unless a longer name does; a placeholder without a value stays.
std::string fillPlaceholders(std::string_view text, Placeholders values);

}  // namespace korvane
