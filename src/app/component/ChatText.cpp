/*
 * Turns a chat line into rich text: the sender's name, then the pieces into which the line is cut,
 * as words or face pictures. The writer is passed to the cutting, and `writerOf` derives it from
 * the channel.
 */
#include "app/component/ChatText.h"

#include "app/comm/SocialRules.h"
#include "app/helper/ui/FileHelper.h"
#include "app/text/Markup.h"

namespace korvane::chat {
namespace {

constexpr double kFaceScale = 0.7;

}  // namespace

std::string facePicture(int face) {
    return fmt::format(FACE_NAME_FORMAT, face);
}

Ref<RichText> createRich(std::string_view text, std::string_view sender, const RichTextOptions& options,
                         Writer writer) {
    const auto line = make<RichText>();
    if (!sender.empty()) line->pushText(fmt::format("<g>{}:", literal(sender)), options);
    for (const auto& piece : linePieces(chatTextShown(text), writer)) {
        // A piece is either words or the number of a face. A face without a picture file is left
        // out, and the rest of the line still shows.
        if (const auto* words = std::get_if<std::string>(&piece)) {
            line->pushText(*words, options);
        } else if (const auto picture = facePicture(std::get<int>(piece)); helper::file::isExist(picture)) {
            const auto face = make<Sprite>(picture);
            face->scale(kFaceScale);
            line->pushNode(face);
        }
    }
    return line;
}

Writer writerOf(const LogicMsg_pb::ChatReceiveMsg& line) {
    return line.channel() == LogicMsg_pb::CHAT_CHANNEL_SYSTEM ? Writer::Server : Writer::Player;
}

std::optional<LinkedLine> itemLinkOf(const LogicMsg_pb::ChatReceiveMsg& line) {
    // Text that merely looks like a link gives none unless the message carries items.
    if (line.id_items().array_size() == 0) return std::nullopt;
    return itemLink(line.msg());
}

}  // namespace korvane::chat
