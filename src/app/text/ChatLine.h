#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The text of a chat line: markup in which "/" and a number stands for a face.
namespace korvane::chat {

inline constexpr int FACE_NUM = 33;
/// The picture of a face, by its number.
inline constexpr std::string_view FACE_NAME_FORMAT = "face/{:02}.png";
/// Faces drawn in one line; those after them are left out.
inline constexpr int MOST_FACES = 20;

/// Markup, or the number of a face.
using Piece = std::variant<std::string, int>;

/// The line as it is written.
std::vector<Piece> parseMsg(std::string_view text);
/// Who wrote a line: a player, whose markup shows as he wrote it, or the server on the system channel, whose colours
/// and icons are drawn.
enum class Writer { Player, Server };
/// The line as it is drawn: a player's words as they are written, markup and all, or the server's words in their
/// colours, going on in the colour that the words before a face had; and no more than `MOST_FACES` faces.
std::vector<Piece> linePieces(std::string_view text, Writer writer = Writer::Player);

/// A line cut where its item link begins.
struct LinkedLine {
    std::string words;
    /// The link as markup: the item's name in its quality's colour between white brackets.
    std::string link;
};
/// The item link that the item picker writes at the end of a line, from its last "[": "[", the colour tag of a
/// quality, the item's name and "<w>]". Absent when the line ends in anything else, such as a player's own markup.
std::optional<LinkedLine> itemLink(std::string_view text);

}  // namespace korvane::chat
