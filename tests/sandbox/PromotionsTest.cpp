/*
 * Plays the activity pages against the sandbox server and checks what a role is paid, charged or
 * refused. A test finds an event by its key in the promotion list, claims its rows by index, and
 * compares the amounts owned before and after; `edit` sets role state directly where requests
 * alone would be a long way round. Steps within a test build on what earlier steps left behind, so
 * their order matters. The card tests reuse the same helpers with a new role and deliver recharge
 * orders to it.
 */
#include "app/comm/PromotionRules.h"
#include "app/comm/Wealth.h"
#include "sandbox/features/activity/Promotions.h"
#include "sandbox/rules/Payments.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int kDrawTicket = 1600;
constexpr int kSweepTicket = 1001;

class PromotionsTest : public support::SandboxTest {
protected:
    // `CardsTest` overrides this, so the veteran's possessions play no part in its tests.
    void SetUp() override { logIn(kVeteran); }

    // Asks for the whole list again at each call, so the result shows the event as it stands now;
    // a copy taken earlier doesn't follow later claims. It is returned by value because `found`
    // points into the local list. An unknown key goes to `engine::fail` before the pointer is
    // used.
    Promotion event(std::string_view key) {
        const auto list = ask<PromotionList>(GAME_PARAM_LIST);
        const auto* found = findBy(list.list(), &Promotion::k, key);
        if (!found) engine::fail("no event {}", key);
        return *found;
    }

    // Sends the row just as the server lists it at this moment and gives back the bare error code,
    // 0 for a paid claim. The index is the row's position, not its id, and must lie within the
    // event's row list.
    int claim(std::string_view key, int index) {
        return request(GAME_PARAM_REWARD_GET, event(key).config_list().list(index)).error;
    }
};

TEST_F(PromotionsTest, EveryPageHasAnEventAndEachRowItsOwnId) {
    const auto list = ask<PromotionList>(GAME_PARAM_LIST);
    std::set<ActivityTemplate> pages;
    for (const auto& promotion : list.list()) {
        const auto page = templateOf(promotion.k());
        // Asserted rather than expected, since the page is dereferenced on the next step.
        ASSERT_TRUE(page) << promotion.k();
        pages.insert(*page);
        std::set<int> ids;
        for (const auto& row : promotion.config_list().list()) ids.insert(row.ppid());
        // A repeated id collapses in the set, which then ends up smaller than the row list.
        EXPECT_EQ(ids.size(), promotion.config_list().list_size()) << promotion.k();
    }
    // Events may share a page: the set counts such a page once, so this is the number of distinct
    // pages and not of events.
    EXPECT_EQ(pages.size(), 10u);
}

TEST_F(PromotionsTest, TheFundIsBoughtOnceAndItsRowsPayOnceAfterIt) {
    EXPECT_EQ(claim("LEVEL_FUND", 0), ERROR_REWARD_CANNOT_GET) << "not before the fund";
    // Taken after the refused claim and used as the base for both later sums: the purchase brings
    // it to -588, and the first row's 300 then brings it to -288.
    const auto diamonds = owned(REWARD_TYPE_POINT);
    ask<StringKey>(GAME_PARAM_FUND_BUY, PROTO<StringKey>("LEVEL_FUND"));
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 588);
    EXPECT_THAT(heardCommands(), testing::Contains(PROMOTION_CHANGE_NOTIFY));
    EXPECT_EQ(request(GAME_PARAM_FUND_BUY, PROTO<StringKey>("LEVEL_FUND")).error, ERROR_REWARD_GOT);

    EXPECT_EQ(claim("LEVEL_FUND", 0), 0);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 588 + 300);
    // Score 1 marks the row as claimed, which is why the same claim is refused next.
    EXPECT_EQ(event("LEVEL_FUND").config_list().list(0).score(), 1);
    EXPECT_EQ(claim("LEVEL_FUND", 0), ERROR_REWARD_GOT);
    // The fund is held by now, so only the level can stop the second row. Setting 15 keeps the
    // check independent of the level the veteran starts with.
    edit([](Role& role) { role.player().set_level(15); });
    EXPECT_EQ(claim("LEVEL_FUND", 1), ERROR_REWARD_CANNOT_GET) << "level 20 not reached";
}

