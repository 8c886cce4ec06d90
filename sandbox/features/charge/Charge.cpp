// The top-up products of the server, the first-pay reward, the one-price offer and the day's limited offer. Their money
// comes through the web service's orders (rules/Payments.cpp); what is bought here is known by the role's delivered
// orders.

#include "app/comm/Bits.h"
#include "app/comm/RechargeIds.h"
#include "app/csv/rows/CalvineShopRow.h"
#include "app/csv/rows/FirstChargeRow.h"
#include "app/csv/rows/LimitShopRow.h"
#include "app/csv/rows/RechargeRow.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Payments.h"

namespace sandbox {
namespace {

/// The rows of `firstcharge` that hold what each reward gives.
constexpr int kFirstPayRewards = 1;
constexpr int kOneBuyRewards = 3;
/// The limited offers come in three series, each of three tiers, bought from the lowest up, each once.
constexpr int kOfferTiers = 3;
constexpr int kSeriesLevels = 20;
constexpr int kDay = 24 * 3600;

Goods rewardsOf(int type) {
    for (const auto& row : csvList<FirstChargeRow>()) {
        if (row->type() != type) continue;
        return {{row->item_1(), row->num_1()},
                {row->item_2(), row->num_2()},
                {row->item_3(), row->num_3()},
                {row->item_4(), row->num_4()}};
    }
    return {};
}

bool claimed(Role& role, int once_reward) {
    return hasBit(role.flags().once_reward_flag(), once_reward - 1);
}

void markClaimed(Role& role, int once_reward) {
    role.flags().set_once_reward_flag(role.flags().once_reward_flag() | 1 << (once_reward - 1));
}

/// Every row of `recharge` that is a product of its own: the offers and the packs of the cash shop are sold elsewhere.
ConfigRechargeList rechargeList(Role& role) {
    ConfigRechargeList products;
    for (const auto& row : csvAll<RechargeRow>()) {
        // The cash shop's goods hold an item; the overseas store's rows of the top-up products hold none.
        const auto shop = csv<CalvineShopRow>(row->recharge_id());
        if (row->recharge_id() == kOneBuyRecharge || (shop && shop->sub_id() != 0)) continue;
        auto& product = *products.add_list();
        product.set_recharge_id(row->recharge_id());
        product.set_price(row->price());
        product.set_diamond(row->diamond());
        product.set_icon(std::string(row->icon()));
        product.set_first_double(row->first_double());
        product.set_is_double(row->first_double() == 1 && !hasBought(role, row->recharge_id()) ? 1 : 0);
        product.set_diamond_ex(row->diamond_ex());
        product.set_desc4(std::string(row->desc4()));
        product.set_andriod(row->andriod());
        product.set_ios(row->ios());
    }
    return products;
}

RewardQueryList firstPayRewards(Role&) {
    RewardQueryList rewards;
    *rewards.add_list() = rewardList(rewardsOf(kFirstPayRewards));
    return rewards;
}

MissionRewardList claimFirstPay(Role& role, const Int32ID& which) {
    require(which.id() == ONCE_REWARD_TYPE_FIRST_PAY_1, ERROR_REQUEST_PARAM_ERROR);
    require(role.player().first_pay_time() > 0, ERROR_REWARD_CANNOT_GET);
    require(!claimed(role, ONCE_REWARD_TYPE_FIRST_PAY_1), ERROR_REWARD_GOT);
    markClaimed(role, ONCE_REWARD_TYPE_FIRST_PAY_1);
    return grant(role, rewardsOf(kFirstPayRewards));
}

/// The offer's state goes in `type`: 1 bought and waiting, -1 claimed, 0 for sale.
MissionRewardList oneBuyState(Role& role) {
    auto state = rewardList(rewardsOf(kOneBuyRewards));
    if (claimed(role, ONCE_REWARD_ONE_YUAN_BUY)) {
        state.set_type(-1);
    } else {
        state.set_type(hasBought(role, kOneBuyRecharge) ? 1 : 0);
    }
    return state;
}

MissionRewardList claimOneBuy(Role& role) {
    require(!claimed(role, ONCE_REWARD_ONE_YUAN_BUY), ERROR_REWARD_GOT);
    require(hasBought(role, kOneBuyRecharge), ERROR_REWARD_CANNOT_GET);
    markClaimed(role, ONCE_REWARD_ONE_YUAN_BUY);
    return grant(role, rewardsOf(kOneBuyRewards));
}

/// The series follows the player's level; the offer is its cheapest tier not yet bought, until the day's end.
ConfigLimitShop limitOffer(Role& role) {
    ConfigLimitShop offer;
    const int series = std::clamp(1 + role.player().level() / kSeriesLevels, 1, kOfferTiers);
    for (const auto& row : csvAll<LimitShopRow>()) {
        if (row->gift_unit() != series || hasBought(role, row->recharge_id())) continue;
        if (offer.recharge_id() != 0 && offer.gift_level() <= row->gift_level()) continue;
        offer.set_recharge_id(row->recharge_id());
        offer.set_gift_unit(row->gift_unit());
        offer.set_gift_level(row->gift_level());
        offer.set_item_id(row->item_id());
        offer.set_price(row->price());
    }
    if (offer.recharge_id() != 0) offer.set_end_time(role.world.dayStart() + kDay);
    return offer;
}

}  // namespace

void addCharge(Rules& rules) {
    rules.on(RECHARGE_LIST, rechargeList);
    rules.on(FIRST_PAY_REWARDS, firstPayRewards);
    rules.on<Int32ID>(FIRST_PAY_REWARD_GET, claimFirstPay);
    rules.on(ONE_YUAN_BUY_QUERY, oneBuyState);
    rules.on(ONE_YUAN_BUY_REWARD_GET, claimOneBuy);
    rules.on(ITEM_LIMIT_SHOP_LIST, limitOffer);
    rules.on_purchase.push_back([](Role& role, int recharge_id) {
        // The offer's screen asks for its state again when it hears this.
        if (recharge_id == kOneBuyRecharge) role.push(ONE_YUAN_BUY_PAY_OK);
        // A limited offer gives its pack on its first delivery only.
        const auto offer = csv<LimitShopRow>(recharge_id);
        if (offer && timesBought(role, recharge_id) == 1) grant(role, offer->item_id(), 1);
    });
}

}  // namespace sandbox
