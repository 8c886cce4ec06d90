/*
 * Small rules for lists of heroes and pieces, worked out from the arguments and, for quality, the
 * item table.
 */
#include "app/comm/HeroRoster.h"

#include <algorithm>
#include <tuple>

#include "app/csv/rows/ItemRow.h"

namespace korvane::HeroRoster {

std::vector<int> trimThreeOpens(std::vector<int> three_opens, std::optional<int> first_unlocked_type) {
    if (first_unlocked_type) {
        const auto found = std::ranges::find(three_opens, *first_unlocked_type);
        if (found != three_opens.end()) three_opens.erase(found);
    }
    // The last entry goes whether or not the type was found: {1, 2, 3} with type 2 leaves {1}.
    if (!three_opens.empty()) three_opens.pop_back();
    return three_opens;
}

int lackPieceNum(std::int64_t owned, int piece_count) {
    // A negative holding counts as 0, so the lack never exceeds `piece_count`.
    return static_cast<int>(std::max<std::int64_t>(0, piece_count - std::max<std::int64_t>(owned, 0)));
}

PieceRank rankOf(const LogicMsg_pb::ItemInfo& piece) {
    const auto row = csv<ItemRow>(piece.item_id());
    // The table's quality outranks the one sent with the piece.
    return {row ? row->quality() : piece.quality(), piece.use_level(), piece.equip_info().score()};
}

bool isBetterPiece(const PieceRank& a, const PieceRank& b) {
    // Strict, so neither of two equal pieces is better.
    return std::tie(a.quality, a.use_level, a.score) > std::tie(b.quality, b.use_level, b.score);
}

}  // namespace korvane::HeroRoster
