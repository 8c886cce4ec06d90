// The auction house from the city: a listing opened and bid on twice, a rival's higher bid, a fixed-price purchase,
// and the time-limited medals with the medal auction laid over them; the holdings agree with the sandbox.

#include <gmock/gmock.h>

#include "app/component/RecordView.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/MedalRow.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/module/auction/AuctionLayer.h"
#include "app/module/auction/AuctionScene.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "app/protobuf/logic/Promotion.pb.h"
#include "app/text/Time.h"
#include "engine/widget/ListView.h"
#include "sandbox/Feature.h"
#include "sandbox/features/auction/Auction.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using namespace GameCmd_pb;
using namespace GameError_pb;

// These ids have to match what the sandbox seeds: the listing ids go through rowOf, which fails
// the test when one is not in the list, and the item ids go to amountOwned, which reads the
// sandbox's side of a holding.
constexpr int kDiamond = 2;
constexpr int kHeroBox = 4102;
// City lots and medal lots share one id space: priceOf below finds either kind in the same lots by
// id alone, so these four ids have to stay distinct.
constexpr std::int64_t kTicketAuction = 4;
constexpr std::int64_t kBoxFixed = 5;
constexpr std::int64_t kMedalAuction = 1;
constexpr std::int64_t kMedalFixed = 2;
constexpr int kMedalBought = 30103;

// The parameter is the language, and each test runs once for it. Expected texts therefore come
// from LANG or branch on GetParam(), and numbers are read from the sandbox rather than from
// translated labels.
class AuctionPictures : public BilingualJourney {
protected:
    AuctionPictures() : BilingualJourney({.check_layouts = true}) {}

    // Looks the list up anew on each call, so no test keeps hold of the list of an auction that it
    // has left.
    Ref<RecordView<AuctionScene::Line>> rows() { return player.find<RecordView<AuctionScene::Line>>("list"); }

    // Turns a listing id into the path of its row, so listing 4 in third place gives "list/#2".
    // The path names a place, not a listing: a bid, a sort or a push can move the row, so ask for
    // it right before the tap.
    std::string rowOf(std::int64_t id) {
        // A line need not carry a listing, so that is tested before its id is read.
        const auto place =
            rows()->find([id](const AuctionScene::Line& line) { return line.listing && line.listing->id() == id; });
        if (!place) engine::fail("listing {} is not listed", id);
        return fmt::format("list/#{}", *place);
    }

    // What the client believes it has; keptDiamonds below is what the sandbox has on its books.
    // Comparing the two catches a client that changes its display without the server, and the
    // reverse.
    std::int64_t diamonds() { return state::player().getPlayerInfo().point(); }
    std::int64_t keptDiamonds() { return sandbox.amountOwned(kVeteran, kDiamond); }
};
// The empty first argument leaves the suite without a prefix, and languageName makes the suffix,
// so a failing test's name ends with its language.
INSTANTIATE_TEST_SUITE_P(, AuctionPictures, support::kBothLanguages, support::languageName);

TEST_P(AuctionPictures, InTheRightToLeftEditionTheBidsFeeAndPriceReadFromTheRight) {
    // Set before the log-in, so that it already holds when the auction's scene and pop-up are
    // built.
    config().game.STRING_ORDER = "right";
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_auction");
    player.expectScene("AuctionScene").wait(1.5);
    // Two buttons are called btn_auction: the scene's opens the pop-up for the selected row, and
    // the pop-up's own, reached by its full path, places the bid.
    player.tap(rowOf(kTicketAuction)).wait(0.5).tap("btn_auction").expectShown("AuctionLayer").wait(1);
    player.tap("AuctionLayer/img_bg/btn_auction").wait(0.5);
    // Each stands left of the one before it: the amount, the currency, the words.
    for (const auto& [first, second, third] :
         {std::tuple{"panel_fee/fee1", "panel_fee/fee2", "panel_fee/fee3"},
          {"panel_price/label_price", "panel_price/price_icon", "panel_price/label_price_num"}}) {
        // Boxes are in their parent's coordinates, which is enough here because the three nodes
        // compared share one panel.
        const auto box = [&](std::string_view path) {
            return player.find<Node>(fmt::format("AuctionLayer/img_bg/{}", path))->box();
        };
        // Touching is allowed, overlapping is not: with the first node's left edge at 200, the
        // second may end at 200 but not at 201.
        EXPECT_LE(box(second).right(), box(first).x) << first;
        EXPECT_LE(box(third).right(), box(second).x) << second;
    }
    player.snapshot(fmt::format("auction-bid-rtl-{}", GetParam()));
}

