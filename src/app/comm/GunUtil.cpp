/*
 * Answers questions about guns from the loaded tables: which gun an item stands for, what
 * enhancing costs and what a column is worth between stars. Prices are built level by level, with
 * the player's stock read through the `Holdings` passed in, so the same rules serve any source of
 * holdings. The only state kept is a per-thread index from items to gun rows, rebuilt when the
 * tables change.
 */
#include "app/comm/GunUtil.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "app/config/Constants.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane::GunUtil {
namespace {

constexpr int kCostSlots = 4;

// Spares `getCsvByItemID` a walk through the whole gun table on each call.
struct ItemIndex {
    /// The index is made anew when the tables have been loaded again.
    Owner tables;
    std::unordered_map<int, GunRow> rows;
};

void addLevel(Expend& expend, const GunIncreaseRow& level, const Holdings& holdings) {
    ++expend.level;
    expend.fee += level->fee();
    // The test is against the running total, not this level's fee alone, since all levels so far
    // are paid from one purse.
    expend.money_short = holdings(ConfigMsg_pb::REWARD_TYPE_MONEY) < expend.fee;
    for (int slot = 1; slot <= kCostSlots; ++slot) {
        const int item_id = level->cell("item{}", slot).integer();
        const int count = level->cell("num{}", slot).integer();
        // An unused slot has no item or no count; pricing it would add an empty entry to the list.
        if (item_id <= 0 || count <= 0) continue;
        // Items are merged by id, so one asked for by two slots or by several levels is held
        // against its whole need. 5 here and 10 before make 15 needed.
        auto item = std::ranges::find(expend.items, item_id, &CostItem::item_id);
        if (item == expend.items.end()) item = expend.items.insert(item, {item_id});
        item->needed += count;
        item->owned = holdings(item_id);
        item->is_short = item->owned < item->needed;
        expend.items_short |= item->is_short;
    }
}

}  // namespace

GunRow getCsvByItemID(int item_id) {
    // One index per thread, so that lookups need no lock.
    thread_local ItemIndex index;
    if (const Owner tables(&csvTables()); index.tables != tables) {
        index.rows.clear();
        for (const auto& row : csvAll<GunRow>()) {
            // Gun rows without an item are left out, so a lookup of 0 finds nothing. Where several
            // rows name one item, the last in table order wins.
            if (row->item_id() != 0) index.rows.insert_or_assign(row->item_id(), row);
        }
        // Set only once the rows are in, so a build that throws is started afresh by the next
        // call.
        index.tables = tables;
    }
    const auto found = index.rows.find(item_id);
    return found == index.rows.end() ? GunRow() : found->second;
}

bool offersShare(int gun_group_type) {
    return std::ranges::count(ShareGuns, gun_group_type) > 0;
}

bool isUpstar(int gun_id) {
    const auto first_star = csv<GunRow>(gun_id, 1);
    // A missing first star is an error in the tables, not a gun without pieces, so it is not
    // answered with false.
    if (!first_star) fail("please check your gun.csv !");
    return first_star->item_id() != 0;
}

int property_order(int type) {
    using namespace Base_pb;
    // The position in this list is the result, so moving an entry changes the order of every list
    // sorted by it.
    static constexpr std::array kOrder{ATTR_PHY_ATK,
                                       ATTR_PHY_DEF,
                                       ATTR_ENG_ATK,
                                       ATTR_ENG_DEF,
                                       ATTR_MAX_HP,
                                       ATTR_CRIT,
                                       ATTR_ANTI_CRIT,
                                       ATTR_SPEED_PERCENT,
                                       ATTR_ADDHP_PERCENT,
                                       ATTR_GUN_BONUS_PHY,
                                       ATTR_GUN_BONUS_ENG,
                                       ATTR_GUN_BULLET_MAX,
                                       ATTR_GUN_BULLET_MAX_PVP,
                                       ATTR_GUN_CLIP_CD,
                                       ATTR_DEFINITION,
                                       ATTR_FIRE_DISTANCE,
                                       ATTR_FIRE_SPEED,
                                       ATTR_BATTLE_ATTRS};
    const auto place = std::find(kOrder.begin(), kOrder.end(), type);
    return place == kOrder.end() ? 0 : static_cast<int>(place - kOrder.begin()) + 1;
}

bool setLevelReached(std::span<const int> stars, int level_star) {
    // An empty set is ruled out first because `all_of` is true for it. The test for `star > 0`
    // keeps an unowned gun from passing when `level_star` is 0.
    return !stars.empty() &&
           std::ranges::all_of(stars, [level_star](int star) { return star > 0 && star >= level_star; });
}

GunIncreaseRow increaseRow(int gun_id, int series, int level) {
    const auto first_star = csv<GunRow>(gun_id, 1);
    return first_star ? csv<GunIncreaseRow>(level, series, first_star->gun_group_type()) : GunIncreaseRow();
}

Expend calcExpend(const Enhancement& enhancement, const Holdings& holdings) {
    Expend expend{enhancement.from_level};
    // A gun that the tables do not know, as a garbled reply may name, has no level to buy.
    while (expend.level < enhancement.to_level) {
        const auto level = increaseRow(enhancement.gun_id, enhancement.series, expend.level + 1);
        if (!level) break;
        // Each level is tried on a copy, so that `expend` stays at the last level that can be
        // paid.
        auto further = expend;
        addLevel(further, level, holdings);
        // From level 3 to 6 with only 4 and 5 affordable, this returns level 6 with its shortage
        // flags when shortages are allowed, else level 5 without them.
        if (further.money_short || further.items_short) return enhancement.allow_short ? further : expend;
        expend = std::move(further);
    }
    return expend;
}

std::optional<SegValue> segValue(const GunRow& row, std::string_view column, const Segments& segments) {
    const auto cell = row->cell(column);
    if (!cell || cell.number() == 0) return std::nullopt;
    const double own = cell.number();
    // A row given by the caller spares the lookup; without a next star the column's own value
    // stands alone.
    const auto next_row = segments.next_row ? segments.next_row : csv<GunRow>(row->id(), row->star() + 1);
    if (!next_row) return SegValue{own};

    const double next = next_row->cell(column).number();
    const int count = std::max(1, next_row->segments());
    // Even steps from this star's value to the next: from 100 to 200 in 5 segments, segment 2 is
    // worth 140.
    const auto at = [&](int segment) { return own + segment * (next - own) / count; };
    // A preview is followed only while segments remain to be reached; after that `next` is the
    // full value of the next star.
    return SegValue{at(std::max(0, segments.reached)),
                    segments.preview && segments.reached < count ? at(*segments.preview) : next};
}

}  // namespace korvane::GunUtil
