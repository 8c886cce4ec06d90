/*
 * Plays the auction house of the sandbox as a logged-in account: bidding, outbidding, buying at a
 * fixed price and the end of an auction. Requests go out through the fixture, and the tests
 * compare replies, pushed changes and what the account owns. Expected prices are worked out from
 * the listed lot, so they follow the house's own figures. Lots are named by the ids below, which
 * have to match those that the house opens with.
 */
#include "app/comm/TimedMedals.h"
#include "sandbox/features/auction/Auction.h"
#include "tests/support/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::Not;

// The lots that the house opens with.
constexpr std::int64_t kMedalAuction = 1;
constexpr std::int64_t kMedalFixed = 2;
constexpr std::int64_t kTicketAuction = 4;
constexpr std::int64_t kBoxFixed = 5;

class AuctionTest : public support::SandboxTest {
protected:
    // Asks for the list afresh at each call. A lot that is not listed comes back as an empty
    // message, whose id is 0.
    AuctionInfo lot(std::int64_t id) {
        const auto list = ask<AuctionInfoList>(AUCTION_LIST);
        for (const auto& listed : list.list()) {
            if (listed.id() == id) return listed;
        }
        return {};
    }
    Reply offer(std::int64_t id, int price) { return request(AUCTION_OFFER, PROTO<Int64IDValue>(id, price)); }
    // Decodes the pushed changes among the packets in heard, in the order in which they came;
    // replies are left out.
    std::vector<AuctionInfo> changes() const {
        std::vector<AuctionInfo> seen;
        for (const auto& packet : heard) {
            if (packet.cmd == AUCTION_CHANGE_NOTIFY) seen.push_back(korvane::RESP<AuctionInfo>(packet.body));
        }
        return seen;
    }
};

TEST_F(AuctionTest, ABidHoldsItsPriceIsLoggedOnceAndARivalOutbidsAndReturnsIt) {
    logIn("ann");
    keep(REWARD_TYPE_POINT, 1000);
    const auto ticket = lot(kTicketAuction);
    ASSERT_EQ(ticket.fixed_price(), 0);
    // Matching the current price is not enough; the lowest bid accepted below is the price plus
    // one raise.
    EXPECT_EQ(offer(kTicketAuction, ticket.price()).error, ERROR_AUCTION_PRICE_LOW);

    const int bid = ticket.price() + ticket.raise_price();
    const auto reply = offer(kTicketAuction, bid);
    ASSERT_FALSE(reply.failed());
    // The push comes first and belongs in the log; the reply does not, so that the log has one row.
    ASSERT_EQ(changes().size(), 1u);
    EXPECT_EQ(changes()[0].is_log(), 1);
    // The reply is the last packet, which shows that the push was sent before it.
    EXPECT_EQ(heard.back().cmd, korvane::replyCommand(AUCTION_OFFER));
    const auto answered = korvane::RESP<AuctionInfo>(reply.body);
    EXPECT_EQ(answered.is_log(), 0);
    EXPECT_TRUE(answered.is_self_in());
    EXPECT_EQ(answered.price(), bid);
    // The price is taken when the bid is made and not when the lot is won.
    EXPECT_EQ(owned(REWARD_TYPE_POINT), 1000 - bid);
    EXPECT_EQ(ask<AuctionLogList>(AUCTION_LOG, PROTO<Int64ID>(kTicketAuction)).list_size(), 1);

    // Emptied so that the one change found below is the rival's and not the bid's own.
    heard.clear();
    // The extra half second carries the wait safely beyond the moment of the rival's bid.
    wait(kRivalSeconds + 0.5);
    ASSERT_EQ(changes().size(), 1u);
    const auto rival = changes()[0];
    EXPECT_EQ(rival.price(), bid + ticket.raise_price());
    EXPECT_NE(rival.account_id(), answered.account_id());
    // Stays true after being outbid: it tells that the account has taken part, not that it leads.
    EXPECT_TRUE(rival.is_self_in());
    EXPECT_EQ(rival.is_log(), 1);
    EXPECT_EQ(owned(REWARD_TYPE_POINT), 1000) << "the outbid price comes back";

    // Once the screen is left nothing more is pushed.
    request(AUCTION_EXIT_UI);
    // The bid itself still succeeds after leaving; only its push is missing.
    ASSERT_FALSE(offer(kTicketAuction, rival.price() + rival.raise_price()).failed());
    EXPECT_TRUE(changes().empty());
}