TEST_P(AuctionPictures, AListingIsBidOnOutbidAndAFixedPriceOneBought) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_auction");
    player.expectScene("AuctionScene").wait(1.5);
    snapshot("auction-common");
    // The yardstick for the whole test: the bids must bring the balance below it, and the refund
    // must bring it back to exactly this number.
    const auto before = diamonds();
    // Client and sandbox have to agree at the start, or the comparisons after the bids would prove
    // nothing about them.
    EXPECT_EQ(before, keptDiamonds());

    player.tap(rowOf(kTicketAuction)).wait(0.5).tap("btn_auction").expectShown("AuctionLayer").wait(1);
    player.tap("AuctionLayer/img_bg/btn_auction").wait(0.5);
    // The bid has moved the row, so a path taken from rowOf before it may now point at another
    // listing.
    EXPECT_EQ(rows()->records().front().listing->id(), kTicketAuction) << "an own bid stands on top";
    // Comparing with a std::string compares the characters, whatever kind of string the parameter
    // is.
    player.expectText("AuctionLayer/img_bg/label_who",
                      (GetParam() == std::string("en") ? "Bidder: " : "出价者：") + state::player().name());
    // The plus raises the offer first, so the second bid goes over the player's own standing one.
    player.tap("AuctionLayer/img_bg/my_price/price2/img_plus").tap("AuctionLayer/img_bg/btn_auction").wait(0.5);
    snapshot("auction-bid");
    EXPECT_EQ(diamonds(), keptDiamonds());
    // Tests the direction and not the amount, so the test holds whatever the seeded price and
    // raise are.
    EXPECT_LT(diamonds(), before);

    // The rival outbids, and the bid comes back.
    player.wait(sandbox::kRivalSeconds + 1);
    // Two bids were made, and the full balance has to return. If the first bid's diamonds had
    // stayed taken when the second replaced it, the balance would still be short here.
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(keptDiamonds(), before);
    snapshot("auction-outbid");
    // Being outbid does not close the pop-up, so it is closed by hand before the list beneath is
    // tapped again.
    player.tap("AuctionLayer/img_bg/btn_close").expectGone("AuctionLayer");

    const auto boxes = sandbox.amountOwned(kVeteran, kHeroBox);
    // The same button buys a fixed-price listing outright: no pop-up comes between the tap and the
    // box arriving in the sandbox.
    player.tap(rowOf(kBoxFixed)).wait(0.5).tap("btn_auction").wait(1);
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kHeroBox), boxes + 1);
    EXPECT_EQ(diamonds(), keptDiamonds());
    EXPECT_FALSE(rows()->find([](const AuctionScene::Line& line) {
        return line.listing && line.listing->id() == kBoxFixed;
    })) << "a bought listing leaves the list";
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(AuctionPictures, TheRowsGrowInOneAfterAnotherWheneverTheListIsBuilt) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_auction");
    player.expectScene("AuctionScene").wait(1.5);
    // An assertion rather than an expectation, because the cells at places 0 to 2 are read below
    // and need to exist.
    ASSERT_GE(rows()->records().size(), 3u);
    const auto scaleOf = [&](int place) { return rows()->cellAt(place)->scale(); };
    for (int place = 0; place < 3; ++place) EXPECT_EQ(scaleOf(place), 1) << place;
    // A sort builds the list again: the first row grows in 0.05 s after the tap, the third 0.1 s later.
    const auto header = player.find<Node>("col_price");
    // Pressed and released by hand instead of tapped, so that the first reading falls one frame
    // after the release.
    player.press("col_price");
    director().input.release(header->worldBox().center());
    player.wait(support::Player::kFrame);
    // One frame in, the first row has already been shrunk for its entrance, where it stood at full
    // scale before the tap.
    EXPECT_LT(scaleOf(0), 1);
    player.wait(0.1);
    // At one frame and 0.1 s the first row is past its start at 0.05 s, while the third, due at
    // 0.05 + 0.1 = 0.15 s, has not begun and still stands at 0.
    EXPECT_GT(scaleOf(0), 0);
    EXPECT_EQ(scaleOf(2), 0);
    player.wait(0.3);
    for (int place = 0; place < 3; ++place) EXPECT_EQ(scaleOf(place), 1) << place;
}

