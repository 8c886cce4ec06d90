/*
 * Checks the treasure chests: prices and tickets, when a free draw is due, how many draws are left
 * and where the draw index is kept. Prices depend on the chest and the number of draws alone. The
 * other rules read and write the player's flags, with separate fields for each chest, so the
 * second test changes one set of flags step by step.
 */
#include <limits>

#include <gmock/gmock.h>

#include "app/comm/TreasureRules.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;

TEST(TreasureRules, PricesAndTicketsByChestAndDraws) {
    struct Case {
        int type, draws;
        std::optional<int> currency, count, ticket;
    };
    // Ten draws cost less than ten single ones, as 2280 against 2400 diamonds. Only the diamond
    // chest takes tickets, and 5 draws or a chest 4 have no price at all.
    const Case cases[] = {
        {kCoinChest, 1, REWARD_TYPE_MONEY, 10'000, {}},
        {kCoinChest, 10, REWARD_TYPE_MONEY, 90'000, {}},
        {kDiamondChest, 1, REWARD_TYPE_POINT, 240, 1600},
        {kDiamondChest, 10, REWARD_TYPE_POINT, 2280, 1601},
        {kEquipChest, 1, REWARD_TYPE_POINT, 75, {}},
        {kEquipChest, 10, REWARD_TYPE_POINT, 680, {}},
        {kDiamondChest, 5, {}, {}, {}},
        {4, 1, {}, {}, {}},
    };
    for (const auto& [type, draws, currency, count, ticket] : cases) {
        const auto price = treasurePrice(type, draws);
        // An absent price is turned into absent fields, so rows without a price compare without
        // reading an empty optional.
        EXPECT_EQ(price ? std::optional(price->item_id) : std::nullopt, currency) << type << " x" << draws;
        EXPECT_EQ(price ? std::optional(price->count) : std::nullopt, count) << type << " x" << draws;
        EXPECT_EQ(treasureTicket(type, draws), ticket) << type << " x" << draws;
    }
}

TEST(TreasureRules, FreeDrawsLimitsAndTheRunOfTen) {
    LogicMsg_pb::PlayerFlag flags;
    flags.set_treasure_free_time_1(100);
    flags.set_treasure_free_time_2(100);
    // A free draw is due from its very time on: not at 99, but at 100.
    EXPECT_FALSE(treasureFreeDue(flags, kCoinChest, 99));
    EXPECT_TRUE(treasureFreeDue(flags, kCoinChest, 100));
    flags.set_treasure_times_1(kFreeCoinDraws);
    EXPECT_FALSE(treasureFreeDue(flags, kCoinChest, 100)) << "the day's five are used";
    EXPECT_TRUE(treasureFreeDue(flags, kDiamondChest, 100));
    EXPECT_TRUE(treasureFreeDue(flags, kEquipChest, 0)) << "never drawn";

    flags.set_point_treasure_max(50);
    flags.set_point_treasure_times(49);
    flags.set_equip_treasure_ten_max(2);
    EXPECT_EQ(treasureDrawsLeft(flags, kDiamondChest, 1), 1);
    countTreasureDraws(flags, kDiamondChest, 1);
    EXPECT_EQ(treasureDrawsLeft(flags, kDiamondChest, 1), 0);
    EXPECT_EQ(treasureDrawsLeft(flags, kEquipChest, 10), 2);
    // No value means that the chest has no limit, which differs from 0 draws left.
    EXPECT_EQ(treasureDrawsLeft(flags, kCoinChest, 1), std::nullopt);
    // Counts that a garbled reply carried to the bounds of an int.
    flags.set_point_treasure_max(std::numeric_limits<int>::min());
    flags.set_point_treasure_times(13);
    // The smallest int less 13 would overflow; what is left never goes below 0 here.
    EXPECT_EQ(treasureDrawsLeft(flags, kDiamondChest, 1), 0);
    flags.set_point_treasure_max(std::numeric_limits<int>::max());
    flags.set_point_treasure_times(std::numeric_limits<int>::min());
    // Here the difference is too large for an int and stops at the largest one.
    EXPECT_EQ(treasureDrawsLeft(flags, kDiamondChest, 1), std::numeric_limits<int>::max());
    flags.set_point_treasure_times(std::numeric_limits<int>::max());
    countTreasureDraws(flags, kDiamondChest, 1);
    EXPECT_EQ(flags.point_treasure_times(), std::numeric_limits<int>::max());

    setTreasureIndex(flags, kEquipChest, 7);
    EXPECT_EQ(treasureIndex(flags, kEquipChest), 7);
    // Setting the equipment chest's index leaves the coin chest's at 0.
    EXPECT_EQ(treasureIndex(flags, kCoinChest), 0);
}

}  // namespace
}  // namespace korvane
