// The zone's auction house. Every lot belongs to the server: auctioned lots rise in steps until their end, when the
// leader wins them; fixed-price lots go to the first buyer. A bid holds its price back from the bidder, and an outbid
// leader has his bid back. While a role's auction screen is open it hears every change: the bidder's own change
// comes as a push that belongs in the bid log and again as the reply, which does not.

#include "sandbox/features/auction/Auction.h"

#include "app/comm/TimedMedals.h"
#include "app/config/Constants.h"
#include "sandbox/Feature.h"

namespace sandbox {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
/// Every three bids open a new round.
constexpr int kBidsPerRound = 3;
constexpr int kRivalBot = 3;

// A fixed price above 0 makes a lot for direct sale, whose duration is ignored. Otherwise bids
// climb from price by at least raise, for lasts seconds. A rival_cap of 0 means that no bot bids
// against the players.
struct Offer {
    int item_id;
    int item_num;
    int currency;
    int price;
    int raise;
    int fixed;
    int lasts;
    int rival_cap;
    int type;
};

// The order gives the lots their ids, counted from 1.
const Offer kFirstLots[] = {
    {30105, 1, REWARD_TYPE_PRESITGE, 2000, 100, 0, 2 * kHour, 2600, AuctionType::MEDAL},
    {30103, 1, REWARD_TYPE_PRESITGE, 1500, 0, 1500, 0, 0, AuctionType::MEDAL},
    {TimedMedals::kSpecial, 1, REWARD_TYPE_PRESITGE, 5000, 500, 0, 3 * kHour, 0, AuctionType::MEDAL},
    {1001, 10, REWARD_TYPE_POINT, 50, 10, 0, kHour, 120, 0},
    {4102, 1, REWARD_TYPE_POINT, 300, 0, 300, 0, 0, 0},
    {11001, 2, REWARD_TYPE_POINT, 120, 20, 0, 90 * kMinute, 200, 0},
};

bool isOpen(const AuctionLot& lot, int now) {
    const auto& info = lot.info();
    // A fixed-price lot has no end time and stays open until it is bought. An auction is already
    // closed in the second its end time is reached.
    return !info.is_over() && (info.fixed_price() > 0 || info.end_time() > now);
}

// Gives a reference into the house itself, so callers change the stored lot. An auction past its
// end is refused even if settle has not yet closed it.
AuctionLot& lotOf(World& world, std::int64_t id) {
    auto& lots = *auctionHouse(world).mutable_lots();
    for (auto& lot : lots) {
        if (lot.info().id() == id && isOpen(lot, world.now())) return lot;
    }
    refuse(ERROR_AUCTION_NOT_EXIST);
}

/// The lot as one role sees it.
AuctionInfo seenBy(const AuctionLot& lot, std::int64_t account_id, bool is_log) {
    // Works on a copy: whether the viewer has taken part and whether this belongs in the log
    // differ by viewer and occasion, and are not stored in the lot.
    auto info = lot.info();
    info.set_is_self_in(std::ranges::find(lot.bidders(), account_id) != lot.bidders().end());
    info.set_is_log(is_log ? 1 : 0);
    return info;
}

/// Tells every open auction screen of the lot's change.
void tellWatchers(World& world, const AuctionLot& lot, bool is_log) {
    for (const auto& account : auctionHouse(world).watchers()) {
        if (!world.hasRole(account)) continue;
        auto& watcher = world.role(account);
        watcher.push(AUCTION_CHANGE_NOTIFY, seenBy(lot, watcher.player().account_id(), is_log));
    }
}

/// Hands the goods to a role; a time-limited medal joins its medals, paused.
void handOver(Role& role, int item_id, int count) {
    if (!TimedMedals::isTimed(item_id)) {
        grant(role, item_id, count);
        return;
    }
    auto& medals = *role.get(kMedals).mutable_list();
    // A medal has one entry per item; buying it again adds time to that entry.
    auto* medal = findBy(medals, &MedalInfo::item_id, item_id);
    if (!medal) {
        medal = medals.Add();
        medal->set_item_id(item_id);
    }
    // A medal in use has an end time, which is moved back. A paused or new one has none and
    // gathers seconds instead.
    if (medal->end_time() > 0) {
        medal->set_end_time(medal->end_time() + kBoughtMedalSeconds * count);
    } else {
        medal->set_pause_seconds(medal->pause_seconds() + kBoughtMedalSeconds * count);
    }
}

// Gives null for a bot's id and for an id that no account has. placeBid and settle rely on this to
// skip refunds and goods for bots.
Role* playerRole(World& world, std::int64_t account_id) {
    for (const auto& account : world.accounts()) {
        if (isBot(account)) continue;
        auto& role = world.role(account);
        if (role.player().account_id() == account_id) return &role;
    }
    return nullptr;
}

/// Places a bid for the leader-to-be, giving the outbid leader his bid back.
void placeBid(World& world, AuctionLot& lot, Role& bidder, int price) {
    auto& info = *lot.mutable_info();
    // Until the setters below run, the lot still holds the old leader and his bid, which is what
    // the refund needs. With no leader yet, the price is just the starting price and nothing is
    // owed. A leader who raises his own bid is refunded as well and pays the new price in full.
    if (info.account_id() != 0) {
        if (auto* leader = playerRole(world, info.account_id())) grant(*leader, info.price_type(), info.price());
    }
    if (!isBot(bidder.account)) pay(bidder, info.price_type(), price);
    const auto account_id = bidder.player().account_id();
    if (std::ranges::find(lot.bidders(), account_id) == lot.bidders().end()) lot.add_bidders(account_id);
    info.set_price(price);
    info.set_account_id(account_id);
    info.set_name(bidder.player().name());
    info.set_offer_time(world.now());
    // Counted before this bid joins the log: bids 1 to 3 fall in round 1, and the fourth gives 1 +
    // 3 / 3 = 2.
    info.set_round_no(1 + lot.log_size() / kBidsPerRound);
    auto& bid = *lot.add_log();
    bid.set_account_id(account_id);
    bid.set_id(info.id());
    bid.set_name(info.name());
    bid.set_price(price);
    bid.set_offer_time(info.offer_time());
    bid.set_round_no(info.round_no());
}

// Runs some time after the bid it answers, so it looks the lot up again by id and does nothing if
// the lot has closed.
void rivalBids(World& world, std::int64_t id, std::int64_t outbid, int price) {
    auto& house = auctionHouse(world);
    for (auto& lot : *house.mutable_lots()) {
        const auto& info = lot.info();
        if (info.id() != id || !isOpen(lot, world.now())) continue;
        // Only against the bid that woke it, and only up to its cap.
        if (info.account_id() != outbid || info.price() != price) return;
        // With a raise of 100 and a cap of 2600, a bid of 2500 is answered with 2600, but one of
        // 2600 would need 2700 and stands.
        const int next = info.price() + info.raise_price();
        if (next > lot.rival_cap()) return;
        placeBid(world, lot, bot(world, kRivalBot), next);
        tellWatchers(world, lot, true);
        return;
    }
}

/// Hands ended auctions to their leaders.
void settle(World& world) {
    for (auto& lot : *auctionHouse(world).mutable_lots()) {
        auto& info = *lot.mutable_info();
        // Fixed-price lots do not get past this test: they are open until bought, and buy marks
        // them as over.
        if (info.is_over() || isOpen(lot, world.now())) continue;
        // Marks the lot so that the goods are handed out once, however often the list is opened.
        info.set_is_over(true);
        // A lot without bids, or led by a bot, closes without handing anything over.
        if (auto* winner = playerRole(world, info.account_id())) handOver(*winner, info.item_id(), info.item_num());
        tellWatchers(world, lot, false);
    }
}

AuctionInfoList listLots(Role& role) {
    // Ended auctions are closed here, when a role asks for the list, and not by a timer. A winner
    // may thus get his goods when somebody else opens the auction.
    settle(role.world);
    auto& house = auctionHouse(role.world);
    // Registers the role for pushes until it leaves; the search keeps it from being listed, and
    // told, twice.
    if (std::ranges::find(house.watchers(), role.account) == house.watchers().end()) house.add_watchers(role.account);
    AuctionInfoList list;
    for (const auto& lot : house.lots()) {
        if (isOpen(lot, role.world.now())) *list.add_list() = seenBy(lot, role.player().account_id(), false);
    }
    return list;
}

void leave(Role& role) {
    auto& watchers = *auctionHouse(role.world).mutable_watchers();
    removeIf(watchers, [&](const std::string& account) { return account == role.account; });
}

AuctionInfo offer(Role& role, const Int64IDValue& request) {
    auto& world = role.world;
    auto& lot = lotOf(world, request.id());
    const auto& info = lot.info();
    require(info.fixed_price() == 0, ERROR_AUCTION_NOT_EXIST);
    // Widened to 64 bits so that price plus raise cannot overflow. The first bid must clear the
    // step too: a lot starting at 2000 with a raise of 100 takes 2100 or more.
    require(static_cast<std::int64_t>(request.value()) >= static_cast<std::int64_t>(info.price()) + info.raise_price(),
            ERROR_AUCTION_PRICE_LOW);
    placeBid(world, lot, role, request.value());
    tellWatchers(world, lot, true);
    if (lot.rival_cap() > 0) {
        const auto account_id = role.player().account_id();
        // Captures plain values, since the lot and the role may not be there in the same place
        // when the delay is over. The bidder and the price let rivalBids see whether this bid
        // still leads; if a newer one does, that bid's own timer answers it.
        world.after(kRivalSeconds, [id = info.id(), account_id, price = request.value()](World& later) {
            rivalBids(later, id, account_id, price);
        });
    }
    return seenBy(lot, role.player().account_id(), false);
}

Int64ID buy(Role& role, const Int64ID& request) {
    auto& lot = lotOf(role.world, request.id());
    auto& info = *lot.mutable_info();
    require(info.fixed_price() > 0, ERROR_AUCTION_NOT_EXIST);
    pay(role, info.price_type(), info.fixed_price());
    handOver(role, info.item_id(), info.item_num());
    // Closes the lot to other buyers and keeps settle from handing the goods over again.
    info.set_is_over(true);
    info.set_account_id(role.player().account_id());
    info.set_name(role.player().name());
    // Lets the buyer's own view of the lot show that he took part.
    lot.add_bidders(role.player().account_id());
    tellWatchers(role.world, lot, false);
    return request;
}

AuctionLogList logOf(Role& role, const Int64ID& request) {
    AuctionLogList list;
    *list.mutable_list() = lotOf(role.world, request.id()).log();
    return list;
}

/// One medal in use, with its bonuses, and one paused.
void giveVeteransMedals(Role& role) {
    // Shows the two states that handOver tells apart: an end time for the medal in use, and
    // remaining seconds for the paused one, here 26 hours and 15 minutes or 94500 seconds.
    auto& medals = *role.get(kMedals).mutable_list();
    auto& using_now = *medals.Add();
    using_now.set_item_id(30104);
    using_now.set_end_time(role.world.now() + 2 * 24 * kHour);
    const auto bonuses = TimedMedals::bonusesOf(30104);
    *using_now.mutable_adds() = bonuses.adds;
    *using_now.mutable_percents() = bonuses.percents;
    auto& paused = *medals.Add();
    paused.set_item_id(30102);
    paused.set_pause_seconds(26 * kHour + 15 * kMinute);
    role.flags().set_medal_best_get(1);
}

}  // namespace

