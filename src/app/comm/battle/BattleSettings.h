#pragma once

#include <map>
#include <string_view>
#include <variant>

namespace korvane {

/// The battle engine reads some numbers as texts, so each value keeps its kind.
using BattleSettings = std::map<std::string_view, std::variant<int, std::string_view>>;

/// The tuning of the stick, the heroes' entrances, the effects and the tutorial battle.
const BattleSettings& setting_msg();
/// By language.
const BattleSettings& richtext_chars_factors();

}  // namespace korvane
