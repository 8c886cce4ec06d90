#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "app/comm/GunUtil.h"
#include "app/csv/rows/GunRemodelRow.h"

/// How a gun grows: its star by segments of pieces, its enhance level and its remodel positions. The strengthening
/// screens, the badges and the server all decide by these.
namespace korvane::GunGrowth {

/// The pieces of one segment of the next star: its `need_exp` over its `segments`, cut to a whole number. The last
/// segment ends at `need_exp` all the same.
int segmentSize(const GunRow& next_row);
/// The segments that so many pieces put in have reached, below the count of the next star's segments.
int segmentOf(int star_exp, const GunRow& next_row);

struct Progress {
    bool operator==(const Progress&) const = default;

    int star = 0;
    int star_exp = 0;
    int segment = 0;
};

struct Deposit {
    bool operator==(const Deposit&) const = default;

    /// What is taken: the gun's own pieces first, then common pieces, no more than the star still needs.
    int own = 0;
    int common = 0;
    Progress after;
};

/// What one star-up request does for a gun below its last star; nothing is taken when nothing is held.
Deposit starUp(const Progress& now, const GunRow& next_row, std::int64_t own_held, std::int64_t common_held);

enum class EnhanceVerdict {
    Ready,
    /// The gun is at the player's level, which it does not pass.
    PlayerLevel,
    /// `gunincrease` has no next level for it.
    Top,
    CoinsShort,
    /// One item of the price is short; `shortOf` names it.
    ItemShort,
    /// Several are.
    ItemsShort,
};

/// `price` is `calcExpend` of one level from `enhance`, with shortages allowed.
EnhanceVerdict checkEnhance(int enhance, int player_level, const GunUtil::Expend& price);
/// The first item of the price that is short, with what is missing of it; 0 items when none is.
std::pair<int, std::int64_t> shortOf(const GunUtil::Expend& price);

/// What a remodel position of a gun offers, by its row and the gun's values, caps and cap raises there.
struct Position {
    bool operator==(const Position&) const = default;

    /// None of the first two attributes is below its cap: a cap raise is offered in place of a remodel.
    bool is_all_attr_max = false;
    /// The caps may not be raised again.
    bool is_all_limit_max = false;
    int stuff_id = 0;
    /// What a remodel costs of `stuff_id`.
    int stuff_count = 0;
    /// What a cap raise costs; a count of 0 costs nothing.
    int piece_id = 0;
    int piece_count = 0;

    /// Whether it is complete: nothing is offered.
    bool complete() const { return is_all_attr_max && is_all_limit_max; }
};

Position positionOf(const GunRemodelRow& row, const std::vector<int>& values, const std::vector<int>& limits,
                    int raises);
/// The cap of one attribute of a position (from 0) after so many raises: its `limit_init`, raised by the percent of
/// `add_percent` at that count.
int capAfter(const GunRemodelRow& row, int attribute, int raises);

/// What owning these guns gives by their `gun_activation` rows: a total per attribute type, in type order.
std::vector<std::pair<int, int>> activationTotals(const std::vector<int>& gun_ids);

}  // namespace korvane::GunGrowth
