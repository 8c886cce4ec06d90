#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/csv/rows/Grade3v3Row.h"

namespace korvane::honor {

/// The table's number of the grade `ahead` of the player's rank, which the server counts from 0 and the table from 1;
/// beyond the largest number, the largest, which no row has.
inline int gradeNumber(int rank, int ahead = 1) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{rank} + ahead, std::numeric_limits<int>::max()));
}

/// The row of the highest grade up to `number`, or none below the first.
inline Grade3v3Row gradeAtMost(int number) {
    Grade3v3Row best;
    for (const auto& row : csvAll<Grade3v3Row>()) {
        if (row->id() <= number && (!best || row->id() > best->id())) best = row;
    }
    return best;
}

}  // namespace korvane::honor
