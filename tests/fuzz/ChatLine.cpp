// Draws any bytes as a chat line: its faces, its colours and its item link.

#include "app/helper/text/ChatLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/helper/text/Markup.h"

namespace {

using namespace korvane;

void require(bool holds) {
    if (!holds) std::abort();
}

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
        // The words keep their colours and icons, and neither break the line nor change its size.
        for (const auto& segment : markup::parse(std::get<std::string>(piece))) {
            require(segment.kind != markup::Segment::Kind::Break);
            require(segment.kind == markup::Segment::Kind::Icon || segment.number == 0);
        }
    }
    require(faces <= chat::MOST_FACES);
    require(std::ranges::count(chat::parseMsg(text), chat::Piece(std::string())) <= 1);

    // An item link is cut from its last bracket and shown as the player's markup.
    if (const auto bracket = text.rfind('['); bracket != text.npos) {
        for (const auto& segment : markup::parse(chat::playerMarkup(text.substr(bracket)))) {
            require(segment.kind != markup::Segment::Kind::Break);
        }
    }
    return 0;
}