TEST_F(AuctionTest, AFixedPriceLotIsBoughtOnceAndAMedalJoinsTheMedalsPaused) {
    logIn("ann");
    keep(REWARD_TYPE_PRESITGE, 100);
    const auto medal = lot(kMedalFixed);
    ASSERT_GT(medal.fixed_price(), 0);
    EXPECT_EQ(request(AUCTION_BUY, PROTO<Int64ID>(kMedalFixed)).error, ERROR_PRESTIGE_NOT_ENOUGH);
    // Twice the price is offered, so the refusal cannot be for too low a bid.
    EXPECT_EQ(offer(kMedalFixed, medal.fixed_price() * 2).error, ERROR_AUCTION_NOT_EXIST) << "not auctioned";

    // Exactly the price, so the purchase has to leave nothing.
    keep(REWARD_TYPE_PRESITGE, medal.fixed_price());
    ASSERT_FALSE(request(AUCTION_BUY, PROTO<Int64ID>(kMedalFixed)).failed());
    ASSERT_EQ(changes().size(), 1u);
    EXPECT_TRUE(changes()[0].is_over());
    EXPECT_EQ(owned(REWARD_TYPE_PRESITGE), 0);
    const auto medals = ask<MedalInfoList>(MEDAL_LIST);
    ASSERT_EQ(medals.list_size(), 1);
    EXPECT_EQ(medals.list(0).item_id(), medal.item_id());
    // The bought medal does not start running at once; its whole time is still to come.
    EXPECT_EQ(medals.list(0).pause_seconds(), kBoughtMedalSeconds);
    EXPECT_EQ(request(AUCTION_BUY, PROTO<Int64ID>(kMedalFixed)).error, ERROR_AUCTION_NOT_EXIST);

    keep(REWARD_TYPE_POINT, 1000);
    ASSERT_FALSE(request(AUCTION_BUY, PROTO<Int64ID>(kBoxFixed)).failed());
    std::vector<std::int64_t> listed;
    // Kept in a variable because list() refers into the message, which has to live as long as the
    // loop.
    const auto left = ask<AuctionInfoList>(AUCTION_LIST);
    for (const auto& still : left.list()) listed.push_back(still.id());
    EXPECT_THAT(listed, Not(Contains(kBoxFixed)));
    EXPECT_THAT(listed, Not(Contains(kMedalFixed)));
}

TEST_F(AuctionTest, AnEndedAuctionGoesToItsLeader) {
    logIn("ann");
    keep(REWARD_TYPE_PRESITGE, 100000);
    // Keeps the rival from bidding, who could otherwise take the lead before the auction ends.
    sandbox.edit("ann", [](Role& role) { holdAuctionRival(role.world); });
    const auto medal = lot(kMedalAuction);
    ASSERT_FALSE(offer(kMedalAuction, medal.price() + medal.raise_price()).failed());
    // One second past the end. No purchase is requested; the medal has to arrive through the
    // ending alone.
    sandbox.setTime(static_cast<std::int64_t>(medal.end_time()) + 1);
    EXPECT_EQ(lot(kMedalAuction).id(), 0) << "no longer listed";
    const auto medals = ask<MedalInfoList>(MEDAL_LIST);
    ASSERT_EQ(medals.list_size(), 1);
    EXPECT_EQ(medals.list(0).item_id(), medal.item_id());
}

TEST_F(AuctionTest, AVeteranHasOneMedalInUseWithItsBonusesAndOnePaused) {
    logIn("veteran");
    const auto medals = ask<MedalInfoList>(MEDAL_LIST);
    int in_use = 0;
    int paused = 0;
    for (const auto& medal : medals.list()) {
        // Medals without a time limit are neither in use nor paused in this sense, and would upset
        // the counts.
        if (!korvane::TimedMedals::isTimed(medal.item_id())) continue;
        // A running medal has an end time; a paused one has none and keeps its remaining seconds
        // instead.
        if (medal.end_time() > 0) {
            ++in_use;
            EXPECT_GT(medal.percents().list_size(), 0);
        } else {
            ++paused;
            EXPECT_GT(medal.pause_seconds(), 0);
        }
    }
    EXPECT_EQ(in_use, 1);
    EXPECT_EQ(paused, 1);
}

}  // namespace
}  // namespace sandbox
