/*
 * Keeps the auction listings in display order and works out the player's next bid. The book drops
 * closed listings, merges pushed changes by id and sorts again after each addition or change, so
 * readers find it in order. BidPrice stands apart from the book: it copies price and raise from a
 * listing and has to be told of later changes through follow.
 */
#include "app/module/auction/AuctionBook.h"

#include <algorithm>
#include <limits>

#include "app/config/Lang.h"

namespace korvane {
namespace {

constexpr std::int64_t kMaxBid = std::numeric_limits<std::int32_t>::max();

// Adds in 64 bits before clamping, so 2147483600 plus 100 gives 2147483647 instead of overflowing.
int clampedSum(std::int64_t value, std::int64_t step) {
    return static_cast<int>(std::clamp<std::int64_t>(value + step, 0, kMaxBid));
}

}  // namespace

ListingTone listingTone(const AuctionListing& listing, std::int64_t my_account) {
    // Tested before is_self_in, since a leading player may have that set too. The presence check
    // keeps an unset account from being read as 0.
    if (listing.has_account_id() && listing.account_id() == my_account) return ListingTone::Leading;
    if (listing.is_self_in()) return ListingTone::Bidding;
    return ListingTone::Other;
}

const char* toneTag(ListingTone tone) {
    switch (tone) {
        case ListingTone::Leading: return "g";
        case ListingTone::Bidding: return "w";
        case ListingTone::Other: break;
    }
    return "go";
}

std::string roundName(int round_no) {
    const auto key = fmt::format("AUCTION_ROUND_{}", round_no);
    // Numbers below 1 skip the named texts and show the general one with 1.
    if (round_no > 0 && hasText(key)) return LANG(key);
    return LANG("AUCTION_ROUND_N", {{"no", std::to_string(std::max(1, round_no))}});
}

AuctionBook::AuctionBook(std::function<int(const AuctionListing&)> rank) : rank(std::move(rank)) {
    for (const auto* key : kKeys) directions.emplace_back(key, std::string(key) != "item_id");
}

void AuctionBook::setList(const LogicMsg_pb::AuctionInfoList& list) {
    shown.assign(list.list().begin(), list.list().end());
    std::erase_if(shown, [](const AuctionListing& listing) { return listing.is_over(); });
    sort();
}

AuctionBook::Change AuctionBook::apply(const AuctionListing& change) {
    const auto found = std::ranges::find(shown, change.id(), &AuctionListing::id);
    if (found == shown.end()) {
        if (change.is_over()) return Change::Ignored;
        shown.push_back(change);
        sort();
        return Change::Added;
    }
    if (change.is_over()) {
        shown.erase(found);
        return Change::Closed;
    }
    // Only fields present in the push overwrite the listing, and any of them may be a sort key,
    // hence the new sort.
    found->MergeFrom(change);
    sort();
    return Change::Changed;
}

bool AuctionBook::descending(const std::string& key) const {
    const auto found = std::ranges::find(directions, key, &std::pair<std::string, bool>::first);
    return found != directions.end() && found->second;
}

void AuctionBook::sortBy(const std::string& key) {
    const auto found = std::ranges::find(directions, key, &std::pair<std::string, bool>::first);
    if (found == directions.end()) return;
    // Flips before sorting, so the first choice of price turns its initial descending order into
    // ascending.
    found->second = !found->second;
    sort_key = key;
    sort();
}

// The pointer leads into the sorted vector, so use it before the next setList, apply or sortBy,
// which may move or remove listings.
const AuctionListing* AuctionBook::find(std::int64_t id) const {
    const auto found = std::ranges::find(shown, id, &AuctionListing::id);
    return found == shown.end() ? nullptr : &*found;
}

void AuctionBook::sort() {
    const bool down = descending(sort_key);
    const auto less = [&](const AuctionListing& a, const AuctionListing& b) {
        if (sort_key == "name") return a.name() < b.name();
        const auto number = [&](const AuctionListing& listing) -> std::int64_t {
            if (sort_key == "item_id") return rank ? rank(listing) : 0;
            if (sort_key == "round_no") return listing.round_no();
            if (sort_key == "end_time") return listing.end_time();
            return listing.price();
        };
        return number(a) < number(b);
    };
    std::ranges::stable_sort(shown, [&](const AuctionListing& a, const AuctionListing& b) {
        // Own bids come first whichever way the column runs. Descending swaps the arguments rather
        // than negating the result, so equal listings still compare as equal and keep their order.
        if (a.is_self_in() != b.is_self_in()) return a.is_self_in();
        return down ? less(b, a) : less(a, b);
    });
}

BidPrice::BidPrice(const AuctionListing& listing)
    : price(listing.price()), step(std::max(0, listing.raise_price())), bid(clampedSum(price, step)) {}

bool BidPrice::plus() {
    const int raised = clampedSum(bid, step);
    // Nothing moves at the upper limit or with a raise of 0.
    if (raised == bid) return false;
    bid = raised;
    return true;
}

bool BidPrice::minus() {
    const int lowered = clampedSum(bid, -static_cast<std::int64_t>(step));
    // With price 100 and raise 10, a bid of 120 drops to 110, and the next minus is refused
    // because it would reach 100.
    if (lowered <= price || lowered == bid) return false;
    bid = lowered;
    return true;
}

void BidPrice::follow(const AuctionListing& listing) {
    if (listing.has_price()) price = listing.price();
    if (listing.has_raise_price()) step = std::max(0, listing.raise_price());
    // The new raise is already in place here. With raise 10, a bid of 120 stands against a price
    // of 115 but becomes 130 once the price is 120.
    if (bid <= price) bid = clampedSum(price, step);
}

}  // namespace korvane
