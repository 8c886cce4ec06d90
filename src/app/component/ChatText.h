#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/component/RichText.h"

/// The text of a chat line: markup in which "/" and a number stands for a face.
namespace korvane::chat {

inline constexpr int FACE_NUM = 33;

/// Markup, or the number of a face.
using Piece = std::variant<std::string, int>;

std::string facePicture(int face);
std::vector<Piece> parseMsg(std::string_view text);
/// A player's markup with only its colours and icons, which item links need: no size steps or line breaks, and
/// every other bracket shown as written.
std::string playerMarkup(std::string_view text);
/// A player's line with its faces; a sender's name goes first, in green and just as it is written.
Ref<RichText> createRich(std::string_view text, std::string_view sender = {}, const RichTextOptions& options = {});

}  // namespace korvane::chat
