/*
 * Works out a carrier's levels, quality thresholds and enhancement prices from the design tables,
 * holding no state. For one enhancement, `priceOf` gives the cost and base experience, `weightsOf`
 * supplies the weights that `multiplierOf` rolls on, and `addExp` turns the gain into levels up to
 * the given cap.
 */
#include "app/comm/CarrierGrowth.h"

#include <algorithm>
#include <numeric>

#include "app/csv/rows/CarrierExpRow.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane::CarrierGrowth {
namespace {

constexpr int kLowestQuality = 10;
constexpr int kQualityStep = 10;
constexpr int kLevelsPerQuality = 25;

}  // namespace

int qualityThreshold(int quality) {
    return std::max(quality, kLowestQuality) / kQualityStep * kLevelsPerQuality;
}

double qualityRatio(int level, int quality) {
    const int threshold = qualityThreshold(quality);
    if (level >= threshold) return 1;
    // The stretch towards a threshold starts 25 levels below it: level 30 at quality 20 gives (30
    // - 25) / 25 = 0.2. Levels below the stretch give 0.
    return std::max(0.0, double(level - (threshold - kLevelsPerQuality)) / kLevelsPerQuality);
}

CarrierRow nextQuality(int carrier_id, int star, int quality) {
    if (!csv<CarrierRow>(carrier_id, 1, quality + kQualityStep)) return {};
    return csv<CarrierRow>(carrier_id, star, quality + kQualityStep);
}

int levelCap(const CarrierRow& row, int player_level) {
    return std::min(row->intensify_lv(), player_level);
}

Price priceOf(int level, Mode mode) {
    const auto row = csv<CarrierExpRow>(level);
    if (!row) return {};
    if (mode == Mode::Normal) return {ConfigMsg_pb::REWARD_TYPE_CARRIER_ENERGY, row->gold(), row->exp_add()};
    return {ConfigMsg_pb::REWARD_TYPE_POINT, row->diamond(), row->exp_add()};
}

int multiplierOf(const std::vector<int>& weights, int roll) {
    for (std::size_t i = 0; i < weights.size() && i < kMultipliers.size(); ++i) {
        roll -= std::max(0, weights[i]);
        // Weights {50, 30, 20} and a roll of 60 leave 10, then -20, which picks the second
        // multiplier, 2. An entry without weight is never picked, even when the roll is already
        // spent.
        if (roll <= 0 && weights[i] > 0) return kMultipliers[i];
    }
    return 1;
}

std::vector<int> weightsOf(int level, Mode mode) {
    const auto row = csv<CarrierExpRow>(level);
    if (!row) return {};
    return mode == Mode::Normal ? row->gold_rate() : row->diamond_rate();
}

Level addExp(const Level& now, int gain, int cap) {
    Level after = now;
    long long exp = static_cast<long long>(now.exp) + std::max(gain, 0);
    for (auto row = csv<CarrierExpRow>(after.level); row && after.level < cap && exp >= row->exp();
         row = csv<CarrierExpRow>(after.level)) {
        exp -= row->exp();
        ++after.level;
    }
    const auto row = csv<CarrierExpRow>(after.level);
    // Below the cap the loop has left less than the row's `exp`, so this bound matters only at the
    // cap; a level without a row keeps no experience.
    after.exp = static_cast<int>(std::min<long long>(exp, row ? row->exp() : 0));
    return after;
}

}  // namespace korvane::CarrierGrowth
