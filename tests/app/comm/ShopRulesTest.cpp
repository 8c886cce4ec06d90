/*
 * Checks the price of renewing a shop, how many renewals are left, the currency each shop takes
 * and how much can be bought at once. Shops are told apart by their type number, and the counts of
 * renewals are read from the player's flags.
 */
#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "app/comm/ShopRules.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;

// The price follows the renewals already made: 20, 50, 100, then 200 from the third on. A negative
// count is priced like 0.
TEST(ShopRules, RenewalsCostMoreEachTimeUpToTheirTop) {
    const std::map<int, int> cases{{-1, 20}, {0, 20}, {1, 50}, {2, 100}, {3, 200}, {9, 200}};
    for (const auto& [renewed, cost] : cases) EXPECT_EQ(shopRenewalCost(renewed), cost) << "after " << renewed;
}

TEST(ShopRules, FourShopsCountTheirOwnRenewals) {
    LogicMsg_pb::PlayerFlag flags;
    flags.set_honor_shop_refresh_max(10);
    flags.set_honor_shop_refresh_times(3);
    flags.set_nice_shop_refresh_max(2);
    flags.set_nice_shop_refresh_times(5);
    // What is left is the maximum less the times used, and not below 0: 10 - 3 is 7, while 2 - 5
    // gives 0. The other two shops have no counts set and so have none left.
    const std::map<int, int> left{
        {SHOP_TYPE_HONOR, 7}, {SHOP_TYPE_NICE, 0}, {SHOP_TYPE_EQUIP, 0}, {SHOP_TYPE_LEAGUE, 0}};
    for (const auto& [type, count] : left) {
        // Stops the test here on null, since the next line reads through the pointer. Shops
        // without renewals of their own return null.
        ASSERT_NE(shopRenewalsOf(type), nullptr) << type;
        EXPECT_EQ(shopRenewalsOf(type)->left(flags), count) << type;
    }
    for (const int type : {SHOP_TYPE_TOWER, SHOP_TYPE_REMOTE_ARENA, SHOP_TYPE_BLACK, SHOP_TYPE_VIP}) {
        EXPECT_EQ(shopRenewalsOf(type), nullptr) << type;
    }
    // Counts that a garbled reply carried to the bounds of an int.
    flags.set_honor_shop_refresh_max(std::numeric_limits<int>::max());
    // The true difference is about twice the largest int, so it has to be worked out in a wider
    // type and cut to the int range. The opposite pair below ends at 0.
    flags.set_honor_shop_refresh_times(std::numeric_limits<int>::min());
    EXPECT_EQ(shopRenewalsOf(SHOP_TYPE_HONOR)->left(flags), std::numeric_limits<int>::max());
    flags.set_honor_shop_refresh_max(std::numeric_limits<int>::min());
    flags.set_honor_shop_refresh_times(std::numeric_limits<int>::max());
    EXPECT_EQ(shopRenewalsOf(SHOP_TYPE_HONOR)->left(flags), 0);
}

TEST(ShopRules, CurrenciesAndQuantityCaps) {
    const std::map<int, int> currencies{{SHOP_TYPE_NICE, 0},
                                        {SHOP_TYPE_EQUIP, 11009},
                                        {SHOP_TYPE_HONOR, REWARD_TYPE_BULLET_SHELL},
                                        {SHOP_TYPE_LEAGUE, REWARD_TYPE_CONTRIBUTION},
                                        {SHOP_TYPE_TOWER, REWARD_TYPE_TOWER_STAR},
                                        {SHOP_TYPE_REMOTE_ARENA, REWARD_TYPE_RA_MARITAL},
                                        {SHOP_TYPE_BLACK, 0}};
    for (const auto& [type, item] : currencies) EXPECT_EQ(shopCurrencyOf(type), item) << type;
    // A negative limit gives a cap of 99, 0 allows nothing, and the positive limits are used as
    // they are.
    const std::map<int, int> caps{{-1, 99}, {-5, 99}, {0, 0}, {1, 1}, {10, 10}};
    for (const auto& [max_buy, cap] : caps) EXPECT_EQ(shopQuantityCap(max_buy), cap) << max_buy;
}

}  // namespace
}  // namespace korvane
