#pragma once

#include "app/protobuf/Base.pb.h"

/// The time-limited medals of the auction house: their ids stand apart from the hero medals' in the `medal` table.
namespace korvane::TimedMedals {

/// The special medal, above the five stars.
inline constexpr int kSpecial = 30006;
inline constexpr int kFirst = 30101;
inline constexpr int kLast = 30199;

bool isTimed(int item_id);

/// A medal's bonuses from its row: for each "type_N", a positive "per_N" is a percent bonus (in hundredths of a
/// per cent), else a positive "value_N" a flat one. Empty without a row.
struct Bonuses {
    Base_pb::AttributeAddList adds;
    Base_pb::AttributeAddList percents;
};
Bonuses bonusesOf(int item_id);

}  // namespace korvane::TimedMedals