// The bid reads centred with its currency however long it grows, and the log glides to its foot a moment after it
// fills or takes a bid, where it jumped there before.
TEST_P(AuctionPictures, TheBidStaysCentredWithItsCurrencyAndTheLogGlidesToItsFoot) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_auction");
    player.expectScene("AuctionScene").wait(1.5);
    // Bids enough to overflow the log.
    sandbox.edit(kVeteran, [](sandbox::Role& role) {
        for (auto& lot : *sandbox::auctionHouse(role.world).mutable_lots()) {
            if (lot.info().id() != kTicketAuction) continue;
            for (int bid = 0; bid < 12; ++bid) {
                auto& line = *lot.add_log();
                line.set_id(kTicketAuction);
                line.set_name(fmt::format("Bidder {}", bid));
                line.set_price(40 + bid);
                line.set_offer_time(role.world.now());
                // Integer division puts three bids in a round: bids 0 to 2 fall in round 1, 3 to 5
                // in round 2, and 9 to 11 in round 4.
                line.set_round_no(1 + bid / 3);
            }
        }
    });
    using Log = RecordView<AuctionLayer::LogLine>;
    constexpr std::string_view kLog = "AuctionLayer/img_bg/listview_log";
    // The log comes once the pop-up stands.
    sandbox.disturb(AUCTION_LOG, {.delay = 1});
    player.tap(rowOf(kTicketAuction)).wait(0.5).tap("btn_auction");
    const auto log = player.find<Log>(kLog);
    player.waitFor("the log", [&] { return !log->records().empty(); });
    // The wait ends as soon as records exist, which is the moment before the glide: filled, but
    // still at the top.
    EXPECT_EQ(log->percent(), 0) << "the log has not yet moved";
    // The readings at 0.125 s and 0.325 s after the filling enclose the glide: under way at the
    // first, finished at the second. A jump to the foot would already show 100 at the first.
    player.wait(0.125);
    EXPECT_GT(log->percent(), 0);
    EXPECT_LT(log->percent(), 100) << "the log is on its way";
    player.wait(0.2);
    EXPECT_EQ(log->percent(), 100);

    // A bid on the listing adds a row, and the log glides again.
    player.tap("AuctionLayer/img_bg/btn_auction");
    // The new row lengthens the content, so the place that was the foot is no longer 100 percent.
    // That drop is the sign that the row has come.
    player.waitFor("the bid's row", [&] { return log->percent() < 100; });
    player.wait(0.125);
    // The log starts from its old foot, one row short of the new one, so it never falls far back;
    // a log that restarted from the top would fail here.
    EXPECT_GT(log->percent(), 90);
    EXPECT_LT(log->percent(), 100);
    player.wait(0.2);
    EXPECT_EQ(log->percent(), 100);

    // From two digits to three and to four.
    const auto bid = player.find<Node>("AuctionLayer/img_bg/my_price/price2/price_bg");
    // The taps add up over the rounds: the amount is measured after 0, 5 and 95 raises.
    for (const int steps : {0, 5, 90}) {
        for (int step = 0; step < steps; ++step) player.tap("AuctionLayer/img_bg/my_price/price2/img_plus");
        const auto icon = bid->child("price_icon")->box();
        const auto amount = bid->child("label_price")->box();
        EXPECT_NEAR(amount.x - icon.right(), 2, 0.01) << steps;
        // Icon and amount are centred as a pair. In a field 100 wide, an icon from 30 to 50 puts
        // the amount at 52, and the amount has to end at 70, since (30 + 70) / 2 = 50.
        EXPECT_NEAR((icon.x + amount.right()) / 2, bid->size().width / 2, 0.01) << steps;
    }
}

