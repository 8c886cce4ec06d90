/*
 * Runs the pop-up for bidding on one listing. The constructor fills the parts that stay as they
 * are and wires the buttons, and entering it asks for the log and starts a redraw every second.
 * Pushes and bid replies both end in onChange, which merges them into auction_info, lets my_price
 * follow and then redraws. The log is one flat list of round headers and bids: the log's reply
 * replaces it whole, and later bids are appended to its end.
 */
#include "app/module/auction/AuctionLayer.h"

#include <algorithm>
#include <vector>

#include "app/comm/TimedMedals.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MedalLines.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "app/system/Hear.h"
#include "app/text/Markup.h"
#include "app/text/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using helper::layout::LinkMode;

constexpr double kIconScale = 0.4;
constexpr double kFeeGap = 4;
constexpr double kPriceGap = 5;
constexpr double kStatusGap = 2;
constexpr double kBidGap = 2;
constexpr double kLightDelay = 1;
/// The log glides to its foot this long after a fill, and takes as long again.
constexpr double kLogScroll = 0.1;

/// A currency that the tables do not know shows no icon.
void putIcon(Ref<Node> place, int item_id) {
    // Log cells are filled more than once, so the old icon goes first. Otherwise icons would pile
    // up, or one would stay behind when the currency is unknown.
    place->removeAllChildren();
    if (!csv<ItemRow>(item_id)) return;
    helper::layout::addChildCenter(place, helper::component::createItemImg(item_id, {.tip = false})->scale(kIconScale));
}

}  // namespace

// The listing is moved into auction_info, so my_price has to be built from that member and not
// from the emptied parameter. This relies on auction_info being declared before my_price in the
// class.
AuctionLayer::AuctionLayer(AuctionArgs::Kind given_kind, AuctionListing given)
    : PopupLayer(),
      kind(given_kind),
      auction_info(std::move(given)),
      my_price(auction_info),
      log_request(this, GameCmd_pb::AUCTION_LOG, &AuctionLayer::onLog, {.block = true}),
      offer_request(this, GameCmd_pb::AUCTION_OFFER, &AuctionLayer::onOffer),
      plus([this](Ref<Widget>, double) { return step(true); }),
      minus([this](Ref<Widget>, double) { return step(false); }) {
    name("AuctionLayer");
    // Needed before showStatus runs below, since the tone depends on whose account is asking.
    my_account = state::player().getPlayerInfo().account_id();
    root = Layouts::loadJson(*this, "AuctionLayer.csb");
    // Measured while the label still has the layout's size. The first showBid makes the label size
    // itself, and this width could not be read from it afterwards.
    bid_width = root->child("img_bg/my_price/price2/price_bg/label_price")->size().width;
    const auto bg = root->child("img_bg");
    const bool medal = kind == AuctionArgs::Kind::Medal;
    bg->child<Text>("label_title")->text(LANG(medal ? "AUCTION_MEDAL" : "AUCTION_COMMON"));
    // An item that the tables do not know shows no name, picture or detail.
    if (const auto item = csv<ItemRow>(auction_info.item_id())) {
        helper::logic::setQualityName(bg->child<Text>("label_name"), item->name(), item->quality());
        const auto icon = bg->child("item_bg/img_icon");
        if (medal) {
            helper::layout::addChildCenter(icon, helper::component::createItemImg(auction_info.item_id())->scale(0.5));
            const auto bonuses = TimedMedals::bonusesOf(auction_info.item_id());
            addMedalAdd(bg->child<ListView>("panel_medal/listview"), bonuses.adds, bonuses.percents);
        } else {
            bg->child<Text>("panel_common/label_desc")->setRich(item->des1());
            ItemIconOptions options;
            // A lot of one leaves the count unset.
            if (auction_info.item_num() > 1) options.count = std::int64_t{auction_info.item_num()};
            helper::layout::addChildCenter(icon, helper::component::createItemIcon(auction_info.item_id(), options));
        }
    }
    bg->child("panel_medal")->visible(medal);
    bg->child("panel_common")->visible(!medal);
    putIcon(bg->child("my_price/price2/price_bg/price_icon"), auction_info.price_type());
    putIcon(bg->child("panel_price/price_icon"), auction_info.price_type());
    putIcon(bg->child("panel_fee/fee2"), auction_info.price_type());
    // The amount is written before the row is linked, so that the row is laid out with its final
    // contents.
    bg->child<Text>("panel_fee/fee3")->text(std::to_string(auction_info.fee_price()));
    const auto fee = bg->child("panel_fee");
    // The fee's words, its currency and its amount, centred; the other way round in right-to-left text.
    std::vector<Ref<Node>> fee_row{fee->child("fee1"), fee->child("fee2"), fee->child("fee3")};
    if (!ISLEFT()) std::ranges::reverse(fee_row);
    helper::layout::link(LinkMode::Center, 0, kFeeGap, fee_row);
    const auto mine = bg->child("my_price");
    // In right-to-left text the two parts stay where the layout puts them.
    if (ISLEFT()) helper::layout::link(LinkMode::First, 0, kPriceGap, {mine->child("price1"), mine->child("price2")});

    for (const char* button : {"my_price/price2/img_minus", "my_price/price2/img_plus"}) {
        const auto target = bg->child(button);
        // The target is captured by value because the loop has long ended when the delayed call
        // runs.
        perform([target] { helper::component::addAnimation(target, "rect_btn_b_light"); }, kLightDelay);
    }
    bg->child<Widget>("my_price/price2/img_plus")->onTouch([this](const TouchEvent& event) { plus.listen(event); });
    bg->child<Widget>("my_price/price2/img_minus")->onTouch([this](const TouchEvent& event) { minus.listen(event); });
    // The amount is read at the tap, so the offer carries whatever the steps and pushes have made
    // of my_price by then. Once the auction is over, the closed flag stops the offer here.
    bg->child<Widget>("btn_auction")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) {
        if (closed) return;
        offer_request.send(PROTO<Base_pb::Int64IDValue>(auction_info.id(), my_price.value()), {}, button);
    }));
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));

    log_list = Log::inPlaceOf(bg->child<ListView>("listview_log"),
                              [this](Widget& row, const LogLine& line, int) { fillLogLine(row, line); });
    hear<LogicMsg_pb::AuctionInfo>(GameCmd_pb::AUCTION_CHANGE_NOTIFY, this, &AuctionLayer::onChange);
    // Only a refusal for lack of prestige leads on to the purchase link. Other failures get no
    // handling here.
    offer_request.onFailure([this](RequestEnd end) {
        if (end == RequestEnd::Refused && offer_request.error() == GameError_pb::ERROR_PRESTIGE_NOT_ENOUGH)
            helper::links::toHonorBuy();
    });
    // These come last because they read root, my_account and bid_width, all set above.
    showStatus();
    showBid();
}

