/*
 * Draws from two treasure boxes on a clock the test sets itself, and checks prices, chests, ranks
 * and the pay-out at the end of a week. Each test starts at the same moment with the veteran
 * logged in, queries a box for its terms, draws, and compares balances before and after. Deadlines
 * come from the query replies, and moving the clock to one of them ends the week.
 */
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int kNow = 1'000'000;
constexpr int kDay = 24 * 60 * 60;

class BoxesTest : public support::SandboxTest {
protected:
    void SetUp() override {
        sandbox.setTime(kNow);
        logIn(kVeteran);
    }

    // Finds the player's entry by account id, which it first reads from the role. It returns a
    // copy because callers pass in temporary replies, into which a pointer would dangle. The entry
    // is dereferenced right after the check, so engine::fail must not return.
    PromotionTopTen own(const PromotionTopTenList& ranking) {
        std::int64_t account_id = 0;
        edit([&](Role& role) { account_id = role.player().account_id(); });
        const auto* entry = findBy(ranking.list(), &PromotionTopTen::account_id, account_id);
        if (!entry) engine::fail("the player is not in the ranking");
        return *entry;
    }
};

TEST_F(BoxesTest, ThePremiumBoxSellsDrawsToPlayersOfItsVipLevel) {
    const auto pool = ask<MissionRewardList>(PRO_MULTI_TREASURE_QUERY);
    ASSERT_GT(pool.list_size(), 1);
    EXPECT_EQ(pool.list(0).type_id(), 5008) << "the featured gun first";
    // 2588 is the price of the ten draws below and 5 the VIP level they need: 4 is refused further
    // down, 5 accepted.
    EXPECT_EQ(std::tuple(pool.type(), pool.temp_item_type(), pool.id()), std::tuple(288, 2588, 5));
    EXPECT_GT(pool.reward_time(), kNow);
    EXPECT_LE(pool.reward_time(), kNow + 7 * kDay);

    const auto diamonds = owned(REWARD_TYPE_POINT);
    edit([](Role& role) { role.player().set_vip(4); });
    EXPECT_EQ(request(PRO_MULTI_TREASURE_OPEN, PROTO<Int32ID>(10)).error, ERROR_VIP_NOT_ENOUGH);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds);

    edit([](Role& role) { role.player().set_vip(5); });
    const auto ten = ask<MissionRewardList>(PRO_MULTI_TREASURE_OPEN, PROTO<Int32ID>(10));
    EXPECT_EQ(ten.list_size(), 10);
    EXPECT_THAT(heardCommands(), testing::Contains(PLAYER_INFO_CHANGE_NOTIFY));
    // Draws can win diamonds themselves. A ten that wins 100 leaves the balance 2488 lower, not
    // 2588, so the winnings are added back.
    std::int64_t won_diamonds = 0;
    for (const auto& reward : ten.list()) {
        if (reward.type_id() == REWARD_TYPE_POINT) won_diamonds += reward.num();
    }
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 2588 + won_diamonds);
    EXPECT_EQ(request(PRO_MULTI_TREASURE_OPEN, PROTO<Int32ID>(5)).error, ERROR_REQUEST_PARAM_ERROR);

    logIn("ann");
    EXPECT_EQ(request(PRO_MULTI_TREASURE_QUERY).error, ERROR_ACTIVE_CLOSED) << "below the box's level";
}