TEST_P(AuctionPictures, MedalsShowOneInUseAndOnePausedAndLeadIntoTheMedalAuction) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    helper::links::toTimedMedal();
    player.expectScene("MedalScene").wait(1.5);
    // The seeded medals put the one in use in item_4 and the paused one in item_2; of the two
    // boxes, the paused one alone shows its time.
    EXPECT_EQ(player.text("item_4/label_status"), LANG("MEDAL_USING"));
    EXPECT_EQ(player.text("item_2/label_status"), LANG("MEDAL_UNUSING"));
    EXPECT_TRUE(player.sees("item_2/label_time"));
    EXPECT_FALSE(player.sees("item_4/label_time"));
    EXPECT_EQ(player.text("item_4/label_status"), player.text("panel_use/title")) << "one word for a medal in use";
    const auto bonuses = player.find<ListView>("listview_add");
    // Without this an empty list would pass, as the loop below would check nothing.
    ASSERT_GT(bonuses->itemCount(), 0);
    for (const auto& line : bonuses->items()) {
        // The whole line has to match, with exactly one blank before the plus: "Attack +5%"
        // passes, "Attack+5%" and a line with two blanks do not.
        EXPECT_THAT(support::screen::textOf(line), testing::MatchesRegex(".*[^ ] \\+[0-9.]+%?"))
            << "a blank between the attribute and its bonus";
    }
    // Box k's left edge stands 180 + (k - 1) x (width + 16) from the panel's, the special box 70 further left; the
    // row lies on the screen, clear of the panels below it.
    const Rect screen(screenSize());
    const auto below = player.find<Node>("left_bg")->worldBox();
    int k = 1;
    for (const auto* name : {"item_0", "item_5", "item_4", "item_3", "item_2", "item_1"}) {
        const auto box = player.find<Node>(fmt::format("panel_medals/{}", name));
        // With boxes 100 wide, the special box stands at 180 - 70 = 110, the second at 180 + 116 =
        // 296 and the third at 412.
        const double left = 180 + (k - 1) * (box->size().width + 16) - (k == 1 ? 70 : 0);
        EXPECT_DOUBLE_EQ(box->box().x, left) << name;
        const auto seen = box->worldBox();
        // Two opposite corners on the screen mean that the whole box is on it.
        EXPECT_TRUE(screen.contains(seen.origin()) && screen.contains({seen.right(), seen.top()})) << name;
        EXPECT_GE(seen.y, below.top()) << name;
        ++k;
    }
    snapshot("medals");
    // The auction is laid over the medal screen here, so it is awaited as a shown node; MedalScene
    // stays the running scene, as the end of the test confirms.
    player.tap("panel_auction").expectShown("AuctionScene").wait(1.5);
    // The chosen medal's picture in the detail glows, pulsing.
    EXPECT_TRUE(player.find<Node>("AuctionScene/panel_medal/img_icon/medal/glow")->acting());
    snapshot("auction-medal");
    // The bid on a medal stands on the scene above the medal auction, and closing it leaves the auction open.
    player.tap(rowOf(kMedalAuction)).wait(0.5).tap("AuctionScene/btn_auction").expectShown("AuctionLayer").wait(1);
    // Being siblings, the pop-up and the auction come and go separately; a pop-up inside the
    // auction would leave with it.
    EXPECT_EQ(player.find<Node>("AuctionLayer")->parent(), player.find<Node>("AuctionScene")->parent());
    player.tap("AuctionLayer/img_bg/btn_close").expectGone("AuctionLayer");
    player.expectShown("AuctionScene");
    player.tap("AuctionScene/btn_back").expectGone("AuctionScene");
    player.expectScene("MedalScene");
}

