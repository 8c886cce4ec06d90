/*
 * Checks the shops a player can list, buy from and renew, with the veteran logged in at a fixed
 * second so that renewal times can be compared exactly. A test lists a shop, picks a good by the
 * stock it shows and sends back an order copied from that listing. It then compares balances,
 * stock and pushes with those taken before. Tests that need a special state, such as no tickets or
 * no guild, write it into the role through sandbox.edit() first.
 */
#include <set>

#include "app/comm/ShopRules.h"
#include "app/csv/rows/ShopRow.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int kHour = 60 * 60;

class ShopsTest : public support::SandboxTest {
protected:
    void SetUp() override {
        sandbox.setTime(1'000'000);
        logIn(kVeteran);
    }

    ConfigShopList list(int type) { return ask<ConfigShopList>(ITEM_SHOP_LIST, PROTO<Int32ID>(type)); }

    // The order repeats the shop, price type and price as listed, because the purchase is checked
    // against them; tests bend one field to be refused.
    static ItemBuyReq order(const ConfigShop& good, int count) {
        ItemBuyReq order;
        order.set_id(good.id());
        order.set_item_id(good.item_id());
        order.set_shop_type(good.shop_type());
        order.set_price_type(good.price_type());
        order.set_price(good.price());
        order.set_item_num(count);
        return order;
    }

    // The result points into the list passed in, so a caller that passes a temporary has to copy
    // the good in the same statement, as the tests here do. A stock of -1 means unlimited and 0
    // sold out.
    static const ConfigShop& withStock(const ConfigShopList& shop, int max_buy) {
        const auto found = std::ranges::find(shop.list(), max_buy, &ConfigShop::max_buy);
        if (found == shop.list().end()) engine::fail("no good with the stock {}", max_buy);
        return *found;
    }
};

TEST_F(ShopsTest, TheHonourShopSellsOneGoodOfEachGroupOfTheTableUntilItsRenewal) {
    const auto shop = list(SHOP_TYPE_HONOR);
    std::set<int> groups;
    sandbox.edit(kVeteran, [&](Role&) {
        for (const auto& row : csvList<ShopRow>()) {
            if (row->shop_type() == SHOP_TYPE_HONOR) groups.insert(row->random_group());
        }
    });
    // One good per group: the number of goods equals the number of different random_group values
    // among the table's honour rows.
    ASSERT_EQ(shop.list_size(), static_cast<int>(groups.size()));
    for (const auto& good : shop.list()) {
        EXPECT_EQ(good.shop_type(), SHOP_TYPE_HONOR);
        EXPECT_EQ(good.price_type(), REWARD_TYPE_BULLET_SHELL);
    }
    EXPECT_GT(shop.shop_refresh_time(), 1'000'000);
    EXPECT_LE(shop.shop_refresh_time(), 1'000'000 + 3 * kHour);
    // Comparing the serialized lists also covers the order, prices, stock and renewal time.
    EXPECT_EQ(list(SHOP_TYPE_HONOR).SerializeAsString(), shop.SerializeAsString()) << "the same goods until then";
}

TEST_F(ShopsTest, APurchasePaysTakesStockAndPushesTheBalanceBeforeTheReply) {
    const auto good = withStock(list(SHOP_TYPE_HONOR), 10);
    const auto shells = owned(REWARD_TYPE_BULLET_SHELL);
    const auto before = owned(good.item_id());

    ASSERT_EQ(request(ITEM_BUY, order(good, 3)).error, 0);
    EXPECT_EQ(pushed<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY).bullet_shell(), shells - 3 * good.price());
    const auto commands = heardCommands();
    // The positions are compared, so the balance must have been pushed earlier than the reply.
    EXPECT_LT(std::ranges::find(commands, PLAYER_INFO_CHANGE_NOTIFY) - commands.begin(),
              std::ranges::find(commands, korvane::replyCommand(ITEM_BUY)) - commands.begin());
    EXPECT_EQ(owned(good.item_id()), before + 3);
    // 10 in stock less 3 bought leaves 7, which is why an order for 8 is refused next and costs
    // nothing.
    EXPECT_EQ(findBy(list(SHOP_TYPE_HONOR).list(), &ConfigShop::id, good.id())->max_buy(), 7);

    EXPECT_EQ(request(ITEM_BUY, order(good, 8)).error, ERROR_SHOP_MAX_BUY) << "7 are left";
    EXPECT_EQ(owned(REWARD_TYPE_BULLET_SHELL), shells - 3 * good.price());
}

TEST_F(ShopsTest, RefusesWhatTheListDoesNotOffer) {
    const auto shop = list(SHOP_TYPE_HONOR);
    const auto sold_out = withStock(shop, 0);
    const auto unlimited = withStock(shop, -1);
    EXPECT_EQ(request(ITEM_BUY, order(sold_out, 1)).error, ERROR_SHOP_MAX_BUY);
    // Unlimited stock still has a ceiling for one order: 99 passes and 100 does not.
    EXPECT_EQ(request(ITEM_BUY, order(unlimited, 99)).error, 0);
    EXPECT_EQ(request(ITEM_BUY, order(unlimited, 100)).error, ERROR_SHOP_MAX_BUY);
    EXPECT_EQ(request(ITEM_BUY, order(unlimited, 0)).error, ERROR_REQUEST_PARAM_ERROR);

    auto cheaper = order(unlimited, 1);
    // The price is compared with the listing even when it favours the buyer, so a client cannot
    // name its own.
    cheaper.set_price(unlimited.price() - 1);
    EXPECT_EQ(request(ITEM_BUY, cheaper).error, ERROR_SHOP_ITEM);
    auto other_shop = order(unlimited, 1);
    other_shop.set_shop_type(SHOP_TYPE_TOWER);
    EXPECT_EQ(request(ITEM_BUY, other_shop).error, ERROR_SHOP_ITEM);

    // The order itself is valid, so with no shells left the refusal is about the balance.
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_bullet_shell(0); });
    EXPECT_EQ(request(ITEM_BUY, order(unlimited, 1)).error, ERROR_BULLET_SHELL_NOT_ENOUGH);
}