TEST_F(PromotionsTest, AnExchangeTakesItsCostWithinItsAllowance) {
    const auto tickets = owned(kDrawTicket);
    const auto sweeps = owned(kSweepTicket);
    EXPECT_EQ(claim("ITEM_EXCHANGE", 0), 0);
    EXPECT_EQ(owned(kDrawTicket), tickets + 1) << "a yield of 0 gives one";
    EXPECT_EQ(owned(kSweepTicket), sweeps - 5);
    // `value2` counts the exchanges made on the row. It is read again at the end to show that a
    // refused exchange uses up none of the allowance.
    EXPECT_EQ(event("ITEM_EXCHANGE").config_list().list(0).value2(), 1);
    // This is the first claim on that row here, so its allowance is already spent when the role
    // logs in.
    EXPECT_EQ(claim("ITEM_EXCHANGE", 2), ERROR_REWARD_GOT) << "none left";
    // Pays away the entire balance, leaving 0 of the cost for the next claim to fail on.
    edit([](Role& role) { pay(role, kSweepTicket, amountOwned(role, kSweepTicket)); });
    EXPECT_NE(claim("ITEM_EXCHANGE", 0), 0) << "the cost is lacking";
    EXPECT_EQ(event("ITEM_EXCHANGE").config_list().list(0).value2(), 1);
}

TEST_F(PromotionsTest, TheSaleSellsWithinItsStockAndTheCardsPayOnceADay) {
    PromotionSaleBuy buy;
    buy.set_k("DAILY_SALE");
    buy.set_param(1);
    buy.set_item_id(1601);
    buy.set_num(1);
    const auto diamonds = owned(REWARD_TYPE_POINT);
    // `num_cur` counts the units bought so far: two single purchases reach the stock of 2, and the
    // third finds nothing left.
    EXPECT_EQ(ask<PromotionShop>(GAME_PARAM_BUY, buy).num_cur(), 1);
    EXPECT_EQ(ask<PromotionShop>(GAME_PARAM_BUY, buy).num_cur(), 2);
    EXPECT_EQ(request(GAME_PARAM_BUY, buy).error, ERROR_REWARD_GOT) << "sold out";
    // Checked after the refused third purchase, so 2 * 1980 = 3960 also shows that the refusal
    // cost nothing.
    EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - 2 * 1980);

    EXPECT_EQ(ask<MissionRewardList>(MONTH_TICKET_REWARD_GET, PROTO<Int32ID>(1)).list(0).num(), kCardDiamonds);
    EXPECT_EQ(request(MONTH_TICKET_REWARD_GET, PROTO<Int32ID>(1)).error, ERROR_REWARD_GOT);
    // The two refusals differ: a card already collected today answers that the reward was got, a
    // card not held answers that it can't be got.
    EXPECT_EQ(request(MONTH_TICKET_REWARD_GET, PROTO<Int32ID>(2)).error, ERROR_REWARD_CANNOT_GET) << "not held";
}

TEST_F(PromotionsTest, TheWheelChargesEachSpinAndFeedsTheJackpot) {
    const auto before = ask<Int32Value>(ITEM_PROMOTION_TREASURE_QUERY).value();
    const auto spins = ask<Int32IDValueArray>(ITEM_PROMOTION_TREASURE, PROTO<Int32Value>(10));
    EXPECT_EQ(spins.array_size(), 10);
    EXPECT_EQ(event("PRO_TREASURE").total_score(), 10);
    // A count of 3 is refused as a bad parameter, while 1 and 10 are accepted in these tests.
    EXPECT_EQ(request(ITEM_PROMOTION_TREASURE, PROTO<Int32Value>(3)).error, ERROR_REQUEST_PARAM_ERROR);
    // Only a difference from the first reading is required, not its direction or size.
    EXPECT_NE(ask<Int32Value>(ITEM_PROMOTION_TREASURE_QUERY).value(), before);

    // A single spin is a valid count, so with no diamonds the price is the one thing left to
    // refuse it.
    edit([](Role& role) { role.player().set_point(0); });
    EXPECT_EQ(request(ITEM_PROMOTION_TREASURE, PROTO<Int32Value>(1)).error, ERROR_POINT_NOT_ENOUGH);
}