/// The house's refusals, the server's pushes for listings closed or new, and leaving.
class AuctionHouse : public Journey {
protected:
    AuctionHouse() : Journey({.check_layouts = true}) {}

    void openHouse() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_auction");
        player.expectScene("AuctionScene").wait(1.5);
    }

    Ref<RecordView<AuctionScene::Line>> rows() { return player.find<RecordView<AuctionScene::Line>>("list"); }

    // Gives a copy of the ids in row order, so comparing two results checks the order as well as
    // the contents, and a caller may loop over one while the list itself changes.
    std::vector<std::int64_t> listed() {
        std::vector<std::int64_t> ids;
        for (const auto& line : rows()->records()) {
            if (line.listing) ids.push_back(line.listing->id());
        }
        return ids;
    }

    std::string rowOf(std::int64_t id) {
        const auto place =
            rows()->find([id](const AuctionScene::Line& line) { return line.listing && line.listing->id() == id; });
        if (!place) engine::fail("listing {} is not listed", id);
        return fmt::format("list/#{}", *place);
    }

    // Sends what the client needs to drop a listing, its id and the closed flag, and gives the
    // screen half a second to follow.
    void pushClosed(std::int64_t id) {
        LogicMsg_pb::AuctionInfo closed;
        closed.set_id(id);
        closed.set_is_over(true);
        sandbox.push(AUCTION_CHANGE_NOTIFY, closed);
        player.wait(0.5);
    }
};

TEST_F(AuctionHouse, APurchaseShortOfHonourOffersHonourAndLeavingTellsTheServer) {
    openHouse();
    sandbox.disturb(AUCTION_BUY, {.refuse = ERROR_PRESTIGE_NOT_ENOUGH});
    const auto before = listed();
    player.tap(rowOf(kBoxFixed)).wait(0.5).tap("btn_auction").wait(1);
    player.expectShown("AddHonor");
    EXPECT_EQ(listed(), before) << "a refused purchase changes nothing";
    player.tap("AddHonor/btn_close").expectGone("AddHonor");

    // Counted beforehand, so that the check after leaving asks for exactly one more request:
    // neither none nor two.
    const auto exits = sandbox.requests(AUCTION_EXIT_UI).size();
    player.tap("btn_back");
    player.expectScene("MainScene");
    EXPECT_EQ(sandbox.requests(AUCTION_EXIT_UI).size(), exits + 1);
}

