#pragma once

#include <string>
#include <string_view>

#include "app/helper/text/ChatLine.h"
#include "app/helper/ui/RichText.h"

namespace korvane::chat {

std::string facePicture(int face);
/// A player's line with its faces, as far as a line is shown; a sender's name goes first, in green and just as it is
/// written.
Ref<RichText> createRich(std::string_view text, std::string_view sender = {}, const RichTextOptions& options = {});

}  // namespace korvane::chat