TEST_F(ShopsTest, APaidRenewalCountsWithinTheDaysFlagsAndTheClockRenewsForNothing) {
    sandbox.edit(kVeteran, [](Role& role) {
        // The tickets are used up first, because a renewal takes a ticket before it takes
        // diamonds.
        pay(role, korvane::kShopRenewalTicket, amountOwned(role, korvane::kShopRenewalTicket));
    });
    const auto first = list(SHOP_TYPE_HONOR);
    const auto diamonds = owned(REWARD_TYPE_POINT);
    // Buying all 10 empties this good, so a stock of 10 after the renewal must come from fresh
    // goods.
    ASSERT_EQ(request(ITEM_BUY, order(withStock(first, 10), 10)).error, 0);

    const auto renewed = ask<ConfigShopList>(ITEM_SHOP_REFRESH, PROTO<Int32ID>(SHOP_TYPE_HONOR));
    EXPECT_EQ(pushed<PlayerFlag>(PLAYER_FLAG_GET_RESP).honor_shop_refresh_times(), 1);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 20);
    EXPECT_EQ(renewed.shop_refresh_time(), first.shop_refresh_time()) << "a paid renewal keeps the clock's";
    EXPECT_EQ(withStock(renewed, 10).max_buy(), 10) << "stock again";
    ASSERT_EQ(request(ITEM_SHOP_REFRESH, PROTO<Int32ID>(SHOP_TYPE_HONOR)).error, 0);
    // The day's first renewal costs 20 diamonds and the second 50, 70 together.
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 20 - 50);
    sandbox.edit(kVeteran, [](Role& role) { grant(role, korvane::kShopRenewalTicket, 1); });
    ASSERT_EQ(request(ITEM_SHOP_REFRESH, PROTO<Int32ID>(SHOP_TYPE_HONOR)).error, 0);
    EXPECT_EQ(owned(korvane::kShopRenewalTicket), 0);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 20 - 50) << "a ticket in place of diamonds";

    // Three renewals have been made by now, the one with a ticket included, so a maximum of 3
    // refuses the fourth.
    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_honor_shop_refresh_max(3); });
    EXPECT_EQ(request(ITEM_SHOP_REFRESH, PROTO<Int32ID>(SHOP_TYPE_HONOR)).error, ERROR_REFRESH_TIMES_MAX);
    EXPECT_EQ(request(ITEM_SHOP_REFRESH, PROTO<Int32ID>(SHOP_TYPE_TOWER)).error, ERROR_REQUEST_PARAM_ERROR);

    // The listed second itself already counts as due. The next one is 3 hours after the old time,
    // and no diamonds are taken.
    sandbox.setTime(first.shop_refresh_time());
    const auto later = list(SHOP_TYPE_HONOR);
    EXPECT_EQ(later.shop_refresh_time(), first.shop_refresh_time() + 3 * kHour);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 20 - 50);
}

TEST_F(ShopsTest, TheBlackMarketOpensForAnHourAndTheGuildShopNeedsAGuild) {
    // Opened exactly an hour ago the market is shut; one second later it has a single second left
    // and still lists goods.
    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_last_black_shop(1'000'000 - kHour); });
    EXPECT_EQ(request(ITEM_SHOP_LIST, PROTO<Int32ID>(SHOP_TYPE_BLACK)).error, ERROR_REQUEST_PARAM_ERROR);
    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_last_black_shop(1'000'000 - kHour + 1); });
    EXPECT_GT(list(SHOP_TYPE_BLACK).list_size(), 0);

    sandbox.edit(kVeteran, [](Role& role) { role.player().set_league_id(0); });
    EXPECT_EQ(request(ITEM_SHOP_LIST, PROTO<Int32ID>(SHOP_TYPE_LEAGUE)).error, ERROR_LEAGUE_NOT_IN);
    // This type exists in the protocol but is not served by the list command, unlike the five
    // below.
    EXPECT_EQ(request(ITEM_SHOP_LIST, PROTO<Int32ID>(SHOP_TYPE_GUN)).error, ERROR_REQUEST_PARAM_ERROR);
    for (const int type : {SHOP_TYPE_NICE, SHOP_TYPE_EQUIP, SHOP_TYPE_HONOR, SHOP_TYPE_TOWER, SHOP_TYPE_REMOTE_ARENA}) {
        EXPECT_GT(list(type).list_size(), 0) << type;
    }
}

TEST_F(ShopsTest, AForcedRefusalChangesNothing) {
    const auto good = withStock(list(SHOP_TYPE_HONOR), 10);
    const auto shells = owned(REWARD_TYPE_BULLET_SHELL);
    // disturb() makes the command answer with the given error, although the order is one that
    // would succeed.
    sandbox.disturb(ITEM_BUY, {.refuse = ERROR_LOGIC});
    EXPECT_EQ(request(ITEM_BUY, order(good, 1)).error, ERROR_LOGIC);
    EXPECT_EQ(owned(REWARD_TYPE_BULLET_SHELL), shells);
    // Had the purchase gone through, this good would show 9 and could not be found under a stock
    // of 10.
    EXPECT_EQ(withStock(list(SHOP_TYPE_HONOR), 10).id(), good.id());
}

}  // namespace
}  // namespace sandbox
