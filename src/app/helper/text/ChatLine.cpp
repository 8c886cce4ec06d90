/*
 * Splits a chat line into words and face numbers, and cuts a player's markup down to what a chat
 * line may show. `linePieces` is the whole path: `parseMsg` finds the faces, then the inner
 * `playerMarkup` rewrites each run of words. One colour key passes from run to run, so the pieces
 * must be handled in order.
 */
#include "app/helper/text/ChatLine.h"

#include <fmt/format.h>

#include "app/helper/text/Markup.h"
#include "engine/base/Strings.h"

namespace korvane::chat {
namespace {

constexpr std::size_t kMostDigits = 3;

/// The longest run of digits at the start of the text that can be a face's number.
std::string_view faceCode(std::string_view text) {
    // Takes three digits at most, then shortens them until the number is no more than 33: "345"
    // gives "3", and "45" stays words. A single digit always passes, so the result is empty only
    // without digits.
    auto code = text.substr(0, std::min(text.find_first_not_of("0123456789"), kMostDigits));
    while (engine::parseNumber<int>(code) > FACE_NUM) code.remove_suffix(1);
    return code;
}

/// `key` is the colour in force before the words, and becomes the one in force after them.
std::string playerMarkup(std::string_view text, std::string& key) {
    std::string kept;
    // Starts from the default for each run, so a run that inherits another colour opens with its
    // tag: "<g>hi/5yo" gives "<g>hi", 5 and "<g>yo".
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
    // An empty line still gives one empty piece.
    if (taken < text.size() || pieces.empty()) pieces.emplace_back(std::string(text.substr(taken)));
    return pieces;
}

std::string playerMarkup(std::string_view text) {
    std::string key(markup::kDefaultKey);
    return playerMarkup(text, key);
}

std::vector<Piece> linePieces(std::string_view text) {
    std::vector<Piece> pieces;
    std::string key(markup::kDefaultKey);
    int faces = 0;
    for (const auto& piece : parseMsg(text)) {
        if (const auto* words = std::get_if<std::string>(&piece)) {
            pieces.emplace_back(playerMarkup(*words, key));
        } else if (faces < MOST_FACES) {
            pieces.push_back(piece);
            ++faces;
        }
    }
    return pieces;
}

}  // namespace korvane::chat
