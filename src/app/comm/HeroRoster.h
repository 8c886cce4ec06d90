#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/protobuf/logic/Item.pb.h"

/// What the roster works out for locked heroes and empty slots.
namespace korvane::HeroRoster {

/// The special heroes: `THREE_OPENS` without the type of the player's first unlocked hero (by instance id), and then
/// without its last element, whatever that is. A special hero needs no pieces: its locked record is unlocked as it is.
std::vector<int> trimThreeOpens(std::vector<int> three_opens, std::optional<int> first_unlocked_type);

/// The pieces that a hero unlocked by pieces still lacks; 0 once it can be unlocked.
int lackPieceNum(std::int64_t owned, int piece_count);

/// What decides which of two pieces of equipment is the better one to wear.
struct PieceRank {
    int quality = 0;
    int use_level = 0;
    int score = 0;
};

/// Of a piece in the bag: the quality of its `item` row, its use level and its score.
PieceRank rankOf(const LogicMsg_pb::ItemInfo& piece);

/// The higher quality first, then the higher use level, then the higher score. Every pair that this decides keeps
/// its order, so that sorting by it is sound.
bool isBetterPiece(const PieceRank& a, const PieceRank& b);

}  // namespace korvane::HeroRoster
