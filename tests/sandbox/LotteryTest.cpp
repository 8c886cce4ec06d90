/*
 * Plays the lottery as the veteran at a fixed time and compares the server's answers with the
 * shared rule functions and prices. Each draw changes the current number, the best number and the
 * points, and info() reads them back after every step. Later tests move the clock to the end of
 * the week, where the rank is paid by mail and the numbers start again. Some loops depend on the
 * sandbox's random draws and are therefore capped and followed by a check that the wanted case
 * occurred.
 */
#include <gmock/gmock.h>

#include "app/comm/LotteryRules.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using namespace korvane;

constexpr int kNow = 1'000'000;

class LotteryTest : public support::SandboxTest {
protected:
    void SetUp() override {
        // The time is set before the login, so the role enters the lottery at kNow and the end
        // times can be checked against it.
        sandbox.setTime(kNow);
        logIn(kVeteran);
    }

    LotteryInfo info() { return ask<LotteryInfo>(LOTTERY_QUERY); }
};

TEST_F(LotteryTest, ADrawReplacesTheNumberEarnsPointsAndLuckyRewardsAndIsRanked) {
    const auto start = info();
    EXPECT_EQ(std::tuple(start.no(), start.no_max(), start.score()), std::tuple(0, 0, 0));
    // A player without a draw stands behind all the bots, and rank counts from 1.
    EXPECT_EQ(start.my_rank(), kBotCount + 1);
    EXPECT_EQ(std::tuple(start.price(), start.reset_price()), std::tuple(kLotteryDrawPrice, kLotteryResetPrice));
    EXPECT_GT(start.end_time(), kNow);
    EXPECT_LE(start.end_time(), kNow + 24 * 60 * 60);
    EXPECT_GE(start.total_end_time(), start.end_time());

    int best = 0;
    int score = 0;
    bool lucky_seen = false;
    for (int round = 0; round < 8; ++round) {
        const auto diamonds = owned(REWARD_TYPE_POINT);
        const auto drawn = ask<MissionRewardList>(LOTTERY_BUY);
        const int number = drawn.type();
        best = std::max(best, number);
        // The starting lucky digit serves for all rounds, which holds only because it stays the
        // same during the day, as checked further down.
        score += lotteryPoints(number, start.lucky_no());
        const int lucky = lotteryLuckyCount(number, start.lucky_no());
        EXPECT_EQ(drawn.list_size() > 0, lucky > 0) << number;
        lucky_seen |= lucky > 0;
        std::int64_t won = 0;
        // A lucky reward may itself contain diamonds. They are added up so that the balance can be
        // checked exactly as the old amount less the price plus the winnings.
        for (const auto& reward : drawn.list()) won += reward.type_id() == REWARD_TYPE_POINT ? reward.num() : 0;
        EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - kLotteryDrawPrice + won);

        const auto now = info();
        EXPECT_EQ(std::tuple(now.no(), now.no_max(), now.score()), std::tuple(number, best, score));
        EXPECT_EQ(now.lucky_no(), start.lucky_no()) << "the same lucky digit all day";
        const auto ranking = ask<AccountIDNameNumList>(LOTTERY_RANK_LIST);
        ASSERT_EQ(ranking.list_size(), kBotCount + 1);
        // The rank counts from 1 and the list from 0, so rank 3 is entry 2. The ranking shows the
        // latest number, even when it is lower than the best.
        EXPECT_EQ(ranking.list(now.my_rank() - 1).num(), number);
        EXPECT_TRUE(std::ranges::is_sorted(ranking.list(), std::greater(), &AccountIDNameNum::num));
    }
    EXPECT_TRUE(lucky_seen) << "the seed gives a lucky digit within eight draws";
}

