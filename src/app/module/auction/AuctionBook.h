#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/protobuf/logic/Promotion.pb.h"

namespace korvane {

using AuctionListing = LogicMsg_pb::AuctionInfo;

/// The colour of a listing: green while the player leads, white once he has bid, grey-orange otherwise.
enum class ListingTone { Leading, Bidding, Other };
ListingTone listingTone(const AuctionListing& listing, std::int64_t my_account);
/// The markup tag of a tone: "g", "w" or "go".
const char* toneTag(ListingTone tone);
/// The name of a round; a round that has no name of its own gets the general one with its number.
std::string roundName(int round_no);

/// The listings of the auction house as the screen shows them: the own bids above the rest, each group sorted by
/// the chosen column, and the server's changes merged in.
class AuctionBook {
public:
    /// The column keys, in the order of the headers.
    static constexpr const char* kKeys[] = {"item_id", "round_no", "end_time", "price", "name"};

    /// What the item column sorts by: the medal's star or the item's quality.
    explicit AuctionBook(std::function<int(const AuctionListing&)> rank);

    enum class Change { Ignored, Changed, Added, Closed };

    void setList(const LogicMsg_pb::AuctionInfoList& list);
    /// Merges a pushed record: fields present replace the listed ones. A closing push removes its listing, and one
    /// for a listing that is not listed is ignored.
    Change apply(const AuctionListing& change);
    /// Makes that column the key and toggles its direction.
    void sortBy(const std::string& key);

    const std::string& key() const { return sort_key; }
    bool descending(const std::string& key) const;
    /// The listings in display order.
    const std::vector<AuctionListing>& listings() const { return shown; }
    const AuctionListing* find(std::int64_t id) const;

private:
    void sort();

    std::function<int(const AuctionListing&)> rank;
    std::vector<AuctionListing> shown;
    std::string sort_key = "item_id";
    /// One direction to a key; the item column starts ascending, the others descending.
    std::vector<std::pair<std::string, bool>> directions;
};

/// The bid that the player is about to place, in steps of the listing's raise. It never falls to the listing's
/// price, and never passes the field's 32 bits.
class BidPrice {
public:
    explicit BidPrice(const AuctionListing& listing);

    int value() const { return bid; }
    /// Both tell whether the bid moved; a minus that would reach the price stops.
    bool plus();
    bool minus();
    /// The listing's price rose: a bid not above it becomes the new price and one step.
    void follow(const AuctionListing& listing);

private:
    int price;
    int step;
    int bid;
};

}  // namespace korvane
