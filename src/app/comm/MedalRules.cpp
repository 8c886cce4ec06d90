/*
 * Judges whether a medal can gain a level or a star from its table row and what the player owns.
 * Both checks rule out a closed medal first, then a finished one, and compare the price last.
 */
#include "app/comm/MedalRules.h"

#include "app/csv/rows/MedalRow.h"
#include "app/csv/rows/MedalUpgradeRow.h"

namespace korvane::MedalRules {
namespace {

MedalRow openMedal(int item_id) {
    const auto row = csv<MedalRow>(item_id);
    return row && row->whether_open() > 0 ? row : MedalRow();
}

}  // namespace

std::optional<int> exploitOf(int item_id, int level) {
    const auto row = csv<MedalRow>(item_id);
    // Prices are keyed by the medal's type, so medals of one type share them.
    const auto price = row ? csv<MedalUpgradeRow>(row->medal_type(), level) : MedalUpgradeRow();
    return price ? std::optional(price->exploit()) : std::nullopt;
}

Verdict checkLevelUp(int item_id, int level, int merit) {
    if (!openMedal(item_id)) return Verdict::Closed;
    const auto exploit = exploitOf(item_id, level);
    // The top level is full even if a price row exists for it.
    if (level >= kTopLevel || !exploit) return Verdict::Full;
    return merit >= *exploit ? Verdict::Ready : Verdict::Short;
}

Verdict checkStarUp(int item_id, const Holdings& holdings) {
    const auto row = openMedal(item_id);
    if (!row) return Verdict::Closed;
    if (row->update_id() <= 0 || !csv<MedalRow>(row->update_id())) return Verdict::Full;
    return holdings(row->promote_id()) >= row->promote_num() ? Verdict::Ready : Verdict::Short;
}

}  // namespace korvane::MedalRules
