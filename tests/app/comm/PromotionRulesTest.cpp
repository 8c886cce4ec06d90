/*
 * Checks the rules for promotions, level rewards and free energy: which page a key opens, when a
 * row is reached or claimed, and which energy window an hour falls in. row() and event() build the
 * messages that rowState() reads together with the player's terms. Only the level reward test
 * needs a table. The free energy tests pass the hour and the taken bits as plain numbers, so
 * nothing depends on the clock.
 */
#include <gmock/gmock.h>

#include "app/comm/FreeEnergy.h"
#include "app/comm/LevelRewards.h"
#include "app/comm/PromotionRules.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

PromotionRow row(int param, int value1, int value2, int score) {
    PromotionRow made;
    made.set_param(param);
    made.set_value1(value1);
    made.set_value2(value2);
    made.set_score(score);
    return made;
}

// The total score is what the player has gathered for the whole event, while each row holds the
// amount to be reached.
Promotion event(std::string_view key, int total) {
    Promotion made;
    made.set_k(std::string(key));
    made.set_total_score(total);
    return made;
}

// The reward with id n owns bit n - 1, so id 3 is 0b100, and 0b011 belongs to two other rewards.
// Claimed depends on the bit alone, even at level 24. Claimable needs level 25 and a clear bit.
TEST(PromotionRules, ALevelRewardIsTakenByItsBitAndClaimableOnceTheLevelIsReached) {
    support::TableFixture tables;
    tables.add("level_rewards", {{"id", 3}, {"level", 25}});
    tables.load();
    const auto reward = csv<LevelRewardsRow>(3);
    const struct {
        std::int32_t flags;
        int level;
        bool claimed, claimable;
    } cases[] = {{0, 25, false, true},
                 {0b100, 25, true, false},
                 {0b011, 30, false, true},
                 {0, 24, false, false},
                 {0b100, 24, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelRewards::claimed(c.flags, reward), c.claimed) << c.flags;
        EXPECT_EQ(LevelRewards::claimable(c.flags, c.level, reward), c.claimable) << c.flags << " " << c.level;
    }
}