void AuctionLayer::onEnter() {
    PopupLayer::onEnter();
    log_request.send(PROTO<Base_pb::Int64ID>(auction_info.id()));
    // Each tick works the time left out anew from the end time and the server's clock, so a late
    // tick adds no lasting error.
    runtime().scheduler.every(this, 1, [this] { showStatus(); });
}

// Redraws only if the price really moved, and hands that result back to the LongToucher that
// called.
bool AuctionLayer::step(bool up) {
    const bool moved = up ? my_price.plus() : my_price.minus();
    if (moved) showBid();
    return moved;
}

void AuctionLayer::showBid() {
    const auto bid = root->child("img_bg/my_price/price2/price_bg");
    const auto amount = bid->child<Text>("label_price");
    // As wide as its digits, so that it stands centred with its currency as it grows, and shrunk to the layout's
    // box once it would be wider.
    amount->selfSizing(true).text(std::to_string(my_price.value()));
    // The width is read after the text is set, so it is that of the new digits. With a box of 100,
    // digits 90 wide keep their 90, while digits 130 wide are brought down to 100. The linking
    // comes after this, when the width is final.
    if (amount->size().width > bid_width) amount->size({bid_width, amount->size().height});
    helper::layout::link(LinkMode::Center, 0, kBidGap, {bid->child("price_icon"), amount});
}

// Called after the records are set. The percentage is applied when the delay has passed, so it
// refers to the list as it stands then.
void AuctionLayer::scrollLogDown() {
    perform([this] { log_list->scrollToPercent(100, kLogScroll); }, kLogScroll);
}

void AuctionLayer::showStatus() {
    const auto bg = root->child("img_bg");
    // One tag, chosen from the listing and the player's account, colours the time, the price and
    // the leader's name alike.
    const std::string tag = toneTag(listingTone(auction_info, my_account));
    // Held at zero, because the pop-up can outlast the auction: an end time of 1000 at server time
    // 1003 would otherwise count down from -3.
    const auto left = std::max<std::int64_t>(0, auction_info.end_time() - state::comm().serverTime());
    bg->child<Text>("label_time")
        ->setRich(LANG("AUCTION_TIME_PRE", {{"tag", tag}, {"time", helper::time::intToCountDown(left)}}));
    bg->child<Text>("panel_price/label_price")->text(LANG("AUCTION_PRICE_PRE"));
    bg->child<Text>("panel_price/label_price_num")->setRich(fmt::format("<{}>{}", tag, auction_info.price()));
    // The price's words, its currency and the amount read from the left, and from the right the other way round in
    // right-to-left text.
    const auto price = bg->child("panel_price");
    std::vector<Ref<Node>> price_row{price->child("label_price"), price->child("price_icon"),
                                     price->child("label_price_num")};
    if (!ISLEFT()) {
        // The amount ends at its box's right edge, beside the currency.
        price->child<Text>("label_price_num")->align(Align::Right);
        std::ranges::reverse(price_row);
        helper::layout::link(LinkMode::Right, 0, kStatusGap, price_row);
    }
    // The name is a player's own text going into a rich label, so it passes through literal, while
    // the tag is meant to be read as markup.
    bg->child<Text>("label_who")
        ->setRich(LANG("AUCTION_WHO_PRE", {{"tag", tag}, {"name", literal(auction_info.name())}}));
}

