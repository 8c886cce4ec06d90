#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/comm/Holdings.h"
#include "app/csv/rows/GunIncreaseRow.h"
#include "app/csv/rows/GunRow.h"

/// The rules of guns. What draws them, or reads the player's own, is in "app/component/GunDisplay.h".
namespace korvane::GunUtil {

inline constexpr int ui_star_max = 5;
/// The values of the gun table's `is_main`.
inline constexpr int main_gun_flag = 1;
inline constexpr int vice_gun_flag = 0;

/// The gun and star that an item stands for; tests false for any other item.
GunRow getCsvByItemID(int item_id);
/// Whether a gun of this group type, once made, offers the share pop-up.
bool offersShare(int gun_group_type);
/// Whether the gun is made, and given stars, from pieces.
bool isUpstar(int gun_id);
/// The place of an attribute type in a list of properties, from 1; 0 for a type without one.
int property_order(int type);

/// Whether a gun set's bonus of `level_star` holds: every gun of the set is owned and each has at least that star.
/// `stars` holds each gun's star, 0 for one that is not owned; a star sum over the set does not count.
bool setLevelReached(std::span<const int> stars, int level_star);

struct Enhancement {
    int gun_id = 0;
    int series = 0;
    int from_level = 0;
    /// The next level; none is above the highest number that a server may send.
    int to_level = from_level == std::numeric_limits<int>::max() ? from_level : from_level + 1;
    /// Whether the first level that the player cannot pay for is still priced. It is the last in any case.
    bool allow_short = true;
};

struct CostItem {
    bool operator==(const CostItem&) const = default;

    int item_id = 0;
    int needed = 0;
    bool is_short = false;
    std::int64_t owned = 0;
};

struct Expend {
    bool operator==(const Expend&) const = default;

    /// The level reached: the one started from when the gun is at its cap.
    int level = 0;
    std::int64_t fee = 0;
    std::vector<CostItem> items;
    bool money_short = false;
    bool items_short = false;
};

/// The `gunincrease` row of an enhancement level of a gun of `series`. The group type is always that of the gun's
/// first star, whatever star it has reached, so a reset gives back what the enhancement cost. Tests false for a gun
/// or a level that the tables do not know.
GunIncreaseRow increaseRow(int gun_id, int series, int level);

/// The price of an enhancement, by default of one level.
Expend calcExpend(const Enhancement& enhancement, const Holdings& holdings);

struct Segments {
    /// Those reached on the way to the next star.
    int reached = 0;
    /// Makes `next` the value at that segment in place of the next star's.
    std::optional<int> preview;
    /// The next star's row unless given.
    GunRow next_row;
};

struct SegValue {
    bool operator==(const SegValue&) const = default;

    double current = 0;
    /// Absent at the last star.
    std::optional<double> next;
};

/// The value of a column between two stars. Absent when the gun has 0 there, or there is no such column.
std::optional<SegValue> segValue(const GunRow& row, std::string_view column, const Segments& segments = {});

}  // namespace korvane::GunUtil
