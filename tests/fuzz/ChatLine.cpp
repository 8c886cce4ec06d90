// Draws any bytes as a chat line: its faces, its words and its item link.

#include "app/text/ChatLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/text/Markup.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace korvane;

using fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int faces = 0;
    for (const auto& piece : chat::linePieces(text)) {
        if (const auto* face = std::get_if<int>(&piece)) {
            require(*face >= 0 && *face <= chat::FACE_NUM);
            ++faces;
            continue;
        }
        // The words show as they are written: no colour, icon, size or break of the player's takes effect.
        for (const auto& segment : markup::parse(std::get<std::string>(piece))) {
            require(segment.kind == markup::Segment::Kind::Text && segment.number == 0);
            require(segment.key == markup::kDefaultKey);
        }
    }
    require(faces <= chat::MOST_FACES);
    require(std::ranges::count(chat::parseMsg(text), chat::Piece(std::string())) <= 1);

    // An item link is cut from the last bracket, and shows a name in one colour between white brackets.
    if (const auto link = chat::itemLink(text)) {
        require(link->words == text.substr(0, text.rfind('[')));
        const auto segments = markup::parse(link->link);
        require(segments.size() <= 3 && segments.back().key == "w" && segments.back().text == "]");
        for (const auto& segment : segments)
            require(segment.kind == markup::Segment::Kind::Text && segment.number == 0);
    }
    return 0;
}
