// Diamonds for coins, energy and honour, at prices that rise through the day; and for items, at their fixed prices.

#include "app/comm/Purchases.h"

#include "app/csv/rows/ItemRow.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

/// The first price, and once more for every second purchase made.
int risingFee(int first, int bought) {
    return first * (1 + bought / 2);
}

void refreshTerms(Role& role) {
    auto& flags = role.flags();
    // As the texts of the table `vip` promise.
    flags.set_max_buy_energy_times(2 + role.player().vip());
    flags.set_max_point_to_money_times(5 + 2 * role.player().vip());

    flags.set_point_to_money_fee(risingFee(10, flags.point_to_money_times()));
    flags.set_buy_energy_fee(risingFee(50, flags.buy_energy_times()));
    flags.set_point_to_prestige_fee(risingFee(20, flags.point_to_prestige_times()));
}

/// Grants the amount or, with luck, a multiple. The result is the multiplier and what was granted.
Int32IDValue grantWithLuck(Role& role, int item_id, int amount) {
    const int percent = role.world.random().between(1, 100);
    const int multiplier = percent <= 1 ? 10 : percent <= 5 ? 5 : percent <= 25 ? 2 : 1;
    grant(role, item_id, amount * multiplier);
    return PROTO<Int32IDValue>(multiplier, amount * multiplier);
}

Int32IDValue buyCoins(Role& role) {
    auto& flags = role.flags();
    const int bought = flags.point_to_money_times();
    require(bought < flags.max_point_to_money_times(), ERROR_POINT_TO_MONEY_TIMES_MAX);
    pay(role, REWARD_TYPE_POINT, flags.point_to_money_fee());
    flags.set_point_to_money_times(bought + 1);
    role.report({"point_to_money"});
    return grantWithLuck(role, REWARD_TYPE_MONEY, coinsPerPurchase(role.player().level(), bought));
}

Int32Value buyEnergy(Role& role) {
    auto& flags = role.flags();
    require(flags.buy_energy_times() < flags.max_buy_energy_times(), ERROR_BUY_ENERGY_TIMES);
    pay(role, REWARD_TYPE_POINT, flags.buy_energy_fee());
    flags.set_buy_energy_times(flags.buy_energy_times() + 1);
    role.report({"buy_energy"});
    grant(role, REWARD_TYPE_ENERGY, kEnergyPerPurchase);
    return PROTO<Int32Value>(kEnergyPerPurchase);
}

Int32IDValue buyHonor(Role& role) {
    auto& flags = role.flags();
    require(flags.point_to_prestige_times() < flags.max_point_to_prestige_times(), ERROR_POINT_TO_PRESTIGE_TIMES_MAX);
    pay(role, REWARD_TYPE_POINT, flags.point_to_prestige_fee());
    flags.set_point_to_prestige_times(flags.point_to_prestige_times() + 1);
    return grantWithLuck(role, REWARD_TYPE_PRESITGE, kHonorPerPurchase);
}

Int32IDValueArray buyItems(Role& role, const Int32IDValueArray& items) {
    require(!items.array().empty(), ERROR_REQUEST_PARAM_ERROR);
    for (const auto& item : items.array()) {
        const auto row = require(csv<ItemRow>(item.id()), ERROR_ITEM_CONFIG);
        require(item.value() > 0 && row->buy_point() > 0, ERROR_REQUEST_PARAM_ERROR);
    }
    pay(role, REWARD_TYPE_POINT, pointBuyPrice(items));
    for (const auto& item : items.array()) grant(role, item.id(), item.value());
    return items;
}

}  // namespace

void addPurchases(Rules& rules) {
    rules.on(POINT_TO_MONEY, buyCoins);
    rules.on(BUY_ENERGY, buyEnergy);
    rules.on(POINT_TO_PRESTIGE, buyHonor);
    rules.on<Int32IDValueArray>(ITEM_BUY_USE_POINT, buyItems);
    // The day's first request may be a purchase, which must not pay yesterday's price.
    rules.on_new_day.push_back(refreshTerms);
    rules.on_refresh.push_back(refreshTerms);
}

}  // namespace sandbox