TEST_F(PromotionsTest, TheWheelsRankingShowsTheTenMostSpinsAndASpinRanksTheRoleAgainWithAPush) {
    const auto own_id = sandbox.account(kVeteran).account_id();
    // Reduces the shown places to (rank, score) pairs, so that the first and the last can each be
    // compared in one step.
    const auto places = [](const Promotion& ranking) {
        std::vector<std::pair<int, int>> shown;
        for (const auto& row : ranking.toptens().list()) shown.emplace_back(row.rank(), row.score());
        return shown;
    };
    ask<Int32IDValueArray>(ITEM_PROMOTION_TREASURE, PROTO<Int32Value>(10));
    auto ranking = event("PRO_TREASURE_TIMES_RANK");
    EXPECT_EQ(ranking.total_score(), 10);
    EXPECT_EQ(ranking.config_list().list_size(), 10) << "a row of rewards for each place shown";
    ASSERT_EQ(ranking.toptens().list_size(), 10);
    EXPECT_EQ(places(ranking).front(), std::pair(1, 72));
    EXPECT_EQ(places(ranking).back(), std::pair(10, 45));
    // The tenth place holds 45 spins, so a role with 10 isn't shown, although `total_score` still
    // gives its own count.
    EXPECT_FALSE(findBy(ranking.toptens().list(), &PromotionTopTen::account_id, own_id)) << "10 spins rank low";

    // Sets the wheel's count, not the ranking's. The next spin makes it 51 and must carry that
    // over to the ranking.
    edit([](Role& role) { promotionOf(role, "PRO_TREASURE")->set_total_score(50); });
    ask<Int32IDValueArray>(ITEM_PROMOTION_TREASURE, PROTO<Int32Value>(1));
    // Events share this notify command, so the key in the body has to match as well. The command
    // is tested first, and only bodies of that command are decoded as a promotion.
    const auto pushed = std::ranges::find_if(heard, [](const auto& packet) {
        return packet.cmd == PROMOTION_CHANGE_NOTIFY && RESP<Promotion>(packet.body).k() == "PRO_TREASURE_TIMES_RANK";
    });
    ASSERT_NE(pushed, heard.end()) << "the ranking is pushed with the spin";
    ranking = RESP<Promotion>(pushed->body);
    const auto* own = findBy(ranking.toptens().list(), &PromotionTopTen::account_id, own_id);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->rank(), 8) << "51 spins go before the bot of 51, after the seven above it";
    EXPECT_EQ(own->score(), 51);
    // The role has come in and the list still holds ten, so one of the earlier places has dropped
    // off the end.
    EXPECT_EQ(ranking.toptens().list_size(), 10);
}

TEST_F(PromotionsTest, TheGodOfWealthPaysMoreThanItsPriceEightTimes) {
    for (int play = 1; play <= 8; ++play) {
        const auto diamonds = owned(REWARD_TYPE_POINT);
        // The reply holds the gross win. The price is taken separately, so the balance moves by
        // win minus price, which the first expectation makes a gain on each play.
        const auto win = ask<Int32Value>(GOD_OF_WEALTH).value();
        EXPECT_GT(win, *korvane::Comm_WealthPoint(play)) << play;
        EXPECT_EQ(owned(REWARD_TYPE_POINT), diamonds - *korvane::Comm_WealthPoint(play) + win);
    }
    EXPECT_EQ(request(GOD_OF_WEALTH).error, ERROR_REWARD_GOT);
}

TEST_F(PromotionsTest, PurchasesCountTowardsTheirRowsAndSharingIsOpen) {
    EXPECT_EQ(claim("BUY_ENERGY_TIMES", 0), ERROR_REWARD_CANNOT_GET) << "no purchase yet";
    ask<Int32Value>(BUY_ENERGY);
    EXPECT_THAT(heardCommands(), testing::Contains(PROMOTION_CHANGE_NOTIFY)) << "before the reply";
    // One purchase meets the first row's need and falls short of the second row's three.
    EXPECT_EQ(event("BUY_ENERGY_TIMES").total_score(), 1);
    EXPECT_EQ(claim("BUY_ENERGY_TIMES", 0), 0);
    EXPECT_EQ(claim("BUY_ENERGY_TIMES", 1), ERROR_REWARD_CANNOT_GET) << "three purchases needed";
    ask<Int32IDValue>(POINT_TO_MONEY);
    EXPECT_EQ(event("BUY_MONEY_TIMES").total_score(), 1);
    // Buying coins has raised its own event's count and must leave the energy count at 1.
    EXPECT_EQ(event("BUY_ENERGY_TIMES").total_score(), 1);

    // The result is dropped on purpose: the call fails the test if the event isn't listed.
    event("SHARE_REWARD");
    int open = 0;
    edit([&](Role& role) { open = role.flags().is_share_open(); });
    EXPECT_EQ(open, 1);
}

