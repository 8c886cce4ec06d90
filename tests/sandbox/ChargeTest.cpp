/*
 * Checks the recharge list, the first purchase reward, the one price offer and the VIP gifts, with
 * "ann" logged in each time. Purchases with real money are not requests here: a helper places an
 * order and delivers it inside the sandbox, after which the tests ask what has changed. Rewards
 * are then claimed by request and compared with the preview fetched earlier.
 */
#include <gmock/gmock.h>

#include "app/comm/RechargeIds.h"
#include "app/csv/rows/FirstChargeRow.h"
#include "sandbox/rules/Payments.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using korvane::kOneBuyRecharge;
using testing::Contains;
using testing::Not;

class ChargeTest : public support::SandboxTest {
protected:
    void SetUp() override { logIn("ann"); }

    /// As the web service does once the store has been paid.
    void deliver(int recharge_id) {
        edit([&](Role& role) { deliverOrder(role.world, placeOrder(role, recharge_id)); });
        sandbox.settle();
    }

    std::vector<int> listed() {
        std::vector<int> ids;
        // The reply needs a name: looping over the list of a temporary would leave the loop with a
        // destroyed message.
        const auto products = ask<ConfigRechargeList>(RECHARGE_LIST);
        for (const auto& product : products.list()) ids.push_back(product.recharge_id());
        return ids;
    }

    // Asks anew on each call, so it shows the state after the latest purchase. The product must be
    // in the list, as the search result is dereferenced unchecked.
    int isDouble(int recharge_id) {
        const auto products = ask<ConfigRechargeList>(RECHARGE_LIST);
        return std::ranges::find(products.list(), recharge_id, &ConfigRecharge::recharge_id)->is_double();
    }

    int error(int cmd, const Message& body = Int32ID()) { return request(cmd, body).error; }
};

TEST_F(ChargeTest, TheProductsLeaveOutTheOffersAndLoseTheirDoublingWithTheirFirstPurchase) {
    EXPECT_THAT(listed(), Contains(2));
    EXPECT_THAT(listed(), Not(Contains(kOneBuyRecharge)));
    EXPECT_THAT(listed(), Not(Contains(GameConfig::RELIVE_RECHARGE_ID)));
    EXPECT_EQ(isDouble(2), 1);
    deliver(2);
    EXPECT_EQ(isDouble(2), 0);
    // Buying product 2 leaves the doubling of product 3 alone; it is kept per product.
    EXPECT_EQ(isDouble(3), 1);
}

TEST_F(ChargeTest, TheFirstPayRewardIsClaimedOnceAndOnlyAfterAPurchase) {
    const auto preview = ask<RewardQueryList>(FIRST_PAY_REWARDS);
    ASSERT_EQ(preview.list_size(), 1);
    // A currency, which a second grant adds to, unlike the gun before it.
    const auto first = preview.list(0).list(1);

    EXPECT_EQ(error(FIRST_PAY_REWARD_GET, PROTO<Int32ID>(ONCE_REWARD_TYPE_FIRST_PAY_1)), ERROR_REWARD_CANNOT_GET);
    deliver(2);
    // Measured after the delivery, because the purchase may itself bring some of this currency,
    // which would blur the reward's share.
    const auto before = owned(first.type_id());
    const auto rewards = ask<MissionRewardList>(FIRST_PAY_REWARD_GET, PROTO<Int32ID>(ONCE_REWARD_TYPE_FIRST_PAY_1));
    EXPECT_EQ(rewards.list_size(), preview.list(0).list_size());
    EXPECT_EQ(owned(first.type_id()), before + first.num());
    EXPECT_EQ(error(FIRST_PAY_REWARD_GET, PROTO<Int32ID>(ONCE_REWARD_TYPE_FIRST_PAY_1)), ERROR_REWARD_GOT);
    // The preview holds a single group, and the second reward is refused as a wrong parameter, not
    // as one still to be earned.
    EXPECT_EQ(error(FIRST_PAY_REWARD_GET, PROTO<Int32ID>(ONCE_REWARD_TYPE_FIRST_PAY_2)), ERROR_REQUEST_PARAM_ERROR);
}

TEST_F(ChargeTest, TheOnePriceOfferIsForSaleThenBoughtWithAPushThenClaimedOnce) {
    // The type of this reply tells the state of the offer: 0 for sale, 1 bought but unclaimed, -1
    // claimed.
    const auto for_sale = ask<MissionRewardList>(ONE_YUAN_BUY_QUERY);
    EXPECT_EQ(for_sale.type(), 0);
    ASSERT_GT(for_sale.list_size(), 0);
    EXPECT_EQ(error(ONE_YUAN_BUY_REWARD_GET), ERROR_REWARD_CANNOT_GET);

    // Forgets earlier pushes, so the one found below belongs to this delivery.
    heard.clear();
    deliver(kOneBuyRecharge);
    EXPECT_THAT(heardCommands(), Contains(ONE_YUAN_BUY_PAY_OK));
    EXPECT_EQ(ask<MissionRewardList>(ONE_YUAN_BUY_QUERY).type(), 1);

    const auto& reward = for_sale.list(0);
    const auto before = owned(reward.type_id());
    ask<MissionRewardList>(ONE_YUAN_BUY_REWARD_GET);
    EXPECT_EQ(owned(reward.type_id()), before + reward.num());
    EXPECT_EQ(ask<MissionRewardList>(ONE_YUAN_BUY_QUERY).type(), -1);
    EXPECT_EQ(error(ONE_YUAN_BUY_REWARD_GET), ERROR_REWARD_GOT);
}

TEST_F(ChargeTest, AVipGiftIsSoldOnceAndOnlyFromItsLevel) {
    edit([](Role& role) { role.player().set_vip(3); });
    const auto shop = ask<ConfigShopList>(ITEM_SHOP_LIST, PROTO<Int32ID>(SHOP_TYPE_VIP));
    // Builds an order by copying the shop's own row for a VIP level, so that item, shop and price
    // agree with the listing. A level without a gift must not be asked for, as the result of the
    // search is not checked.
    const auto gift = [&](int level) {
        const auto found = *std::ranges::find(shop.list(), level, &ConfigShop::vip_level);
        ItemBuyReq order;
        order.set_id(found.id());
        order.set_item_id(found.item_id());
        order.set_shop_type(found.shop_type());
        order.set_price_type(found.price_type());
        order.set_price(found.price());
        return order;
    };
    // Far more than needed, so money cannot cause a refusal, and a round sum from which the price
    // is easily taken.
    keep(REWARD_TYPE_POINT, 100'000);

    EXPECT_EQ(error(ITEM_BUY, gift(4)), ERROR_VIP_NOT_ENOUGH);
    EXPECT_EQ(request(ITEM_BUY, gift(3)).error, 0);
    EXPECT_EQ(owned(gift(3).item_id()), 1);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), 100'000 - gift(3).price());
    EXPECT_EQ(error(ITEM_BUY, gift(3)), ERROR_SHOP_MAX_BUY);
    const auto after = ask<ConfigShopList>(ITEM_SHOP_LIST, PROTO<Int32ID>(SHOP_TYPE_VIP));
    // max_buy is what may still be bought: the gift of level 3 is used up, that of level 2 keeps
    // its one.
    EXPECT_EQ(std::ranges::find(after.list(), 3, &ConfigShop::vip_level)->max_buy(), 0);
    EXPECT_EQ(std::ranges::find(after.list(), 2, &ConfigShop::vip_level)->max_buy(), 1);
}

}  // namespace
}  // namespace sandbox
