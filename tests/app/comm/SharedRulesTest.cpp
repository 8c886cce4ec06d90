/*
 * Checks prices, limits and lookups that several screens rely on: speed-ups, guild games, the top
 * player level and equipment slots. Most are plain arithmetic tried at the edges of their ranges;
 * only the top level reads a table.
 */
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "app/comm/EquipRules.h"
#include "app/comm/GuildGames.h"
#include "app/comm/SkillLevels.h"
#include "app/comm/SpeedUps.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

// Divides and rounds up: 3601 seconds at 60 cost 61. No time left, or a rate of zero or less,
// costs nothing and must not divide. The last case does not fit in 32 bits.
TEST(SharedRules, AFactoryUpgradeCostsADiamondForEachRateBegun) {
    const struct {
        std::int64_t seconds;
        int rate;
        std::int64_t diamonds;
    } cases[] = {
        {3601, 60, 61}, {3600, 60, 60}, {1, 60, 1},    {0, 60, 0},
        {-5, 60, 0},    {3601, 0, 0},   {3601, -1, 0}, {std::int64_t{3'000'000'000}, 1, 3'000'000'000},
    };
    for (const auto& c : cases) EXPECT_EQ(SpeedUps::factoryDiamonds(c.seconds, c.rate), c.diamonds) << c.seconds;
}

// Rounds up as well, but never below 1: 241 seconds in periods of 120 cost 3, and a time already
// past still costs 1. A period of 0 also gives 1 instead of dividing.
TEST(SharedRules, AWarPositionCostsEveryPeriodBegunAndNeverLessThanOne) {
    using SpeedUps::kMarchPeriod, SpeedUps::kRecoverPeriod;
    const struct {
        std::int64_t left;
        int period;
        std::int64_t cost;
    } cases[] = {
        {241, kMarchPeriod, 3}, {120, kMarchPeriod, 1},
        {600, kMarchPeriod, 5}, {601, kMarchPeriod, 6},
        {30, kMarchPeriod, 1},  {61, kRecoverPeriod, 3},
        {1, kRecoverPeriod, 1}, {0, kRecoverPeriod, 1},
        {-5, kMarchPeriod, 1},  {500, 0, 1},
    };
    EXPECT_EQ(kMarchPeriod, 120);
    EXPECT_EQ(kRecoverPeriod, 30);
    for (const auto& c : cases) {
        EXPECT_EQ(SpeedUps::positionCost(c.left, c.period), c.cost) << c.left << "/" << c.period;
    }
}

TEST(SharedRules, GuildBossFloorsAttemptsAndWarSeats) {
    for (const int floor : {0, -1, 11}) EXPECT_FALSE(GuildGames::validFloor(floor)) << floor;
    for (const int floor : {1, 5, 10}) EXPECT_TRUE(GuildGames::validFloor(floor)) << floor;
    // Each attempt already bought adds 100 to a first price of 100, so after 3 the next costs 400.
    const struct { int bought, price; } prices[] = {{0, 100}, {1, 200}, {3, 400}, {9, 1000}};
    for (const auto& c : prices) EXPECT_EQ(GuildGames::attemptPrice(c.bought), c.price) << c.bought;
    const int seats[] = {12, 6, 6, 6, 6};
    // Houses count from 1 and the array from 0. It has five entries, so kHouses must not grow
    // without it.
    for (int house = 1; house <= GuildGames::kHouses; ++house) {
        EXPECT_EQ(GuildGames::seatsOf(house), seats[house - 1]) << house;
    }
}

// With no rows the level is 1. The largest row sits in the middle, so taking the last one would
// give 50 and fail.
TEST(SharedRules, TheTopPlayerLevelIsTheLargestRowAndAtLeastOne) {
    support::TableFixture tables;
    tables.load();
    EXPECT_EQ(SkillLevels::topPlayerLevel(), 1);
    for (const int level : {3, 120, 50}) tables.add("rolelv", {{"lv", level}});
    tables.load();
    EXPECT_EQ(SkillLevels::topPlayerLevel(), 120);
}

// Slots are found by their pos and not by their place in the list: pos 5 is the second entry. A
// slot that is not listed has level 0.
TEST(SharedRules, ASlotLevelIsThatOfTheHerosSlotAndNothingForOneNotNamed) {
    LogicMsg_pb::MercenaryInfo hero;
    for (const auto& [pos, lv] : {std::pair{1, 7}, std::pair{5, 2}}) {
        auto& slot = *hero.mutable_equip_pos_list()->add_list();
        slot.set_pos(pos);
        slot.set_lv(lv);
    }
    const struct { int slot, level; } cases[] = {{1, 7}, {5, 2}, {2, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(EquipRules::slotLevel(hero, c.slot), c.level) << c.slot;
}

}  // namespace
}  // namespace korvane
