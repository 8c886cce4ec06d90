// The weapon chests: draws by the role's level from the chest table, paid by a free draw, a ticket or the chest's
// price, within the day's limits; every tenth draw of a chest draws by the tenth draw's weights.

#include "sandbox/features/treasure/Treasures.h"

#include "app/comm/TreasureRules.h"
#include "app/csv/rows/TreasureRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

using namespace korvane;

void setFreeTime(PlayerFlag& flags, int type, int time) {
    switch (type) {
        case kCoinChest: flags.set_treasure_free_time_1(time); break;
        case kDiamondChest: flags.set_treasure_free_time_2(time); break;
        default: flags.set_treasure_free_time_3(time); break;
    }
}

/// Pays for the draws, the cheapest way first.
void payForDraws(Role& role, int type, int draws) {
    auto& flags = role.flags();
    const int now = role.world.now();
    if (draws == 1 && treasureFreeDue(flags, type, now)) {
        setFreeTime(flags, type, now + treasureFreeInterval(type));
        if (type == kCoinChest) flags.set_treasure_times_1(flags.treasure_times_1() + 1);
        return;
    }
    const auto left = treasureDrawsLeft(flags, type, draws);
    require(!left || *left > 0, ERROR_TODAY_TIMES_MAX);
    countTreasureDraws(flags, type, draws);
    const auto ticket = treasureTicket(type, draws);
    if (ticket && amountOwned(role, *ticket) > 0) return pay(role, *ticket, 1);
    const auto price = treasurePrice(type, draws);
    pay(role, price->item_id, price->count);
}

/// Which weights a draw takes: the first draw of the diamond chest, a tenth draw, or any other.
enum class Odds { First, Tenth, Usual };

cells::Reward drawOnce(Role& role, const std::vector<TreasureRow>& rows, Odds odds) {
    const auto weight = [odds](const TreasureRow& row) {
        switch (odds) {
            case Odds::First: return row->first_rate_10();
            case Odds::Tenth: return row->rate_10();
            case Odds::Usual: break;
        }
        return row->rate();
    };
    const auto* row = pickByWeight(role.world.random(), rows, weight);
    // A chest without special weights for that draw draws by the usual ones.
    if (!row)
        row = require(pickByWeight(role.world.random(), rows, [](const TreasureRow& row) { return row->rate(); }),
                      ERROR_LOGIC);
    return {(*row)->item_id(),
            role.world.random().between((*row)->min_num(), std::max((*row)->min_num(), (*row)->max_num()))};
}

Int32IDValueArray openTreasure(Role& role, const Int32IDValue& request) {
    const int type = request.id();
    const int draws = request.value();
    require(treasurePrice(type, draws).has_value(), ERROR_REQUEST_PARAM_ERROR);
    const int level = role.player().level();
    std::vector<TreasureRow> rows;
    for (const auto& row : csvList<TreasureRow>()) {
        if (row->type() == type && row->min_lv() <= level && level <= row->max_lv()) rows.push_back(row);
    }
    require(!rows.empty(), ERROR_LOGIC);
    payForDraws(role, type, draws);

    auto& flags = role.flags();
    auto& forced = role.get(kNextDraws);
    const bool given = forced.array_size() == draws;
    Int32IDValueArray drawn;
    for (int i = 0; i < draws; ++i) {
        const int index = treasureIndex(flags, type) + 1;
        auto odds = index >= kDrawsToTenth ? Odds::Tenth : Odds::Usual;
        if (type == kDiamondChest && (flags.first_record() & kDiamondChestDrawn) == 0) {
            odds = Odds::First;
            flags.set_first_record(flags.first_record() | kDiamondChestDrawn);
        }
        setTreasureIndex(flags, type, index % kDrawsToTenth);
        const auto reward =
            given ? cells::Reward{forced.array(i).id(), forced.array(i).value()} : drawOnce(role, rows, odds);
        // A gun that the role has, or that an earlier draw gave, arrives as its pieces.
        grant(role, reward.item_id, reward.count);
        auto& entry = *drawn.add_array();
        entry.set_id(reward.item_id);
        entry.set_value(reward.count);
    }
    if (given) forced.Clear();
    return drawn;
}

}  // namespace

void addTreasures(Rules& rules) {
    rules.on<Int32IDValue>(ITEM_OPEN_TREASURE, openTreasure);
}

}  // namespace sandbox
