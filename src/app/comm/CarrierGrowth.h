#pragma once

#include <array>
#include <vector>

#include "app/csv/rows/CarrierRow.h"

/// How a carrier grows: levels bought with carrier energy or diamonds, each with a rolled multiplier of its
/// experience, and qualities once the level has reached their threshold. The enhancement screens, the badges and the
/// server all decide by these.
namespace korvane::CarrierGrowth {

enum class Mode { Normal = 1, Advanced = 2 };

/// The multipliers that `gold_rate` and `diamond_rate` of `carrier_exp` weigh, in the order of their entries.
inline constexpr std::array kMultipliers{1, 2, 4, 6, 8, 10};

/// The level that the next quality asks for: 25 for quality 10, 50 for 20 and so on.
int qualityThreshold(int quality);
/// How far the level has come towards that threshold, from 0 to 1.
double qualityRatio(int level, int quality);
/// The row at the next quality, which tests false at the top one.
CarrierRow nextQuality(int carrier_id, int star, int quality);

/// The highest level that a carrier reaches now: its row's `intensify_lv`, and no higher than the player.
int levelCap(const CarrierRow& row, int player_level);

struct Price {
    bool operator==(const Price&) const = default;

    /// Carrier energy or diamonds.
    int item_id = 0;
    int count = 0;
    /// The experience of one enhancement before its multiplier.
    int exp_add = 0;
};

/// Of one enhancement at `level`; no row at that level costs and gives nothing.
Price priceOf(int level, Mode mode);

/// The multiplier that a roll from 1 to the sum of the weights picks; 1 for weights that sum to nothing.
int multiplierOf(const std::vector<int>& weights, int roll);
/// The weights of the mode's multipliers at `level`.
std::vector<int> weightsOf(int level, Mode mode);

struct Level {
    bool operator==(const Level&) const = default;

    int level = 0;
    int exp = 0;
};

/// Adds experience within the level's `exp` of `carrier_exp`; at the cap the rest waits, up to one level's worth.
Level addExp(const Level& now, int gain, int cap);

}  // namespace korvane::CarrierGrowth
