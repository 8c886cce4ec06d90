/*
 * Works out gun progress from table rows and values handed in, without changing any player record.
 * A star-up turns held pieces into a deposit and the progress after it. Enhancing is judged on a
 * price that `GunUtil::calcExpend` has already worked out, and remodelling on lists indexed by the
 * number of cap raises made.
 */
#include "app/comm/GunGrowth.h"

#include <algorithm>
#include <map>

#include "app/comm/Bounds.h"
#include "app/csv/rows/GunActivationRow.h"

namespace korvane::GunGrowth {
namespace {

/// Only the first two attributes of a position are held to their caps.
constexpr int kCappedAttributes = 2;

/// Entry `index` of a list, or `missing` beyond its end.
int entryOr(const std::vector<int>& list, int index, int missing) {
    return index >= 0 && index < std::ssize(list) ? list[index] : missing;
}

}  // namespace

// A row with no segments counts as one, which avoids a division by zero.
int segmentSize(const GunRow& next_row) {
    return next_row->need_exp() / std::max(1, next_row->segments());
}

int segmentOf(int star_exp, const GunRow& next_row) {
    const int segments = std::max(1, next_row->segments());
    const int size = segmentSize(next_row);
    // The clamp absorbs the remainder of the division: with 103 pieces in 5 segments the size is
    // 20, and 101 / 20 = 5 is held to 4. A size of 0 would divide by zero.
    return size <= 0 ? 0 : std::clamp(star_exp / size, 0, segments - 1);
}

Deposit starUp(const Progress& now, const GunRow& next_row, std::int64_t own_held, std::int64_t common_held) {
    // The progress is the server's: what is missing and what it comes to are worked out wider.
    const std::int64_t missing = std::max<std::int64_t>(0, std::int64_t{next_row->need_exp()} - now.star_exp);
    Deposit deposit{.after = now};
    deposit.own = clampToInt(std::clamp<std::int64_t>(own_held, 0, missing));
    // Common pieces only fill what the gun's own left open. With 70 of 100 in, 20 own and 50
    // common held, 20 and 10 are taken.
    deposit.common = clampToInt(std::clamp<std::int64_t>(common_held, 0, missing - deposit.own));
    const std::int64_t star_exp = std::int64_t{now.star_exp} + deposit.own + deposit.common;
    if (star_exp >= next_row->need_exp()) {
        // A new star starts from nothing; no surplus can be lost, as the deposit stops at what was
        // missing.
        deposit.after = {next_row->star(), 0, 0};
    } else {
        deposit.after = {now.star, clampToInt(star_exp), segmentOf(clampToInt(star_exp), next_row)};
    }
    return deposit;
}

// The first obstacle in this order is the one reported, so a gun short of both coins and items
// reads `CoinsShort`.
EnhanceVerdict checkEnhance(int enhance, int player_level, const GunUtil::Expend& price) {
    if (enhance >= player_level) return EnhanceVerdict::PlayerLevel;
    // A price that did not get past `enhance` found no further row. This holds only with shortages
    // allowed, because otherwise a level too dear to pay would also stay at `enhance`.
    if (price.level <= enhance) return EnhanceVerdict::Top;
    if (price.money_short) return EnhanceVerdict::CoinsShort;
    const auto short_items = std::ranges::count_if(price.items, &GunUtil::CostItem::is_short);
    if (short_items == 0) return EnhanceVerdict::Ready;
    return short_items == 1 ? EnhanceVerdict::ItemShort : EnhanceVerdict::ItemsShort;
}

std::pair<int, std::int64_t> shortOf(const GunUtil::Expend& price) {
    const auto item = std::ranges::find_if(price.items, &GunUtil::CostItem::is_short);
    if (item == price.items.end()) return {0, 0};
    return {item->item_id, item->needed - item->owned};
}

Position positionOf(const GunRemodelRow& row, const std::vector<int>& values, const std::vector<int>& limits,
                    int raises) {
    Position position;
    // The shortest list sets the length, so that the comparison reads past the end of none of
    // them. With nothing to compare, the position counts as at its caps.
    const auto compared =
        std::min({kCappedAttributes, int(values.size()), int(limits.size()), int(row->attr_type().size())});
    position.is_all_attr_max =
        std::equal(values.begin(), values.begin() + compared, limits.begin(), std::greater_equal());
    const auto steps = row->count();
    // The last entry of `count` is the raise at which the caps are final: with a last entry of 3,
    // the third raise ends it.
    position.is_all_limit_max = steps.empty() || steps.back() <= raises;
    position.stuff_id = row->stuff_id();
    position.stuff_count = entryOr(row->stuff_count(), raises, 1);
    position.piece_id = entryOr(row->item(), raises, 1);
    position.piece_count = entryOr(row->item_count(), raises, 0);
    return position;
}

int capAfter(const GunRemodelRow& row, int attribute, int raises) {
    const int initial = entryOr(row->limit_init(), attribute, 0);
    // The entry for the latest raise stands alone and is not added to earlier ones. An initial 200
    // with 15 percent at the second raise gives 230.
    const int percent = raises > 0 ? entryOr(row->add_percent(), raises - 1, 0) : 0;
    return initial + initial * percent / 100;
}

std::vector<std::pair<int, int>> activationTotals(const std::vector<int>& gun_ids) {
    // An ordered map yields the totals in type order. Guns without a row add nothing, and an id
    // listed twice counts twice.
    std::map<int, int> totals;
    for (const int gun_id : gun_ids) {
        if (const auto row = csv<GunActivationRow>(gun_id)) totals[row->activation_type()] += row->activation_value();
    }
    return {totals.begin(), totals.end()};
}

}  // namespace korvane::GunGrowth