// Starts from an empty list, so a repeated reply does not double the bids. The bids are taken in
// the order received, and appendBid looks only at the line before, so each round's bids have to
// arrive together.
void AuctionLayer::onLog(const LogicMsg_pb::AuctionLogList& log) {
    lines.clear();
    for (const auto& bid : log.list()) appendBid(bid);
    log_list->records(lines);
    scrollLogDown();
}

// Adds a bid, with a header before it whenever its round differs from the last line's. Bids of
// rounds 1, 1, 2 become header 1, place 0, place 1, header 2, place 0. The test for an empty list
// matters on its own, since a first bid of round 0 would otherwise equal the default and get no
// header.
void AuctionLayer::appendBid(const LogicMsg_pb::AuctionLog& bid) {
    const int last_round = lines.empty() ? 0 : lines.back().round;
    int place = 0;
    if (lines.empty() || last_round != bid.round_no()) {
        lines.push_back({.round = bid.round_no()});
    } else if (lines.back().bid) {
        place = lines.back().place + 1;
    }
    lines.push_back({.round = bid.round_no(), .bid = bid, .place = place});
}

// A cell holds both a header and a bid row, and may have shown the other kind before, so both
// visibilities are set on every fill.
void AuctionLayer::fillLogLine(Widget& line_cell, const LogLine& line) const {
    const bool header = !line.bid;
    const auto round = line_cell.child("round_template");
    const auto row = line_cell.child("row_template");
    round->visible(header);
    row->visible(!header);
    if (header) {
        round->child<Text>("name")->text(roundName(line.round));
        return;
    }
    const auto& bid = *line.bid;
    // Places count from 0 within a round, so the shading starts afresh under each header: the
    // first bid is plain, the second shaded.
    row->child("bg")->visible(line.place % 2 == 1);
    const auto color = bid.account_id() == my_account ? COLOR_GREEN : COLOR_WHITE;
    row->child<Text>("name")->text(bid.name()).color(color);
    putIcon(row->child("price_icon"), auction_info.price_type());
    row->child<Text>("price")->text(std::to_string(bid.price())).color(color);
    row->child<Text>("time")->text(helper::time::now(bid.offer_time(), "%H:%M:%S")).color(color);
}

// The reply has the same type as a push, so it takes the same path and the listing, price and log
// are updated in one place.
void AuctionLayer::onOffer(const LogicMsg_pb::AuctionInfo& reply) {
    helper::pop::message(LANG("AUCTION_PRICE_SUCC"));
    onChange(reply);
}

void AuctionLayer::onChange(const LogicMsg_pb::AuctionInfo& change) {
    // Pushes about other listings arrive here too.
    if (change.id() != auction_info.id()) return;
    const auto button = root->child<Button>("img_bg/btn_auction");
    if (change.is_over()) {
        // Nothing sets this back, so the pop-up takes no more bids for the rest of its life. The
        // closing push is not merged, and the last known price and leader stay on show.
        closed = true;
        button->title(LANG("AUCTION_OVER"));
        gray(button);
        button->touchable(false);
        return;
    }
    // Merging overwrites the fields that the push carries and keeps the rest. It must come before
    // follow and both redraws, which read the merged listing.
    auction_info.MergeFrom(change);
    my_price.follow(auction_info);
    showBid();
    showStatus();
    if (change.is_log() == 1) {
        LogicMsg_pb::AuctionLog bid;
        bid.set_account_id(change.account_id());
        bid.set_id(change.id());
        bid.set_name(change.name());
        bid.set_price(change.price());
        bid.set_offer_time(change.offer_time());
        // The listing is already merged here, so a push without a round falls back on the known
        // one: round 0 in the push and 2 in the listing logs the bid under round 2.
        bid.set_round_no(change.round_no() > 0 ? change.round_no() : auction_info.round_no());
        // If the log's reply comes in after this, onLog replaces these lines with its own.
        appendBid(bid);
        log_list->records(lines);
        scrollLogDown();
    }
}

}  // namespace korvane
