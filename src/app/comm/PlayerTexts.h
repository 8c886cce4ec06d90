#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What a name or a guild's notice may hold, so that a name cannot pass for another's or for nobody's, and a text
/// shows as it reads.
namespace korvane::player_texts {

/// In characters: room for the longest of the random names.
inline constexpr std::size_t kLongestPlayerName = 28;
inline constexpr std::size_t kLongestGuildName = 16;
inline constexpr std::size_t kLongestNotice = 120;

/// Valid UTF-8 of at most `longest` characters, with a letter or a digit, neither beginning nor ending with white
/// space nor beginning with a combining mark, and without control, invisible or direction characters.
bool isValidName(std::string_view name, std::size_t longest);

/// How a name looks, for telling it from others.
struct NameKey {
    /// Its look once case and width are set aside: "Cadet", "ＣＡＤＥＴ" and "Cаdеt" with Cyrillic vowels look alike.
    std::string folded;
    /// Its look before the case is set aside, which the capitals of other scripts need: "ΒΕΑΡ" is "BEAP".
    std::string shaped;
};
NameKey nameKey(std::string_view name);

/// Whether a reader could take the two names for each other: they differ only in case or width, in characters of
/// any script that look the same, or in the length of a run of spaces.
bool mistakable(const NameKey& one, const NameKey& other);

/// Valid UTF-8 of at most `longest` characters, without control or direction characters: a line break is the
/// markup's own.
bool isValidNotice(std::string_view notice, std::size_t longest);

/// The notice without its direction characters, as the server keeps an officer's typing; broken UTF-8 as it came.
std::string withoutDirectionMarks(std::string_view notice);

}  // namespace korvane::player_texts
