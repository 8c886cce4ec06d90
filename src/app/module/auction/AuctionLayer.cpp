#include "app/module/auction/AuctionLayer.h"

#include "app/comm/TimedMedals.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/text/Markup.h"
#include "app/helper/text/Time.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MedalLines.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "app/system/Click.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kIconScale = 0.4;

Ref<Node> currencyIcon(int item_id) {
    return helper::component::createItemImg(item_id, {.tip = false})->scale(kIconScale);
}

void putIcon(Ref<Node> place, int item_id) {
    place->removeAllChildren();
    helper::layout::addChildCenter(place, currencyIcon(item_id));
}

}  // namespace

AuctionLayer::AuctionLayer(AuctionArgs::Kind given_kind, AuctionListing given)
    : PopupLayer(),
      kind(given_kind),
      listing(std::move(given)),
      my_price(listing),
      log_request(this, GameCmd_pb::AUCTION_LOG, &AuctionLayer::onLog, {.block = true}),
      offer_request(this, GameCmd_pb::AUCTION_OFFER, &AuctionLayer::onOffer),
      plus([this](Ref<Widget>, double) { return step(true); }),
      minus([this](Ref<Widget>, double) { return step(false); }) {
    name("AuctionLayer");
    my_account = global().player().getPlayerInfo().account_id();
    root = Layouts::loadJson(*this, "AuctionLayer.csb");
    const auto bg = root->child("img_bg");
    const bool medal = kind == AuctionArgs::Kind::Medal;
    bg->child<Text>("label_title")->text(LANG(medal ? "AUCTION_MEDAL" : "AUCTION_COMMON"));
    if (const auto item = csv<ItemRow>(listing.item_id())) {
        helper::logic::setQualityName(bg->child<Text>("label_name"), item->name(), item->quality());
        if (!medal) bg->child<Text>("panel_common/label_desc")->setRich(item->des1());
    }
    const auto icon = bg->child("item_bg/img_icon");
    if (medal) {
        helper::layout::addChildCenter(icon, helper::component::createItemImg(listing.item_id())->scale(0.5));
        const auto bonuses = TimedMedals::bonusesOf(listing.item_id());
        addMedalAdd(bg->child<ListView>("panel_medal/listview"), bonuses.adds, bonuses.percents);
    } else {
        ItemIconOptions options;
        if (listing.item_num() > 1) options.count = std::int64_t{listing.item_num()};
        helper::layout::addChildCenter(icon, helper::component::createItemIcon(listing.item_id(), options));
    }
    bg->child("panel_medal")->visible(medal);
    bg->child("panel_common")->visible(!medal);
    putIcon(bg->child("my_price/price_bg/price_icon"), listing.price_type());
    putIcon(bg->child("panel_price/price_icon"), listing.price_type());
    putIcon(bg->child("panel_fee/fee2"), listing.price_type());
    bg->child<Text>("panel_fee/fee3")->text(std::to_string(listing.fee_price()));

    bg->child<Widget>("my_price/img_plus")->onTouch([this](const TouchEvent& event) { plus.listen(event); });
    bg->child<Widget>("my_price/img_minus")->onTouch([this](const TouchEvent& event) { minus.listen(event); });
    bg->child<Widget>("btn_auction")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) {
        if (closed) return;
        offer_request.send(PROTO<Base_pb::Int64IDValue>(listing.id(), my_price.value()), {}, button);
    }));
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));

    log_list = Log::inPlaceOf(bg->child<ListView>("listview_log"),
                              [this](Widget& row, const LogLine& line, int) { fillLogLine(row, line); });
    hear<LogicMsg_pb::AuctionInfo>(GameCmd_pb::AUCTION_CHANGE_NOTIFY, this, &AuctionLayer::onChange);
    offer_request.onFailure([this](RequestEnd end) {
        if (end == RequestEnd::Refused && offer_request.error() == GameError_pb::ERROR_PRESTIGE_NOT_ENOUGH)
            helper::links::toHonorBuy();
    });
    showStatus();
    showBid();
}

void AuctionLayer::onEnter() {
    PopupLayer::onEnter();
    log_request.send(PROTO<Base_pb::Int64ID>(listing.id()));
    runtime().scheduler.every(this, 1, [this] { showStatus(); });
}

bool AuctionLayer::step(bool up) {
    const bool moved = up ? my_price.plus() : my_price.minus();
    if (moved) showBid();
    return moved;
}

void AuctionLayer::showBid() {
    root->child<Text>("img_bg/my_price/price_bg/label_price")->text(std::to_string(my_price.value()));
}

void AuctionLayer::showStatus() {
    const auto bg = root->child("img_bg");
    const std::string tag = toneTag(listingTone(listing, my_account));
    const auto left = std::max<std::int64_t>(0, listing.end_time() - global().comm().server_time);
    bg->child<Text>("label_time")
        ->setRich(LANG("AUCTION_TIME_PRE", {{"tag", tag}, {"time", helper::time::intToCountDown(left)}}));
    bg->child<Text>("panel_price/label_price")->text(LANG("AUCTION_PRICE_PRE"));
    bg->child<Text>("panel_price/label_price_num")->setRich(fmt::format("<{}>{}", tag, listing.price()));
    bg->child<Text>("label_who")->setRich(LANG("AUCTION_WHO_PRE", {{"tag", tag}, {"name", literal(listing.name())}}));
}

void AuctionLayer::onLog(const LogicMsg_pb::AuctionLogList& log) {
    lines.clear();
    for (const auto& bid : log.list()) appendBid(bid);
    log_list->records(lines);
    log_list->jumpToPercent(100);
}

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

void AuctionLayer::fillLogLine(Widget& row, const LogLine& line) const {
    const bool header = !line.bid;
    row.child("round")->visible(header);
    for (const char* part : {"name", "price_icon", "price", "time"}) row.child(part)->visible(!header);
    row.child("bg")->visible(!header && line.place % 2 == 1);
    if (header) {
        row.child<Text>("round")->text(LANG(fmt::format("AUCTION_ROUND_{}", line.round)));
        return;
    }
    const auto& bid = *line.bid;
    const auto color = bid.account_id() == my_account ? COLOR_GREEN : COLOR_WHITE;
    row.child<Text>("name")->text(bid.name()).color(color);
    putIcon(row.child("price_icon"), listing.price_type());
    row.child<Text>("price")->text(std::to_string(bid.price())).color(color);
    row.child<Text>("time")->text(helper::time::now(bid.offer_time(), "%H:%M:%S")).color(color);
}

void AuctionLayer::onOffer(const LogicMsg_pb::AuctionInfo& reply) {
    helper::pop::message(LANG("AUCTION_PRICE_SUCC"));
    onChange(reply);
}

void AuctionLayer::onChange(const LogicMsg_pb::AuctionInfo& change) {
    if (change.id() != listing.id()) return;
    const auto button = root->child<Button>("img_bg/btn_auction");
    if (change.is_over()) {
        closed = true;
        button->title(LANG("AUCTION_OVER"));
        gray(button);
        button->touchable(false);
        return;
    }
    listing.MergeFrom(change);
    my_price.follow(listing);
    showBid();
    showStatus();
    if (change.is_log() == 1) {
        LogicMsg_pb::AuctionLog bid;
        bid.set_account_id(change.account_id());
        bid.set_id(change.id());
        bid.set_name(change.name());
        bid.set_price(change.price());
        bid.set_offer_time(change.offer_time());
        bid.set_round_no(change.round_no() > 0 ? change.round_no() : listing.round_no());
        appendBid(bid);
        log_list->records(lines);
        log_list->jumpToPercent(100);
    }
}

}  // namespace korvane
