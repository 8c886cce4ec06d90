#pragma once

#include <optional>

/// The prices of the talent lottery, paid in diamonds, and of the talent shop, paid in talent points.
namespace korvane::TalentDraws {

inline constexpr int kOneDraw = 1;
inline constexpr int kTenDraws = 10;

struct Price {
    bool operator==(const Price&) const = default;

    /// In diamonds.
    int price = 0;
    /// The talent points that come with the draws.
    int score = 0;
};

/// Of one or ten draws from a hero type's lottery; absent for another number, or a type without a `talent_price` row.
std::optional<Price> drawPrice(int hero_type, int draws);

/// Whether so many talent points buy a `talent_store` row. Absent without the row.
std::optional<bool> canBuy(int store_id, int talent_score);

}  // namespace korvane::TalentDraws
