/*
 * Checks the order and merging of auction listings, the stepping of a bid and the tone of a
 * listing, without any screen or tables. Listings are made by hand, bookOf puts them into a book
 * that is already sorted once, and ids reduces the book to the order of its ids. The sort state
 * lives in the book, so each sortBy in a test depends on the calls before it.
 */
#include <limits>

#include <gmock/gmock.h>

#include "app/module/auction/AuctionBook.h"

namespace korvane {
namespace {

using testing::ElementsAre;

// The rank is stored as the item id, and the raise is fixed at 10, which the bid figures further
// down count on.
AuctionListing listing(std::int64_t id, int rank, bool self = false, int price = 100, std::string name = "") {
    AuctionListing made;
    made.set_id(id);
    made.set_item_id(rank);
    made.set_price(price);
    made.set_raise_price(10);
    made.set_is_self_in(self);
    made.set_name(std::move(name));
    return made;
}

std::vector<std::int64_t> ids(const AuctionBook& book) {
    std::vector<std::int64_t> shown;
    for (const auto& listed : book.listings()) shown.push_back(listed.id());
    return shown;
}

AuctionBook bookOf(std::initializer_list<AuctionListing> listings) {
    // The book takes its item rank from this function, so returning the item id itself lets the
    // tests choose the order directly.
    AuctionBook book([](const AuctionListing& listed) { return listed.item_id(); });
    LogicMsg_pb::AuctionInfoList list;
    for (const auto& listed : listings) *list.add_list() = listed;
    book.setList(list);
    // The screen sorts the first list as a tap on the item column.
    book.sortBy("item_id");
    return book;
}

TEST(AuctionBook, OwnBidsStayOnTopWhateverTheColumnAndDirection) {
    // Listings 3 and 4 are the player's own and lead in every order. Under the first sort their
    // ranks 1 and 2 give 4, 3, and the ranks 5 and 3 of the others give 2, 1.
    auto book = bookOf(
        {listing(1, 3, false, 50, "b"), listing(2, 5), listing(3, 1, true, 900, "c"), listing(4, 2, true, 10, "a")});
    EXPECT_THAT(ids(book), ElementsAre(4, 3, 2, 1)) << "item column first sorts descending";
    book.sortBy("item_id");
    EXPECT_THAT(ids(book), ElementsAre(3, 4, 1, 2)) << "a second tap sorts ascending";
    book.sortBy("price");
    EXPECT_THAT(ids(book), ElementsAre(4, 3, 1, 2)) << "other columns start ascending after their first tap";
    book.sortBy("price");
    EXPECT_THAT(ids(book), ElementsAre(3, 4, 2, 1));
    book.sortBy("name");
    EXPECT_THAT(ids(book), ElementsAre(4, 3, 2, 1)) << "names by byte order";
    EXPECT_EQ(book.key(), "name");
}

TEST(AuctionBook, ChangesMergeAddAndCloseButAClosingPushForAnUnlistedListingIsIgnored) {
    auto book = bookOf({listing(1, 3), listing(2, 5)});
    // Just the id and the new price are set, so the push can show that it is merged into the
    // listing and does not replace it.
    AuctionListing raised;
    raised.set_id(1);
    raised.set_price(500);
    EXPECT_EQ(book.apply(raised), AuctionBook::Change::Changed);
    EXPECT_EQ(book.find(1)->price(), 500);
    EXPECT_EQ(book.find(1)->item_id(), 3) << "fields absent from the push stay";

    EXPECT_EQ(book.apply(listing(7, 4)), AuctionBook::Change::Added);
    // The new listing has rank 4 and lands between ranks 5 and 3 without another sortBy, so the
    // book keeps its current order when it adds.
    EXPECT_THAT(ids(book), ElementsAre(2, 7, 1));

    AuctionListing closed;
    closed.set_id(9);
    closed.set_is_over(true);
    EXPECT_EQ(book.apply(closed), AuctionBook::Change::Ignored);
    EXPECT_EQ(book.find(9), nullptr);
    closed.set_id(2);
    EXPECT_EQ(book.apply(closed), AuctionBook::Change::Closed);
    EXPECT_THAT(ids(book), ElementsAre(7, 1));
}

TEST(BidPrice, StepsFromOneRaiseAboveThePriceAndStopAtTheBounds) {
    // The price is 100 and the raise 10, so the bid starts at 110 and may not step back to 100.
    auto listed = listing(1, 1, false, 100);
    BidPrice bid(listed);
    EXPECT_EQ(bid.value(), 110);
    EXPECT_FALSE(bid.minus()) << "never down to the price";
    EXPECT_TRUE(bid.plus());
    EXPECT_TRUE(bid.plus());
    EXPECT_EQ(bid.value(), 130);
    EXPECT_TRUE(bid.minus());
    EXPECT_EQ(bid.value(), 120);

    // A rival's change past the bid lifts it to the new price and one step; a lower one leaves it.
    listed.set_price(150);
    bid.follow(listed);
    EXPECT_EQ(bid.value(), 160);
    // The bid of 160 is still above 155, so it stays, even though it is less than a full raise
    // over the new price.
    listed.set_price(155);
    bid.follow(listed);
    EXPECT_EQ(bid.value(), 160);

    constexpr int kTop = std::numeric_limits<std::int32_t>::max();
    // One raise above kTop - 15 is kTop - 5. The next step of 10 would pass the limit, so it is
    // cut to kTop and still counts as a step, and the one after that is refused.
    auto high = listing(2, 1, false, kTop - 15);
    BidPrice top(high);
    EXPECT_EQ(top.value(), kTop - 5);
    EXPECT_TRUE(top.plus());
    EXPECT_EQ(top.value(), kTop);
    EXPECT_FALSE(top.plus()) << "the 32-bit field is full";
    // No raise fits above this price, so following it must leave the bid at the limit and not
    // overflow.
    high.set_price(kTop);
    top.follow(high);
    EXPECT_EQ(top.value(), kTop);
}

TEST(ListingTone, LeaderBidderOrNeither) {
    // The listing's account leads: viewer 42 gets "g", viewer 7 gets "w" while marked as a bidder,
    // and "go" once that mark is removed.
    auto listed = listing(1, 1, true);
    listed.set_account_id(42);
    EXPECT_STREQ(toneTag(listingTone(listed, 42)), "g");
    EXPECT_STREQ(toneTag(listingTone(listed, 7)), "w");
    listed.set_is_self_in(false);
    EXPECT_STREQ(toneTag(listingTone(listed, 7)), "go");
}

}  // namespace
}  // namespace korvane
