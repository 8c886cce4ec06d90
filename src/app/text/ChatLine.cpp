#include "app/text/ChatLine.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/config/GameConfig.h"
#include "app/text/Markup.h"
#include "engine/base/Strings.h"

namespace korvane::chat {
namespace {

constexpr std::size_t kMostDigits = 3;

/// The longest run of digits at the start of the text that can be a face's number.
std::string_view faceCode(std::string_view text) {
    auto code = text.substr(0, std::min(text.find_first_not_of("0123456789"), kMostDigits));
    while (engine::parseNumber<int>(code) > FACE_NUM) code.remove_suffix(1);
    return code;
}

/// The colour tags of the qualities, and the white of a quality that has none.
bool isQualityTag(std::string_view tag) {
    return tag == "w" || std::ranges::find(GameConfig::QUALITY_RICH_TAG, tag) != GameConfig::QUALITY_RICH_TAG.end();
}

/// The server's markup with only its colours and icons: no size steps or line breaks, which the ticker cannot hold.
/// `key` is the colour in force before the words, and becomes the one in force after them.
std::string serverMarkup(std::string_view text, std::string& key) {
    std::string kept;
    std::string written(markup::kDefaultKey);
    for (const auto& segment : markup::parse(text, {.default_key = key})) {
        if (segment.kind == markup::Segment::Kind::Icon) {
            kept += fmt::format("<*{}>", segment.number);
        } else if (segment.kind == markup::Segment::Kind::Text && !segment.text.empty()) {
            if (segment.key != written) kept += fmt::format("<{}>", segment.key);
            written = key = segment.key;
            kept += literal(segment.text);
        }
    }
    return kept;
}

}  // namespace

std::vector<Piece> parseMsg(std::string_view text) {
    std::vector<Piece> pieces;
    std::size_t taken = 0;
    for (auto slash = text.find('/'); slash != text.npos; slash = text.find('/', slash + 1)) {
        const auto code = faceCode(text.substr(slash + 1));
        if (code.empty()) continue;
        if (slash > taken) pieces.emplace_back(std::string(text.substr(taken, slash - taken)));
        pieces.emplace_back(*engine::parseNumber<int>(code));
        taken = slash + 1 + code.size();
    }
    if (taken < text.size() || pieces.empty()) pieces.emplace_back(std::string(text.substr(taken)));
    return pieces;
}

std::vector<Piece> linePieces(std::string_view text, Writer writer) {
    std::vector<Piece> pieces;
    std::string key(markup::kDefaultKey);
    int faces = 0;
    for (const auto& piece : parseMsg(text)) {
        if (const auto* words = std::get_if<std::string>(&piece)) {
            pieces.emplace_back(writer == Writer::Server ? serverMarkup(*words, key) : literal(*words));
        } else if (faces < MOST_FACES) {
            pieces.push_back(piece);
            ++faces;
        }
    }
    return pieces;
}

std::optional<LinkedLine> itemLink(std::string_view text) {
    constexpr std::string_view kEnd = "<w>]";
    const auto bracket = text.rfind('[');
    if (bracket == text.npos) return std::nullopt;
    auto link = text.substr(bracket + 1);
    const auto tag_end = link.find('>');
    if (!link.starts_with('<') || tag_end == link.npos || !link.ends_with(kEnd)) return std::nullopt;
    const auto tag = link.substr(1, tag_end - 1);
    const auto name = link.substr(tag_end + 1, link.size() - tag_end - 1 - kEnd.size());
    if (!isQualityTag(tag) || name.find_first_of("<>") != name.npos) return std::nullopt;
    return LinkedLine{std::string(text.substr(0, bracket)), fmt::format("[<{}>{}{}", tag, literal(name), kEnd)};
}

}  // namespace korvane::chat
