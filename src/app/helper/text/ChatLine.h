#pragma once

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
/// A player's markup with only its colours and icons, which item links need: no size steps or line breaks, and
/// every other bracket shown as written.
std::string playerMarkup(std::string_view text);
/// The line as it is drawn: each piece of words a player's markup that goes on in the colour that the words before
/// the face had, and no more than `MOST_FACES` faces.
std::vector<Piece> linePieces(std::string_view text);

}  // namespace korvane::chat