TEST_F(LotteryTest, PointsTakeThePlayerBackToTheBestNumber) {
    EXPECT_EQ(request(LOTTERY_RESET_MAX).error, ERROR_LOTTERY_MAX) << "already at the best";
    LotteryInfo now;
    for (int round = 0; round < 30; ++round) {
        ask<MissionRewardList>(LOTTERY_BUY);
        now = info();
        // Leaves the loop once the number is below the best and the points cover a reset. The
        // assertion after the loop catches the case that 30 draws never brought a lower number.
        if (now.no() < now.no_max() && now.score() >= kLotteryResetPrice) break;
    }
    ASSERT_LT(now.no(), now.no_max());
    ASSERT_EQ(request(LOTTERY_RESET_MAX).error, 0);
    const auto back = info();
    EXPECT_EQ(back.no(), now.no_max());
    EXPECT_EQ(back.score(), now.score() - kLotteryResetPrice);

    // Makes the server refuse one draw. Comparing the whole serialized state shows that the
    // refusal changed neither numbers nor points.
    sandbox.disturb(LOTTERY_BUY, {.refuse = ERROR_LOTTERY_TIME});
    EXPECT_EQ(request(LOTTERY_BUY).error, ERROR_LOTTERY_TIME);
    EXPECT_EQ(info().SerializeAsString(), back.SerializeAsString());

    // Each way back costs more points than a draw earns, so they run short.
    int error = 0;
    for (int round = 0; round < 200 && error == 0; ++round) {
        ask<MissionRewardList>(LOTTERY_BUY);
        // Asks only when below the best, since otherwise ERROR_LOTTERY_MAX would end the loop with
        // the wrong error.
        if (info().no() < info().no_max()) error = request(LOTTERY_RESET_MAX).error;
    }
    EXPECT_EQ(error, ERROR_LOTTERY_SCORE_LESS);
}

TEST_F(LotteryTest, TheRulesListRankBandsAndLuckyGroupsAndANewRoleWaitsForItsLevel) {
    const auto tables = ask<RewardQueryList>(LOTTERY_REWARD_QUERY);
    int bands = 0;
    std::vector<int> lucky_groups;
    for (const auto& group : tables.list()) {
        // Groups with id 1 are counted, and those with id 2 give their type in list order, which
        // has to run from 1 to 5.
        bands += group.id() == 1;
        if (group.id() == 2) lucky_groups.push_back(group.type());
        EXPECT_GT(group.list_size(), 0);
    }
    EXPECT_EQ(bands, 4);
    EXPECT_EQ(lucky_groups, (std::vector{1, 2, 3, 4, 5}));

    logIn("ann");
    EXPECT_EQ(request(LOTTERY_QUERY).error, ERROR_ACTIVE_CLOSED);
}

TEST_F(LotteryTest, TheWeeksRankIsPaidByMailWhenItEndsToThoseWhoDrew) {
    const auto mails = [&] { return ask<RewardQueryList>(REWARDS_QUERY).list_size(); };
    // The veteran has mail from the start, so payments are counted relative to this number.
    const int before = mails();
    const int number = ask<MissionRewardList>(LOTTERY_BUY).type();
    const auto week = info();
    const int rank = week.my_rank();
    sandbox.setTime(week.total_end_time() - 1);
    EXPECT_EQ(mails(), before);

    sandbox.setTime(week.total_end_time() + 60);
    const auto box = ask<RewardQueryList>(REWARDS_QUERY);
    ASSERT_EQ(box.list_size(), before + 1) << "paid on the first request of the new week";
    // The payment is found as the mail with the greatest id, the newest in the box.
    const auto& paid = *std::ranges::max_element(box.list(), {}, &MissionRewardList::id);
    EXPECT_THAT(paid.description(), testing::HasSubstr(fmt::format("<y>{}<w>", rank))) << number;
    EXPECT_EQ(info().no(), 0) << "the new week starts anew";

    // Reads the end of the new week afresh, as `week` still describes the one already paid.
    sandbox.setTime(info().total_end_time() + 60);
    EXPECT_EQ(mails(), before + 1) << "a week without a draw pays nothing";
}

}  // namespace
}  // namespace sandbox