TEST_F(AuctionHouse, PushesCloseAddOrAreIgnoredAndTheLastClosingLeavesTheEmptyNote) {
    openHouse();
    const auto before = listed();
    // The steps below use the first three ids.
    ASSERT_GE(before.size(), 3U);
    pushClosed(9999);
    EXPECT_EQ(listed(), before) << "a closing push for an unlisted listing is ignored";

    // Closing another listing keeps the selection; closing the selected one selects the first row.
    player.tap(rowOf(before[1])).wait(0.5);
    pushClosed(before[2]);
    EXPECT_EQ(rows()->records().size(), before.size() - 1);
    // The pop-up opens without another tap on a row, so a selection survived the closing of the
    // third listing.
    player.tap("btn_auction").expectShown("AuctionLayer");
    player.tap("AuctionLayer/img_bg/btn_close").expectGone("AuctionLayer");
    pushClosed(before[1]);
    ASSERT_FALSE(listed().empty());

    // listed() is called once and its copy is walked, so the closings do not disturb the loop.
    for (const auto id : listed()) pushClosed(id);
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(player.text("label_none"), LANG("AUCTION_LIST_EMPTY"));
    // With no listing left there is nothing selected, and the button has to do nothing.
    player.tap("btn_auction").wait(0.5);
    EXPECT_FALSE(player.sees("AuctionLayer"));

    LogicMsg_pb::AuctionInfo fresh;
    // The first id was closed above and is no longer listed, so the client takes the push as a new
    // listing. It is not marked as over and ends ten minutes from the server's time.
    fresh.set_id(before[0]);
    fresh.set_item_id(1001);
    fresh.set_price(10);
    fresh.set_raise_price(1);
    fresh.set_end_time(static_cast<int>(state::comm().serverTime()) + 600);
    sandbox.push(AUCTION_CHANGE_NOTIFY, fresh);
    player.wait(0.5);
    EXPECT_EQ(listed(), std::vector<std::int64_t>{before[0]}) << "a push for an unlisted listing adds it";
    EXPECT_FALSE(player.sees("label_none"));
}

/// The price that a lot's row shows is the lot's own, after the player's bid and after the rival's, in either kind.
TEST_F(AuctionHouse, TheRowOfALotBidOnReadsItsPriceAfterTheBidAndTheRivals) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // Uses edit to read: the price comes from the sandbox's lot, as the text that the label should
    // show. An id without a lot gives "0".
    const auto priceOf = [&](std::int64_t id) {
        int price = 0;
        sandbox.edit(kVeteran, [&](sandbox::Role& role) {
            for (const auto& lot : sandbox::auctionHouse(role.world).lots()) {
                if (lot.info().id() == id) price = lot.info().price();
            }
        });
        return std::to_string(price);
    };
    // Read once the row's flash is over, without waiting for it to come right.
    const auto expectPriceRead = [&](std::int64_t id) {
        player.wait(1);
        // The path is made after the wait, because a bid may have moved the row.
        const auto label = rowOf(id) + "/label_price";
        EXPECT_TRUE(player.sees(label)) << label << " after the price " << priceOf(id);
        EXPECT_EQ(player.text(label), priceOf(id));
    };
    const auto bidAndRead = [&](std::int64_t id) {
        player.tap(rowOf(id)).wait(0.5).tap("btn_auction").expectShown("AuctionLayer").wait(1);
        const auto before = priceOf(id);
        player.tap("AuctionLayer/img_bg/btn_auction");
        // Waits on the sandbox's price and not on the label, so the label is then judged against a
        // price known to have changed.
        player.waitFor("the bid", [&] { return priceOf(id) != before; });
        const auto bid = priceOf(id);
        expectPriceRead(id);
        // Closed before the rival bids, so the row has to take the new price with no pop-up open.
        player.tap("AuctionLayer/img_bg/btn_close").expectGone("AuctionLayer");
        player.waitFor(
            "the rival's bid", [&] { return priceOf(id) != bid; }, sandbox::kRivalSeconds + 2);
        expectPriceRead(id);
    };

    player.tap("img_auction");
    player.expectScene("AuctionScene").wait(1.5);
    bidAndRead(kTicketAuction);
    player.tap("btn_back");
    player.expectScene("MainScene").wait(1);

    helper::links::toTimedMedal();
    player.expectScene("MedalScene").wait(1.5);
    player.tap("panel_auction").expectShown("AuctionScene").wait(1.5);
    bidAndRead(kMedalAuction);
}

