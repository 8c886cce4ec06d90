/*
 * Checks formulas whose inputs are plain numbers, times or messages: fees, purchase yields, stage
 * stars and runs, wealth draws, opening hours, button settings and random names. Fee tables go
 * through expectValues, which compares one function at many arguments, mostly at the ends of its
 * list. Times are offsets from a fixed Wednesday midnight with an explicit time zone, and draws
 * use a fixed seed, so results do not depend on when or where the tests run.
 */
#include <limits>
#include <map>

#include <gmock/gmock.h>

#include "app/comm/Fees.h"
#include "app/comm/MainButtons.h"
#include "app/comm/PassRules.h"
#include "app/comm/Purchases.h"
#include "app/comm/RandomName.h"
#include "app/comm/Schedule.h"
#include "app/comm/Wealth.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "engine/base/Strings.h"

namespace korvane {
namespace {

using namespace engine;

constexpr int kHour = 3600;
/// A Wednesday.
constexpr auto kMidnight = static_cast<std::int64_t>(ManualClock::kDefaultStart) - 12 * kHour;

// The type_identity keeps the map out of deduction, so Result comes from the function alone and
// the cases can be written in braces. An empty pair of braces is then a value-initialised Result,
// which for an optional means no value.
template <class Result>
void expectValues(Result (*formula)(int), const std::map<int, std::type_identity_t<Result>>& cases) {
    for (const auto& [argument, result] : cases) EXPECT_EQ(formula(argument), result) << "for " << argument;
}

TEST(Fees, ListsAndStepsHoldAtTheirEnds) {
    expectValues(Comm_HeroComposeFee, {{0, {}}, {1, 75'000}, {9, 15'000'000}, {10, {}}});
    expectValues(Comm_EquipStarUpFee, {{0, 1000}, {10, 100'000}, {19, 250'000}, {20, {}}, {99, {}}});
    constexpr int kMost = std::numeric_limits<int>::max();
    expectValues(Comm_MonopolyBuyPoint, {{1, 100}, {3, 160}, {kMost, kMost}});
    // Arguments outside the list fall back to the value for 0, so 11 gives 5 again after the 100
    // of 10.
    expectValues(Comm_MonopolyMaxBuy, {{-1, 5}, {0, 5}, {1, 8}, {10, 100}, {11, 5}});
    expectValues(Comm_EscortMaxBuy, {{10, 100}, {11, 5}});
    // Here -1 marks an argument outside 1 to 9, because 0 is a real price, that of the first step.
    expectValues(Comm_MonopolyLuckCoinCost, {{0, -1}, {1, 0}, {9, 128}, {10, -1}});
    expectValues(Comm_MonopolyCardPoint, {{0, -1}, {1, 0}, {2, 20}, {9, 2560}, {10, -1}});
    // The price rises by 10 after every fifth purchase and stops at 100: 44 / 5 = 8 gives 90, 45 /
    // 5 = 9 gives 100.
    expectValues(Comm_EscortBuyPoint, {{0, 10}, {4, 10}, {5, 20}, {44, 90}, {45, 100}, {500, 100}});
    expectValues(Comm_BehindEnemyRecoverHeroPoint, {{0, 20}, {19, 80}, {20, 100}, {25, 100}});
}

TEST(Fees, ARefreshIsPricedByItsBandAndLevel) {
    // The share of part in whole selects a band, so 7 of 20 is 35 percent and costs 200. The level
    // multiplies the fee steeply: level 4 makes 32 times 100. A whole of 0 is not divided by; part
    // 0 then takes the lowest fee and part 3 the highest.
    const struct {
        int level, part, whole, fee;
    } cases[]{{1, 1, 10, 100},  {1, 7, 20, 200}, {1, 1, 2, 400}, {1, 4, 5, 700}, {1, 9, 10, 1250},
              {4, 1, 10, 3200}, {2, 1, 10, 566}, {1, 0, 0, 100}, {1, 3, 0, 1250}};
    for (const auto& [level, part, whole, fee] : cases) EXPECT_EQ(Client_GunRefreshFee(level, part, whole), fee);
}

TEST(Purchases, CoinsRiseWithLevelAndPurchasesAndStopAtTheBoundsOfAnInt) {
    EXPECT_EQ(coinsPerPurchase(1, 0), 100'015);
    EXPECT_EQ(coinsPerPurchase(10, 3), 103'600);
    EXPECT_EQ(coinsPerPurchase(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(coinsPerPurchase(1, INT_MAX), INT_MAX);
    // The lower bound holds too: a hugely negative count stops at INT_MIN instead of wrapping to a
    // large yield.
    EXPECT_EQ(coinsPerPurchase(1, INT_MIN), INT_MIN);
}

TEST(PassRules, AStageCountsItsStarsAndItsRunsWithinBounds) {
    LogicMsg_pb::MapBattleScore stage;
    const auto stars = [&](int score) {
        stage.set_score(score);
        return starsOf(stage);
    };
    EXPECT_EQ(stars(-1), 0) << "locked";
    EXPECT_EQ(stars(2), 2);
    EXPECT_EQ(stars(INT_MAX), kStarsPerStage);

    stage.set_max_win(3);
    stage.set_today_won(1);
    stage.set_reset_times(2);
    // Runs left are the most allowed less those won today, 3 - 1 = 2.
    EXPECT_EQ(getEliteTimes(stage), 2);
    EXPECT_EQ(eliteResetPrice(stage), 60);
    stage.set_max_win(INT_MIN);
    stage.set_reset_times(INT_MAX);
    // One win is still set, so INT_MIN - 1 would overflow; the result stays at the bound.
    EXPECT_EQ(getEliteTimes(stage), INT_MIN);
    EXPECT_EQ(eliteResetPrice(stage), INT_MAX);
}

TEST(Wealth, RewardsFallIntoTheirBandsByTheirChances) {
    Random random(1);
    // Only points inside the list give a reward; 0 and 9 lie just outside.
    EXPECT_FALSE(Comm_WealthPoint(0, random));
    EXPECT_FALSE(Comm_WealthPoint(9, random));
    EXPECT_EQ(Comm_WealthPoint(8, random)->price, 88'888);

    constexpr int kDraws = 40'000;
    // Each key is the top of a band, so lower_bound files a reward of 316 to 345 under 345. The
    // keys 315 and 9999 catch what falls below or above the four real bands and must stay at 0.
    std::map<int, double> percent_by_top{{315, 0}, {345, 0}, {374, 0}, {403, 0}, {432, 0}, {9999, 0}};
    for (int i = 0; i < kDraws; ++i)
        percent_by_top.lower_bound(Comm_WealthPoint(1, random)->reward)->second += 100.0 / kDraws;
    EXPECT_EQ(percent_by_top[315] + percent_by_top[9999], 0);
    // With 40,000 draws a chance of 50 percent strays by about 0.25 points, so 0.7 leaves room
    // while still telling the bands apart. The fixed seed makes the outcome repeatable.
    for (const auto& [top, chance] : {std::pair{345, 50}, {374, 35}, {403, 12}, {432, 3}})
        EXPECT_NEAR(percent_by_top[top], chance, 0.7);
}

TEST(Schedule, AnEventIsOpenFromTheStartOfAWindowUntilItsEnd) {
    // The hour is local time at eight hours ahead. Hour 1 on Wednesday is still Tuesday in UTC, so
    // the weekly cases also prove that the weekday is taken from local time.
    const auto left = [](int kind, int hour, const std::vector<int>& list) {
        return GetOpenStatusAndTime(kind, kMidnight + (hour - 8) * kHour, list, TimeZone::fixed(8 * kHour));
    };
    // After the leading 0 come pairs of start and end. The last 23:00 has no end, so it opens
    // nothing.
    const std::vector daily{0, 10 * kHour, 20 * kHour, 21 * kHour, 22 * kHour, 23 * kHour};
    EXPECT_EQ(left(1, 10, daily), 10 * kHour);
    EXPECT_EQ(left(1, 21, daily), kHour);
    // A start belongs to its window and an end does not, so 20:00 is closed although 10:00 is
    // open.
    for (const int closed : {9, 20, 23}) EXPECT_FALSE(left(1, closed, daily));
    EXPECT_EQ(left(kWeeklyOpening, 1, {0, 3, 0, 3 * kHour}), 2 * kHour);
    EXPECT_FALSE(left(kWeeklyOpening, 1, {0, 4, 0, 3 * kHour}));
    EXPECT_FALSE(left(kWeeklyOpening, 1, {}));
}

TEST(Schedule, TheWaitLeavesOutWhatIsNotGiven) {
    const auto until = [](const WeekTime& moment) {
        // Now is 10:30:15, and 12:00 is 1 hour 29 minutes 45 seconds away, or 5385 seconds.
        return Client_GetNextSeconds(kMidnight + 10 * kHour + 30 * 60 + 15, moment, TimeZone::fixed(0));
    };
    EXPECT_EQ(until({.hour = 12, .minute = 0}), 5385);
    // Weekday 5 lies one day after this Wednesday, so Wednesday counts as 4 here, while the weekly
    // opening list calls it 3.
    EXPECT_EQ(until({.hour = 12, .minute = 0, .weekday = 5}), 5385 + 24 * kHour);
    // An hour of -1 keeps the current one. The target 10:29:00 has passed, and the wait comes out
    // negative instead of moving to the next hour.
    EXPECT_EQ(until({.hour = -1, .minute = 29}), -75);
}

TEST(MainButtons, EachKindOfButtonHasItsStatus) {
    EXPECT_EQ(GetRightTopCfg("btn_pay", 7), (RightTopCfg{0, 0, 1}));
    EXPECT_EQ(GetRightTopCfg("btn_pass", 7), (RightTopCfg{2, 10506, 2}));
    // The last field matches the argument 7 here, where the two buttons before keep their own 1
    // and 2.
    EXPECT_EQ(GetRightTopCfg("btn_camp_war", 7), (RightTopCfg{4, 0, 7}));
    EXPECT_EQ(GetSpriteCfg("btn_set"), (SpriteCfg{0, 0, 3, 0}));
    EXPECT_EQ(GetSubSpriteCfg("btn_set"), 15);
    // The settings are separate lists: a button known to one is not found in another.
    EXPECT_FALSE(GetRightTopCfg("btn_set") || GetSpriteCfg("btn_pay") || GetSubSpriteCfg(""));
}

TEST(RandomName, ASeedPicksOneWordOfEachList) {
    const std::string_view titles[]{"A", "B", "C"}, firsts[]{"1", "2"}, men[]{"m"}, women[]{"w"};
    const NameLists lists{titles, firsts, men, women};
    EXPECT_EQ(RandomName_GetRankName(lists, 0, 1301), "A1m");
    EXPECT_EQ(RandomName_GetRankName(lists), "B2w");
    // A negative seed still lands inside the lists, here on the last title and last first word.
    EXPECT_EQ(RandomName_GetRankName(lists, -1, 1101), "C2w");

    Random random(1);
    EXPECT_THAT(Client_RandomName(lists, random, 1), testing::MatchesRegex("[ABC][12]m"));
    EXPECT_THAT(Client_RandomName(lists, random, 2), testing::MatchesRegex("[ABC][12]w"));
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) names.insert(RandomName_Client(lists, random));
    // Three titles, two first words and two closing words allow 12 names, so reaching 12 shows
    // that the draw covers both sexes and every word.
    EXPECT_EQ(names.size(), 12u);
}

TEST(RandomName, NamesAreShortAndInTheLanguageOfTheEdition) {
    Random random(1);
    for (int i = 0; i < 500; ++i) {
        // The name is decoded first because size() on UTF-8 counts bytes, and a character may take
        // several.
        EXPECT_THAT(decodeUtf8(RandomName_Client(nameLists(""), random)).size(), testing::AnyOf(6u, 7u));
        EXPECT_THAT(RandomName_Client(nameLists("en"), random), testing::MatchesRegex("[A-Za-z]{9,14}"));
    }
}

}  // namespace
}  // namespace korvane