/// A new role, who holds no card.
class CardsTest : public PromotionsTest {
protected:
    void SetUp() override { logIn("ann"); }

    // Recharge ids, named after the sum each one adds towards the cards: 6, then 6 + 30 = 36, then
    // 36 + 98 = 134.
    static constexpr int kSix = 2, kThirty = 3, kNinetyEight = 5;

    /// As the web service does once the store has been paid.
    void deliver(int recharge_id) {
        // Drops earlier packets, so that the pushes a test looks for come from this delivery.
        heard.clear();
        edit([&](Role& role) { deliverOrder(role.world, placeOrder(role, recharge_id)); });
        sandbox.settle();
    }

    // One score for each card in list order, the month card first and the lasting one second. The
    // tests read 0 as not held, 1 as today's diamonds waiting and 2 as collected.
    std::vector<int> scores() {
        std::vector<int> each;
        const auto cards = event("MONTH_TICKET");
        for (const auto& row : cards.config_list().list()) each.push_back(row.score());
        return each;
    }
};

TEST_F(CardsTest, TheTopUpThatReachesACardsSumGivesItWithAPushAndItsDiamondsWaitAtOnce) {
    deliver(kSix);
    EXPECT_EQ(sandbox.account("ann").month_ticket(), 0) << "6 of the day's 25";
    EXPECT_EQ(request(MONTH_TICKET_REWARD_GET, PROTO<Int32ID>(1)).error, ERROR_REWARD_CANNOT_GET);

    // The day's sum is now 36, past the month card's 25 but short of the 98 that the lasting card
    // needs over all top-ups.
    deliver(kThirty);
    EXPECT_EQ(pushed<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY).month_ticket(), 1);
    EXPECT_THAT(heardCommands(), testing::Contains(PROMOTION_CHANGE_NOTIFY));
    const auto held = sandbox.account("ann");
    int now = 0;
    edit([&](Role& role) { now = role.world.now(); });
    // Thirty days in seconds, counted from the moment of delivery; the exact match relies on the
    // clock standing still between the delivery and the reading above.
    EXPECT_EQ(held.month_ticket_time(), now + 30 * 24 * 3600);
    EXPECT_EQ(held.forever_ticket(), 0) << "36 of 98 in all";
    EXPECT_EQ(scores(), (std::vector{1, 0}));
    EXPECT_EQ(ask<MissionRewardList>(MONTH_TICKET_REWARD_GET, PROTO<Int32ID>(1)).list(0).num(), kCardDiamonds);

    deliver(kNinetyEight);
    EXPECT_EQ(pushed<PlayerInfo>(PLAYER_INFO_CHANGE_NOTIFY).forever_ticket(), 1);
    // This top-up alone exceeds 25, yet it doesn't lengthen the month card, because the day had
    // already earned it.
    EXPECT_EQ(sandbox.account("ann").month_ticket_time(), held.month_ticket_time()) << "the day's sum was reached";
    EXPECT_EQ(scores(), (std::vector{2, 1})) << "the month card's claim stands";
    EXPECT_EQ(ask<MissionRewardList>(MONTH_TICKET_REWARD_GET, PROTO<Int32ID>(2)).list(0).num(), kCardDiamonds);
}

TEST_F(CardsTest, AMonthCardRunsOutAndABoughtOneRunsOnFromItsEnd) {
    deliver(kThirty);
    const auto first_end = sandbox.account("ann").month_ticket_time();
    // One day before the end. It is a new day, so a top-up of 30 reaches the sum again. Counted
    // from now, the new end would be `first_end` plus 29 days; the expected 30 shows that the
    // remaining day is kept.
    sandbox.setTime(first_end - 24 * 3600);
    deliver(kThirty);
    EXPECT_EQ(sandbox.account("ann").month_ticket_time(), first_end + 30 * 24 * 3600);

    // Two days past the second card's end, so no held time is left over.
    sandbox.setTime(first_end + 30 * 24 * 3600 + 2 * 24 * 3600);
    EXPECT_EQ(scores(), (std::vector{0, 0}));
    EXPECT_EQ(sandbox.account("ann").month_ticket(), 0);
}

}  // namespace
}  // namespace sandbox
