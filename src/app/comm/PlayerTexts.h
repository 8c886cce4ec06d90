#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What a name or a guild's notice may hold, so that a name cannot pass for another's and a text shows as it reads.
namespace korvane::player_texts {

/// In characters: room for the longest of the random names.
inline constexpr std::size_t kLongestPlayerName = 28;
inline constexpr std::size_t kLongestGuildName = 16;
inline constexpr std::size_t kLongestNotice = 120;

/// Valid UTF-8 of at most `longest` characters, not blank, and without control, invisible or direction characters.
bool isValidName(std::string_view name, std::size_t longest);

/// Equal for two names that differ only in case or width: "Veteran", "veteran" and "ｖｅｔｅｒａｎ".
std::u32string nameKey(std::string_view name);

/// Valid UTF-8 of at most `longest` characters, without control characters: a line break is the markup's own.
bool isValidNotice(std::string_view notice, std::size_t longest);

}  // namespace korvane::player_texts
