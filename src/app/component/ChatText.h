#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/helper/ui/RichText.h"
#include "app/protobuf/logic/Social.pb.h"
#include "app/text/ChatLine.h"

namespace korvane::chat {

std::string facePicture(int face);
/// A line with its faces, as far as a line is shown; a sender's name goes first, in green and just as it is written.
Ref<RichText> createRich(std::string_view text, std::string_view sender = {}, const RichTextOptions& options = {},
                         Writer writer = Writer::Player);
/// The server writes the system channel's lines; players write the others.
Writer writerOf(const LogicMsg_pb::ChatReceiveMsg& line);
/// The line cut at its item link, when it links a stack and ends in the link that the item picker writes.
std::optional<LinkedLine> itemLinkOf(const LogicMsg_pb::ChatReceiveMsg& line);

}  // namespace korvane::chat