TEST_F(BoxesTest, TheScoreBoxCountsDrawsTowardsChestsClaimedOnceAndARankAmongTheBots) {
    auto terms = ask<RewardQueryList>(PRO_SCORE_TREASURE_QUERY);
    EXPECT_EQ(std::tuple(terms.p1(), terms.p2()), std::tuple(200, 1880));
    EXPECT_LE(terms.p3(), kNow) << "a free draw is due";
    EXPECT_GT(terms.p4(), kNow);
    std::vector<int> thresholds;
    for (const auto& group : terms.list()) {
        // In the groups that pass this filter, reward_time holds the score a chest asks for and
        // not a time.
        if (group.id() > 2 && group.type() == 0 && group.temp_item_type() == 0)
            thresholds.push_back(group.reward_time());
    }
    EXPECT_EQ(thresholds, (std::vector{100, 300, 600}));

    const auto start = own(ask<PromotionTopTenList>(PRO_SCORE_TREASURE_TOPTEN));
    EXPECT_EQ(start.score(), 0);
    // With no score the player stands behind all the bots, hence one more than their number.
    EXPECT_EQ(start.rank(), kBotCount + 1);

    const auto diamonds = owned(REWARD_TYPE_POINT);
    const auto single = ask<MissionRewardList>(PRO_SCORE_TREASURE_OPEN, PROTO<Int32ID>(1));
    EXPECT_EQ(single.list_size(), 2) << "the reward of each draw, then the draw";
    // The free draw has just been used, so the next is due a day on, at 1,086,400.
    EXPECT_EQ(ask<RewardQueryList>(PRO_SCORE_TREASURE_QUERY).p3(), kNow + kDay);
    const auto ten = ask<MissionRewardList>(PRO_SCORE_TREASURE_OPEN, PROTO<Int32ID>(10));
    EXPECT_EQ(ten.list_size(), 11);
    // The fixed reward of the ten draws comes as one summed entry of 50,000 at the front, followed
    // by the ten things drawn.
    EXPECT_EQ(ten.list(0).type_id(), REWARD_TYPE_MONEY);
    EXPECT_EQ(ten.list(0).num(), 10 * 5000);
    std::int64_t won_diamonds = 0;
    for (const auto& reward : single.list()) won_diamonds += reward.type_id() == REWARD_TYPE_POINT ? reward.num() : 0;
    for (const auto& reward : ten.list()) won_diamonds += reward.type_id() == REWARD_TYPE_POINT ? reward.num() : 0;
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 1880 + won_diamonds) << "the single draw was free";

    const auto ranking = ask<PromotionTopTenList>(PRO_SCORE_TREASURE_TOPTEN);
    const auto now = own(ranking);
    // Eleven draws at 10 points each.
    EXPECT_EQ(now.score(), 110);
    EXPECT_EQ(now.rank(), kBotCount + 1 - 3) << "past the bots of 30, 60 and 90";
    EXPECT_EQ(ranking.list_size(), 11) << "the top ten and the player";

    // 110 points do not reach the chest of 300, while 150 is no chest's threshold at all; the two
    // refusals carry different errors.
    EXPECT_EQ(request(PRO_SCORE_TREASURE_REWARD_GET, PROTO<Int32ID>(300)).error, ERROR_REWARD_CANNOT_GET);
    EXPECT_EQ(request(PRO_SCORE_TREASURE_REWARD_GET, PROTO<Int32ID>(150)).error, ERROR_REQUEST_PARAM_ERROR);
    const auto tickets = owned(4001);
    ASSERT_EQ(request(PRO_SCORE_TREASURE_REWARD_GET, PROTO<Int32ID>(100)).error, 0);
    EXPECT_EQ(owned(4001), tickets + 2);
    EXPECT_EQ(request(PRO_SCORE_TREASURE_REWARD_GET, PROTO<Int32ID>(100)).error, ERROR_REWARD_GOT);
    terms = ask<RewardQueryList>(PRO_SCORE_TREASURE_QUERY);
    // Points into terms, which therefore has to stay unchanged while the chest is read.
    const auto* chest = findBy(terms.list(), &MissionRewardList::reward_time, 100);
    ASSERT_NE(chest, nullptr);
    EXPECT_GT(chest->is_delete(), 0);

    // A new week starts the score and the chests anew.
    sandbox.setTime(terms.p4());
    // The clock stands exactly at p4, so that second already belongs to the new week.
    EXPECT_EQ(own(ask<PromotionTopTenList>(PRO_SCORE_TREASURE_TOPTEN)).score(), 0);
    EXPECT_EQ(findBy(ask<RewardQueryList>(PRO_SCORE_TREASURE_QUERY).list(), &MissionRewardList::reward_time, 100)
                  ->is_delete(),
              0);
}

TEST_F(BoxesTest, TheScoreBoxPaysTheWeeksRankByMailWhenItEnds) {
    const auto mails = [&] { return ask<RewardQueryList>(REWARDS_QUERY).list_size(); };
    const int before = mails();
    // Fifty draws at 10 points make the 500 that the rank below rests on.
    for (int ten = 0; ten < 5; ++ten) ask<MissionRewardList>(PRO_SCORE_TREASURE_OPEN, PROTO<Int32ID>(10));
    EXPECT_EQ(own(ask<PromotionTopTenList>(PRO_SCORE_TREASURE_TOPTEN)).rank(), 9) << "500 passes all bots but 8";
    const auto end = ask<RewardQueryList>(PRO_SCORE_TREASURE_QUERY).p4();

    sandbox.setTime(end);
    const auto box = ask<RewardQueryList>(REWARDS_QUERY);
    ASSERT_EQ(box.list_size(), before + 1);
    // The newest mail is taken to be the one with the highest id, wherever it stands in the list.
    // The size check above also makes sure there is an element to dereference.
    const auto& paid = *std::ranges::max_element(box.list(), {}, &MissionRewardList::id);
    EXPECT_THAT(paid.description(), testing::HasSubstr("<y>9<w>"));
    ASSERT_EQ(paid.list_size(), 2);
    EXPECT_EQ(std::tuple(paid.list(0).type_id(), paid.list(0).num()), std::tuple(5630, 10)) << "the band of 4 to 10";
    EXPECT_EQ(own(ask<PromotionTopTenList>(PRO_SCORE_TREASURE_TOPTEN)).score(), 0);
    // The end is queried afresh, as p4 now tells of the second week, in which nothing was drawn.
    sandbox.setTime(ask<RewardQueryList>(PRO_SCORE_TREASURE_QUERY).p4());
    EXPECT_EQ(mails(), before + 1) << "a week without a score pays nothing";
}

}  // namespace
}  // namespace sandbox
