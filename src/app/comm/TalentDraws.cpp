/*
 * Looks up lottery and shop prices in the config tables, keeping "no such row" apart from a real
 * answer.
 */
#include "app/comm/TalentDraws.h"

#include "app/csv/rows/TalentPriceRow.h"
#include "app/csv/rows/TalentStoreRow.h"

namespace korvane::TalentDraws {

std::optional<Price> drawPrice(int hero_type, int draws) {
    const auto row = csv<TalentPriceRow>(hero_type);
    if (!row) return std::nullopt;
    // Ten draws have columns of their own, so their price need not be ten times the single one.
    if (draws == kOneDraw) return Price{row->price_1(), row->score_1()};
    if (draws == kTenDraws) return Price{row->price_10(), row->score_10()};
    return std::nullopt;
}

std::optional<bool> canBuy(int store_id, int talent_score) {
    const auto row = csv<TalentStoreRow>(store_id);
    if (!row) return std::nullopt;
    return talent_score >= row->price();
}

}  // namespace korvane::TalentDraws