AuctionHouse& auctionHouse(World& world) {
    auto& house = world.get(kAuctionHouse);
    // Stocks the house on first use. The flag, rather than an empty list, decides this, so the
    // first lots are added once.
    if (house.stocked()) return house;
    house.set_stocked(true);
    std::int64_t id = 0;
    for (const auto& offered : kFirstLots) {
        auto& lot = *house.add_lots();
        auto& info = *lot.mutable_info();
        info.set_id(++id);
        info.set_type(offered.type);
        info.set_item_id(offered.item_id);
        info.set_item_num(offered.item_num);
        info.set_price_type(offered.currency);
        info.set_price(offered.price);
        info.set_raise_price(offered.raise);
        info.set_fixed_price(offered.fixed);
        // Durations run from the moment the house is first used, as that is when the lots are
        // made.
        info.set_end_time(offered.fixed > 0 ? 0 : world.now() + offered.lasts);
        info.set_round_no(1);
        info.set_fee_price(offered.raise / 10);
        lot.set_rival_cap(offered.rival_cap);
    }
    return house;
}

void holdAuctionRival(World& world) {
    // A cap of 0 stops both paths: offer sets no new timer, and a rival already waiting finds its
    // next price above the cap.
    for (auto& lot : *auctionHouse(world).mutable_lots()) lot.set_rival_cap(0);
}

void addAuction(Rules& rules) {
    rules.on(AUCTION_LIST, listLots);
    rules.on(AUCTION_EXIT_UI, leave);
    rules.on<Int64IDValue>(AUCTION_OFFER, offer);
    rules.on<Int64ID>(AUCTION_BUY, buy);
    rules.on<Int64ID>(AUCTION_LOG, logOf);
    rules.on_veteran.push_back(giveVeteransMedals);
}

}  // namespace sandbox
