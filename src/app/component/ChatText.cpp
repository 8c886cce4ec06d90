#include "app/component/ChatText.h"

#include "app/helper/ui/FileHelper.h"
#include "engine/base/Strings.h"

namespace korvane::chat {
namespace {

constexpr std::size_t kMostDigits = 3;
constexpr double kFaceScale = 0.7;

/// The longest run of digits at the start of the text that can be a face's number.
std::string_view faceCode(std::string_view text) {
    auto code = text.substr(0, std::min(text.find_first_not_of("0123456789"), kMostDigits));
    while (parseNumber<int>(code) > FACE_NUM) code.remove_suffix(1);
    return code;
}

}  // namespace

std::string facePicture(int face) {
    return fmt::format("face/{:02}.png", face);
}

std::vector<Piece> parseMsg(std::string_view text) {
    std::vector<Piece> pieces;
    std::size_t taken = 0;
    for (auto slash = text.find('/'); slash != text.npos; slash = text.find('/', slash + 1)) {
        const auto code = faceCode(text.substr(slash + 1));
        if (code.empty()) continue;
        if (slash > taken) pieces.emplace_back(std::string(text.substr(taken, slash - taken)));
        pieces.emplace_back(*parseNumber<int>(code));
        taken = slash + 1 + code.size();
    }
    if (taken < text.size() || pieces.empty()) pieces.emplace_back(std::string(text.substr(taken)));
    return pieces;
}

std::string playerMarkup(std::string_view text) {
    std::string kept;
    std::string key(markup::kDefaultKey);
    for (const auto& segment : markup::parse(text)) {
        if (segment.kind == markup::Segment::Kind::Icon) {
            kept += fmt::format("<*{}>", segment.number);
        } else if (segment.kind == markup::Segment::Kind::Text && !segment.text.empty()) {
            if (segment.key != key) kept += fmt::format("<{}>", segment.key);
            key = segment.key;
            kept += literal(segment.text);
        }
    }
    return kept;
}

Ref<RichText> createRich(std::string_view text, std::string_view sender, const RichTextOptions& options) {
    const auto line = make<RichText>();
    if (!sender.empty()) line->pushText(fmt::format("<g>{}:", literal(sender)), options);
    for (const auto& piece : parseMsg(text)) {
        if (const auto* words = std::get_if<std::string>(&piece)) {
            line->pushText(playerMarkup(*words), options);
        } else if (const auto picture = facePicture(std::get<int>(piece)); helper::file::isExist(picture)) {
            const auto face = make<Sprite>(picture);
            face->scale(kFaceScale);
            line->pushNode(face);
        }
    }
    return line;
}

}  // namespace korvane::chat
