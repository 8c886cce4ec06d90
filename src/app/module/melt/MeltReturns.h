#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/global/Record.h"
#include "app/helper/links/ItemArgs.h"
#include "app/protobuf/config/Reward.pb.h"

/// What the workshop's splits and resets give back, as previewed from the tables and as a reply reports it.
namespace korvane::melt {

struct Range {
    bool operator==(const Range&) const = default;

    std::int64_t least = 0;
    std::int64_t most = 0;
};

/// The pieces of the bag that can be split, the lowest quality first.
Records<LogicMsg_pb::ItemInfo> splittablePieces();
/// The first five of them, in slots 1 upward.
SplitChoice quickFill(const Records<LogicMsg_pb::ItemInfo>& pieces);

/// The drops of each piece's `random_id` and the refine stones spent on it. A stone's entry stands even at 0.
std::map<int, Range> splitPreview(const SplitChoice& choice);
/// The enhancement materials of levels 1 to `level`; only totals above 0.
std::map<int, std::int64_t> resetReturns(int gun_id, int star, int level);
/// What a tower floor's row gives, coins (item 8) by the player's level; only totals above 0.
std::map<int, std::int64_t> towerRewards(int reward_id, int player_level);
/// A split reply's entries added up by item; only totals above 0.
std::map<int, std::int64_t> splitResult(const ConfigMsg_pb::MissionRewardList& reply);

/// Whether any piece is better than green, which the workshop asks about before splitting.
bool hasBlueOrBetter(const SplitChoice& choice);
/// The frame of a quality's colour grade: its whole tens, so 21 to 23 take the blue one.
int qualityGrade(int quality);

}  // namespace korvane::melt