TEST(PromotionRules, EachKeyHasItsPageAndUnknownKeysNone) {
    using enum ActivityTemplate;
    // Keys match whole and not by prefix: TOTAL_PAY6 has a page, TOTAL_PAY7 has none. A new
    // numbered key therefore has to be listed before its page can open.
    const std::pair<std::string_view, std::optional<ActivityTemplate>> cases[] = {
        {"TOTAL_PAY6", RewardList},   {"VIP_BAG1", RewardList},     {"SHARE_REWARD", RewardList},
        {"TOP_TEN_POWER", Ranking},   {"LOGIN_REWARD3", LoginGift}, {"WEALTH", Wealth},
        {"PRO_TREASURE", LuckyWheel}, {"TEXT_PASS", Notice},        {"TEXT5", Notice},
        {"ENERGY_FREE", TopUp},       {"ITEM_EXCHANGE6", Exchange}, {"DAILY_SALE", Sale},
        {"MONTH_TICKET", MonthCard},  {"TOTAL_PAY7", std::nullopt}, {"VIP_BAG2", std::nullopt},
        {"TEXT6", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& [key, page] : cases) EXPECT_EQ(templateOf(key), page) << key;
}

TEST(PromotionRules, ARowIsReachedAndShowsItsProgressByWhatItComparesWith) {
    struct Case {
        std::string_view key;
        // Selects what is set against what: in these cases 1 the VIP level and 2 the player level
        // against param, 3 the total against value1, 4 value2 against value1, 5 the total against
        // param, 6 the row's score against value1 or value2. A total of 80 against 60 shows as 60
        // of 60, because progress stops at the goal except for 4.
        int compare_num;
        PromotionRow row;
        int total_score;
        RowState expected;
    };
    const RowTerms player{.vip = 4, .level = 30};
    const Case cases[] = {
        // A VIP pack above the player's VIP level, and one within it.
        {"VIP_BAG", 1, row(5, 0, 0, 0), 0, {false, false, 4, 5}},
        {"VIP_BAG", 1, row(3, 0, 0, 0), 0, {false, true, 3, 3}},
        {"LEVEL_FUND", 2, row(30, 0, 0, 1), 0, {true, true, 30, 30}},
        {"DAILY_PAY", 3, row(0, 60, 0, 0), 45, {false, false, 45, 60}},
        {"DAILY_PAY", 3, row(0, 60, 0, 0), 80, {false, true, 60, 60}},
        // Item use is not capped.
        {"ITEM_COST", 4, row(0, 10, 12, 0), 0, {false, true, 12, 10}},
        {"TOTAL_PAY", 5, row(100, 0, 0, 0), 250, {false, true, 100, 100}},
        // Pay every day: progress in the score, -1 once claimed; a row without value1 takes value2.
        {"DAYDAY_PAY", 6, row(0, 3, 0, 5), 0, {false, true, 3, 3}},
        {"DAYDAY_PAY", 6, row(0, 3, 0, -1), 0, {true, false, 3, 3}},
        {"DAYDAY_PAY1", 6, row(0, 0, 4, 2), 0, {false, false, 2, 4}},
        // Another key's -1 is no claim.
        {"TOTAL_PAY", 5, row(100, 0, 0, -1), 0, {false, false, 0, 100}},
    };
    for (const auto& [key, compare_num, given, total, expected] : cases) {
        auto terms = player;
        terms.compare_num = compare_num;
        const auto state = rowState(event(key, total), given, terms);
        EXPECT_EQ(std::tie(state.claimed, state.reached, state.progress, state.total),
                  std::tie(expected.claimed, expected.reached, expected.progress, expected.total))
            << key << " " << given.ShortDebugString();
    }
}

// The total of 2 alone would leave a row of 3 unreached; the counted 3 reaches it. Progress stops
// at the goal, so it would read 3 for a larger count too.
TEST(PromotionRules, APurchaseCountedSinceTheRecordStandsInForItsTotal) {
    const auto state = rowState(event("BUY_MONEY_TIMES", 2), row(3, 0, 0, 0), {.compare_num = 5, .counted = 3});
    EXPECT_TRUE(state.reached);
    EXPECT_EQ(state.progress, 3);
}

// There are six reels. Shorter numbers are padded with zeros on the left and longer ones keep
// their last six digits. The least win is a tenth more than the stake, rounded down: 288 gives
// 316.8 and so 316.
TEST(PromotionRules, WealthReelsAndLeastWins) {
    EXPECT_THAT(wealthDigits(316), testing::ElementsAre(0, 0, 0, 3, 1, 6));
    EXPECT_THAT(wealthDigits(1234567), testing::ElementsAre(2, 3, 4, 5, 6, 7));
    EXPECT_EQ(wealthLeastWin(288), 316);
    EXPECT_EQ(wealthLeastWin(6888), 7576);
}

// Takes the end first and the present second, both in seconds. One second over a full day counts
// as 2 days, exactly one day as 1, and an end already past as 0.
TEST(PromotionRules, ABegunDayOfACardCountsWhole) {
    constexpr int kDay = 86400;
    EXPECT_EQ(daysLeft(1000 + kDay + 1, 1000), 2);
    EXPECT_EQ(daysLeft(1000 + kDay, 1000), 1);
    EXPECT_EQ(daysLeft(1000, 2000), 0);
}

// Window n is marked by bit 1 << n, so 2, 4 and 8 stand for windows 1, 2 and 3. At 21 both 2 and 3
// are open: 3 is offered first, and 2 once bit 8 is set. in_time stays true when all open windows
// are taken, which tells too late from already had.
TEST(PromotionRules, FreeEnergyIsTakenInAWindowOfEitherScreenThatIsNotYetTaken) {
    struct Case {
        int hour;
        int taken;
        std::optional<int> window;
        bool in_time;
    };
    const Case cases[] = {
        {11, 0, 1, true},
        {12, 2, std::nullopt, true},
        // The hub's noon runs an hour longer than the welfare's first window.
        {13, 0, 1, true},
        {14, 0, std::nullopt, false},
        {17, 0, 2, true},
        // The hub's evening is the welfare's second bit, and overlaps its third window.
        {19, 0, 2, true},
        {20, 4, std::nullopt, true},
        {21, 0, 3, true},
        {21, 8, 2, true},
        {22, 4 | 8, std::nullopt, true},
        {23, 0, std::nullopt, false},
        {10, 0, std::nullopt, false},
    };
    for (const auto& [hour, taken, window, in_time] : cases) {
        const auto take = freeEnergyTakeAt(hour, taken);
        // The window is empty when there is nothing to take, so its number is read only after a
        // check.
        EXPECT_EQ(take.window ? std::optional(take.window->number) : std::nullopt, window) << hour << " " << taken;
        EXPECT_EQ(take.in_time, in_time) << hour << " " << taken;
    }
}

// Noon looks at bit 2 and the evening at bit 4, so flag 4 at 12 leaves the button enabled. Outside
// both windows the button is neither enabled nor taken.
TEST(PromotionRules, FreeEnergyOpensAtNoonAndInTheEveningByItsOwnBit) {
    struct Case {
        int hour;
        int flag;
        bool enabled;
        bool taken;
    };
    const Case cases[] = {
        {12, 2, false, true},
        {12, 6, false, true},
        {12, 4, true, false},
        {20, 2, true, false},
        {20, 4, false, true},
        {14, 0, false, false},
        {10, 0, false, false},
        {21, 0, true, false},
        // Another bit set besides does not hide a window that was taken.
        {13, 3, false, true},
        {19, 5, false, true},
    };
    for (const auto& [hour, flag, enabled, taken] : cases) {
        const auto button = freeEnergyButton(hour, flag);
        EXPECT_EQ(std::pair(button.enabled, button.taken), std::pair(enabled, taken)) << hour << " " << flag;
    }
}

}  // namespace
}  // namespace korvane