/// A medal bought outright in the medal auction stands in its box as soon as the auction is left.
TEST_F(AuctionHouse, AMedalBoughtShowsOnTheMedalScreenWithItsTime) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    helper::links::toTimedMedal();
    player.expectScene("MedalScene").wait(1.5);
    // The medal's star names its box, so a medal of star 3 is looked for in item_3.
    const auto box = fmt::format("item_{}", csv<MedalRow>(kMedalBought)->star());
    EXPECT_FALSE(player.sees(box + "/label_status")) << "not owned yet";

    player.tap("panel_auction").expectShown("AuctionScene").wait(1.5);
    player.tap(rowOf(kMedalFixed)).wait(0.5).tap("btn_auction").wait(1);
    player.tap("AuctionScene/btn_back").expectGone("AuctionScene");
    int paused = 0;
    sandbox.edit(kVeteran, [&](sandbox::Role& role) {
        for (const auto& medal : role.get(sandbox::kMedals).list()) {
            if (medal.item_id() == kMedalBought) paused = medal.pause_seconds();
        }
    });
    // Zero would mean that the purchase did not arrive or that the medal is not paused, and the
    // texts below would have nothing to be compared with.
    ASSERT_GT(paused, 0);
    player.expectText(box + "/label_status", LANG("MEDAL_UNUSING"));
    player.expectText(box + "/label_time", helper::time::intToCountDown(paused));
}

/// The screen follows each list that the server sends after it: the medal in use glows while it lasts, its time stops
/// at "00:00" once no medal is in use, and a list that has emptied leaves only the auction entry, in the in-use place.
TEST_F(AuctionHouse, TheMedalScreenFollowsTheListsThatTheServerSends) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    helper::links::toTimedMedal();
    player.expectScene("MedalScene").wait(1.5);
    player.expectShown("use_icon/medal/glow");
    LogicMsg_pb::MedalInfoList list;
    // Copied out of the sandbox once, so both steps filter the same full list.
    sandbox.edit(kVeteran, [&](sandbox::Role& role) { list = role.get(sandbox::kMedals); });
    // Measured while the panel stands; the second step expects the auction entry to take this
    // place.
    const auto in_place = player.find<Node>("panel_use")->pos().x;
    const struct {
        const char* step;
        bool keep_paused;
    } steps[] = {{"none in use", true}, {"none owned", false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        LogicMsg_pb::MedalInfoList sent;
        for (const auto& medal : list.list()) {
            // A medal with an end time above zero is running, one without is paused. The first
            // step keeps the paused ones, the second adds none and sends an empty list.
            if (step.keep_paused && !(medal.has_end_time() && medal.end_time() > 0)) *sent.add_list() = medal;
        }
        sandbox.push(MEDAL_LIST, sent);
        player.wait(2.5);
        EXPECT_FALSE(player.sees("item_4/label_status")) << "the medal that was in use";
        EXPECT_EQ(player.sees("item_2/label_status"), step.keep_paused) << "the paused medal";
        EXPECT_EQ(player.sees("panel_use"), step.keep_paused);
        EXPECT_EQ(player.sees("left_bg"), step.keep_paused);
        if (step.keep_paused) {
            player.expectText("panel_use/use_time", "00:00");
            player.expectText("listview_add", LANG("MEDAL_NO_YET"));
        } else {
            EXPECT_DOUBLE_EQ(player.find<Node>("right_bg")->pos().x, in_place);
        }
        player.expectShown("panel_auction");
    }
}

TEST_F(AuctionHouse, ARefusedMedalListKeepsTheTopBarAndItsWayBack) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // Set before the screen is entered, since entering it is what asks for the list.
    sandbox.disturb(MEDAL_LIST, {.refuse = ERROR_REQUEST_PARAM_ERROR});
    helper::links::toTimedMedal();
    player.expectScene("MedalScene").wait(1);
    EXPECT_FALSE(player.sees("panel_auction"));
    player.tap("btn_back");
    player.expectScene("MainScene");
}

}  // namespace
}  // namespace korvane
