/*
 * Shows the auction house: a sortable list of listings, the detail of the chosen one and a button
 * that buys or bids. The list's reply and later pushes go into auction_list, and rebuild turns
 * that book into lines, keeps or replaces the choice and hands it to select. From there the cells
 * are refilled and the detail is redrawn for cur_auction_row. Fixed-price listings are bought at
 * once, while the others open the bidding pop-up. A timer rewrites only the countdowns between
 * rebuilds.
 */
#include "app/module/auction/AuctionScene.h"

#include "app/comm/TimedMedals.h"
#include "app/component/CommProperty.h"
#include "app/component/TopBar.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MedalRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MedalLines.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/auction/AuctionLayer.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "app/system/Hear.h"
#include "app/text/Markup.h"
#include "app/text/Time.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kBarZ = 1000;
constexpr double kLightDelay = 1;
constexpr double kFigureDelay = 0.5;
constexpr double kFigureScale = 0.85;
constexpr double kFigureLift = 11;
constexpr double kFadeSeconds = 0.3;
constexpr int kGuideMedal = 117;
constexpr int kGuideCity = 176;
constexpr double kSpliterHeight = 14;
constexpr double kStarScale = 0.4;
constexpr double kIconScale = 0.4;
constexpr double kStarGap = 2;
constexpr int kStarsInRow = 5;
// Tints the background of the chosen row.
constexpr Color kChosenRow{88, 72, 40};
constexpr double kFlashSeconds = 0.5;
constexpr int kFlashes = 2;
/// A rebuilt row grows in after this many seconds for each place before it, the first after one.
constexpr double kPopInStep = 0.05;
constexpr double kPopInSeconds = 0.1;
// Marks the growing action, so that a later rebuild can stop that one and leave a row's other
// actions alone.
constexpr int kPopInTag = 7;
/// The first list is brought to its top after a moment, in a moment.
constexpr double kFirstScroll = 0.1;

// An item without a medal row counts as 0 stars, which makes fillRow show its name instead of
// stars.
int starOf(const AuctionListing& listing) {
    const auto row = csv<MedalRow>(listing.item_id());
    return row ? row->star() : 0;
}

int qualityOf(const AuctionListing& listing) {
    const auto row = csv<ItemRow>(listing.item_id());
    return row ? row->quality() : 0;
}

// Other and any value outside the enumeration leave the switch and take the last colour.
Color toneColor(ListingTone tone) {
    switch (tone) {
        case ListingTone::Leading: return COLOR_GREEN;
        case ListingTone::Bidding: return COLOR_WHITE;
        case ListingTone::Other: break;
    }
    return COLOR_GRAY_ORANGE;
}

// A fixed-price listing shows words in place of a countdown. For the rest the time is held at
// zero, so a listing whose end has passed but which has not yet been closed shows no negative
// time.
std::string timeLeft(const AuctionListing& listing) {
    if (listing.fixed_price() > 0) return LANG("AUCTION_FIX_PRICE_TIME");
    const auto left = std::max<std::int64_t>(0, listing.end_time() - state::comm().serverTime());
    return helper::time::intToCountDown(left);
}

}  // namespace

AuctionScene::AuctionScene(AuctionArgs given)
    : args(std::move(given)),
      auction_list(medalKind() ? AuctionBook(starOf) : AuctionBook(qualityOf)),
      list_request(this, GameCmd_pb::AUCTION_LIST, &AuctionScene::onList, {.block = true}),
      buy_request(this, GameCmd_pb::AUCTION_BUY, &AuctionScene::onBuy, {.block = true}) {
    name("AuctionScene");
    my_account = state::player().getPlayerInfo().account_id();
    helper::logic::addMapSprite(this, "honor_room_bg.jpg", {.full_screen = true});
    root = Layouts::loadJson(*this, "AuctionScene.csb");
    const auto fields = medalKind() ? TopBar::Fields{TopBar::Field::Honor, TopBar::Field::Diamond}
                                    : TopBar::Fields{TopBar::Field::Diamond, TopBar::Field::Coin};
    bar = add<TopBar>(handler(this, &AuctionScene::onBack), fields);
    bar->zOrder(kBarZ);

    for (const auto& [button, light] :
         {std::pair{"img_rule", "help_light"}, std::pair{"auction/btn_auction", "middle_btn_light"}}) {
        const auto target = root->child(button);
        // Both are copied into the callback, which runs after the loop is over. The light's name
        // is a string literal and lives as long as the program.
        perform([target, light] { helper::component::addAnimation(target, light); }, kLightDelay);
    }
    root->child<Widget>("img_rule")->onTouch(ClickServices::commClickHandler(this, [this] {
        const auto rules = CommProperty::open(LANG(medalKind() ? "MEDAL_RULE_TITLE" : "AUCTION_RULE_TITLE"));
        rules->pushText(LANG(medalKind() ? "MEDAL_RULE" : "AUCTION_RULE"));
    }));
    root->child<Widget>("auction/btn_auction")->onTouch(ClickServices::commClickHandler(this, [this] { onAction(); }));

    const auto head = root->child("auction/list_bg/head_bg");
    for (const auto* key : AuctionBook::kKeys) {
        // The key serves twice, as the end of the header's node name and as the argument of the
        // sort. The handler keeps its own copy, because the loop's string is gone by the time of a
        // tap.
        const std::string column = key;
        head->child<Widget>("col_" + column)->onTouch(ClickServices::commClickHandler(this, [this, column] {
            onSort(column);
        }));
    }
    list = Rows::inPlaceOf(root->child<ListView>("auction/list_bg/list"),
                           [this](Widget& row, const Line& line, int place) { fillRow(row, line, place); });
    const double row_height = list->cellSize().height;
    // A line without a listing is the divider between the player's own listings and the rest, and
    // is only 14 high. The full height is captured as a number, read once from the layout's cell.
    list->lengths([row_height](const Line& line) { return line.listing ? row_height : kSpliterHeight; });
    // A tap on the divider chooses nothing.
    list->onTap([this](const Line& line, int) {
        if (line.listing) select(line.listing->id(), true);
    });
    root->child("auction/staff_bg/panel_common")->visible(!medalKind());
    // Stays hidden until showDetail has a listing to put in it.
    root->child("auction/staff_bg/panel_medal")->visible(false);
    hear<LogicMsg_pb::AuctionInfo>(GameCmd_pb::AUCTION_CHANGE_NOTIFY, this, &AuctionScene::onChange);
    buy_request.onFailure([this](RequestEnd end, const std::int64_t&) {
        if (end == RequestEnd::Refused && buy_request.error() == GameError_pb::ERROR_PRESTIGE_NOT_ENOUGH)
            helper::links::toHonorBuy();
    });
    if (!medalKind()) showAuctioneer();
    // No listing has arrived yet, so this hides the detail and gives the button its bidding title.
    showDetail();
}

void AuctionScene::showAuctioneer() {
    const auto staff = root->child("auction/staff_bg");
    perform(
        [staff] {
            const auto figure = helper::armature::createByName("paimainv");
            // Without the figure the panel stays exactly as the layout made it.
            if (!figure) return;
            // She stands below the description, behind the detail.
            const auto desc = staff->child("panel_common/label_desc");
            // The room runs from the figure's foot up to the description's lower edge. With the
            // description at 400 and 100 high, 400 - 100 - 11 leaves 289: a figure 500 high is
            // scaled to 0.578, while one 300 high would fit at 0.963 and is held at 0.85.
            const double room = desc->pos().y - desc->size().height - kFigureLift;
            // At least 1, so that a figure without a height does not cause a division by zero.
            const double height = std::max(1.0, figure->size().height);
            figure->name("paimainv").scale(std::min(kFigureScale, room / height)).opacity(0);
            figure->pos(staff->size().width / 2, kFigureLift);
            figure->playIndex(0);
            staff->addChild(figure);
            staff->child("panel_common")->zOrder(1);
            figure->run(act::fadeIn(kFadeSeconds));
        },
        kFigureDelay);
}

void AuctionScene::onEnter() {
    Layer::onEnter();
    // Asked for on every entry, since setList takes whatever state the server then reports.
    list_request.send();
    runtime().scheduler.every(this, 1, [this] { tickTimes(); });
}

void AuctionScene::onExit() {
    tell(GameCmd_pb::AUCTION_EXIT_UI);
    // The bid stands on the scene above the house, and goes when the house goes.
    if (bid_popup) bid_popup->removeFromParent();
    bid_popup = {};
    Layer::onExit();
}

void AuctionScene::onList(const LogicMsg_pb::AuctionInfoList& received) {
    auction_list.setList(received);
    if (medalKind()) {
        for (const auto& listing : received.list()) {
            // The loop does not stop at the first match, so the last open five-star medal wins.
            // With open A, finished B and open C, all of five stars, C is shown. The id has to be
            // set before rebuild, which uses it up.
            if (!listing.is_over() && starOf(listing) == 5) default_show_id = listing.id();
        }
    }
    auction_list.sortBy("item_id");
    rebuild();
    runGuide();
}

// A closed listing has no row left to flash, so the list is only rebuilt. A new listing flashes as
// a whole row, and a changed one only in its price.
void AuctionScene::onChange(const LogicMsg_pb::AuctionInfo& change) {
    const auto result = auction_list.apply(change);
    if (result == AuctionBook::Change::Ignored) return;
    if (result == AuctionBook::Change::Closed) return rebuild();
    rebuild(Flash{change.id(), result == AuctionBook::Change::Added});
}

void AuctionScene::onSort(const std::string& key) {
    // Sorting comes first, because the arrow below shows the direction that the book holds after
    // it.
    auction_list.sortBy(key);
    const auto head = root->child("auction/list_bg/head_bg");
    const auto header = head->child("col_" + key);
    const auto arrow = head->child("sort_arrow");
    arrow->visible(true);
    arrow->pos(header->pos().x + header->size().width / 2, header->pos().y);
    // The arrow is drawn for descending order and turned upside down for ascending.
    arrow->scale(1, auction_list.descending(key) ? 1 : -1);
    rebuild();
}

void AuctionScene::rebuild(std::optional<Flash> flashing) {
    // The opening choice goes before the current one, but only once: it is cleared here, so later
    // rebuilds keep what the player has chosen.
    std::optional<std::int64_t> pick = default_show_id ? default_show_id : cur_auction_row;
    default_show_id.reset();
    std::vector<Line> lines;
    bool in_own_group = false;
    for (const auto& listing : auction_list.listings()) {
        // The divider goes in where an own listing is followed by one that is not. Two own and two
        // others give five lines, with the divider third. If all or none are the player's own,
        // there is no divider. It relies on the book keeping the own listings together.
        if (in_own_group && !listing.is_self_in()) lines.push_back({});
        in_own_group = listing.is_self_in();
        lines.push_back({listing});
    }
    // Counted now, because the move below empties the vector.
    const auto count = static_cast<int>(lines.size());
    // Set again, the records keep the list where it stands.
    list->records(std::move(lines));
    popRowsIn(count);
    if (first_fill) {
        first_fill = false;
        helper::component::arrowListView(list);
        perform([this] { list->scrollToPercent(0, kFirstScroll); }, kFirstScroll);
    }
    if (auction_list.listings().empty()) {
        // The handle shows whether the label already stands, so several empty rebuilds in a row do
        // not stack labels.
        if (!label_none) {
            const auto label = make<Text>();
            label->fontSize(25).text(LANG("AUCTION_LIST_EMPTY"));
            label->color(COLOR_PURE_WHITE);
            label->name("label_none");
            helper::layout::addChildCenter(root->child("auction/list_bg"), label);
            label_none = label;
        }
    } else if (label_none) {
        label_none->removeFromParent();
        label_none = {};
    }
    // A choice that has left the book gives way to the first listing in the current order. With an
    // empty book the pick stays empty, and select then clears the detail.
    if (pick && !auction_list.find(*pick)) pick.reset();
    if (!pick && !auction_list.listings().empty()) pick = auction_list.listings().front().id();
    // Not a tap, so the guide does not take an automatic choice for the player's own.
    select(pick, false);
    if (flashing) {
        // Looked up in the new lines, since sorting or a divider may have moved the row. A row
        // without a cell at the moment is simply not flashed.
        const auto place =
            list->find([&](const Line& line) { return line.listing && line.listing->id() == flashing->id; });
        if (const auto cell = place ? list->cellAt(*place) : Ref<Node>()) {
            // Twice on and off, and shown again at the end, so that the new price stays to be read.
            (flashing->whole_row ? cell : cell->child("label_price"))->run(act::blink(kFlashSeconds, kFlashes));
        }
    }
}

// Each row shown grows in, one after another from the first.
void AuctionScene::popRowsIn(int count) {
    // The delay follows the place in the whole list: place 0 starts after 0.05 seconds, place 3
    // after 0.2. Places without a cell are skipped but still count, so a list scrolled to place 10
    // begins after 0.55.
    for (int place = 0; place < count; ++place) {
        const auto cell = list->cellAt(place);
        if (!cell) continue;
        // A rebuild may come while the last growth is still running. Without the stop, two
        // scalings would work on the same cell.
        cell->stop(kPopInTag).scale(0);
        cell->run(act::sequence({act::delay(kPopInStep * (place + 1)), act::scaleTo(kPopInSeconds, 1)}), kPopInTag);
    }
}

// A cell may have held a divider or another listing before, so each part is set both ways and
// nothing is left over from the last fill.
void AuctionScene::fillRow(Widget& row, const Line& line, int place) const {
    const bool spliter = !line.listing;
    for (const char* part : {"bg", "panel_name", "label_round", "label_time", "price_icon", "label_price", "label_who"})
        row.child(part)->visible(!spliter);
    // The divider's line is as short as the divider: it stands in the middle of its own, not of a listing's height.
    row.child("row_spliter")->visible(spliter).pos(row.size().width / 2, row.size().height / 2);
    // With nothing chosen, the empty optional equals no id and every row stays untinted.
    row.child<Image>("bg")->color(line.listing && cur_auction_row == line.listing->id() ? kChosenRow
                                                                                        : COLOR_PURE_WHITE);
    if (spliter) return;
    const auto& listing = *line.listing;
    // Every second line is shaded, and the chosen one always shows its background, since the tint
    // would be invisible without it. The divider counts as a line here.
    row.child("bg")->visible(place % 2 == 1 || cur_auction_row == listing.id());
    const auto color = toneColor(listingTone(listing, my_account));

    const auto panel = row.child("panel_name");
    // The stars are built anew on each fill, so those of the cell's last listing have to go first.
    if (const auto old = panel->child("stars")) old->removeFromParent();
    const auto label_name = panel->child<Text>("label_name");
    const int stars = medalKind() ? starOf(listing) : 0;
    // Stars stand in place of the name, never beside it. A medal without stars falls through to
    // the name below.
    label_name->visible(stars == 0);
    if (stars > 0) {
        const auto holder = make<Panel>();
        holder->name("stars");
        holder->size(panel->size()).anchor(0, 0).pos(0, 0);
        for (int star = 0; star < stars; ++star) {
            const auto image = make<Image>("ui/public/hex_star.png");
            image->scale(kStarScale);
            const double width = image->size().width * kStarScale;
            const double height = image->size().height * kStarScale;
            // How many stars share this star's row, so that a short last row is centred by itself.
            // Of 7 stars, numbers 0 to 4 get min(5, 7 - 0) = 5, and numbers 5 and 6 get min(5, 7 -
            // 5) = 2. In a panel 200 wide, with stars 20 wide, that last row starts at (200 - 40 -
            // 2) / 2 = 79.
            const int across = std::min(kStarsInRow, stars - star / kStarsInRow * kStarsInRow);
            const double left = (panel->size().width - across * width - (across - 1) * kStarGap) / 2;
            // Positions are those of the star's centre, hence the half sizes. The rows run
            // downwards from 8 below the panel's top.
            image->pos(left + (star % kStarsInRow) * (width + kStarGap) + width / 2,
                       panel->size().height - 8 - height / 2 - (star / kStarsInRow) * (height + kStarGap));
            holder->addChild(image);
        }
        panel->addChild(holder);
    } else if (const auto item = csv<ItemRow>(listing.item_id())) {
        // Three of an item read as its name followed by x3, and a single one as the bare name.
        const std::string name = listing.item_num() > 1 ? fmt::format("{} x{}", item->name(), listing.item_num())
                                                        : std::string(item->name());
        helper::logic::setQualityName(label_name, name, item->quality());
    } else {
        label_name->text("?");
    }

    const auto round = row.child<Text>("label_round");
    round->text(listing.fixed_price() > 0 ? LANG("AUCTION_FIX_PRICE") : roundName(listing.round_no()));
    row.child<Text>("label_time")->text(timeLeft(listing));
    const auto icon_place = row.child("price_icon");
    // Cleared even if the currency turns out to be unknown, so that no icon of an earlier listing
    // remains.
    icon_place->removeAllChildren();
    if (csv<ItemRow>(listing.price_type())) {
        helper::layout::addChildCenter(
            icon_place, helper::component::createItemImg(listing.price_type(), {.tip = false})->scale(kIconScale));
    }
    // A fixed price takes the place of the bid price wherever it is set.
    const int shown_price = listing.fixed_price() > 0 ? listing.fixed_price() : listing.price();
    row.child<Text>("label_price")->text(std::to_string(shown_price));
    row.child<Text>("label_who")->text(listing.name());
    // The tone colours these four texts. The item's name is left out, as it is coloured by
    // quality.
    for (const char* part : {"label_round", "label_time", "label_price", "label_who"})
        row.child<Text>(part)->color(color);
}

// The choice is stored before the refill, because fillRow reads it to tint the row, and before
// showDetail, which looks the listing up by it. An empty id clears the choice.
void AuctionScene::select(std::optional<std::int64_t> id, bool tapped) {
    cur_auction_row = id;
    // Never set back in this code: after the first tap the guide moves on from the rows to the
    // button.
    if (tapped) buy = true;
    list->refill();
    showDetail();
    runGuide();
}

void AuctionScene::showDetail() {
    // Looked up by id each time, since the listing may have left the book since it was chosen. The
    // pointer is then null, the same as with no choice.
    const auto* listing = cur_auction_row ? auction_list.find(*cur_auction_row) : nullptr;
    const auto staff = root->child("auction/staff_bg");
    const bool fixed = listing && listing->fixed_price() > 0;
    root->child<Button>("auction/btn_auction")->title(LANG(fixed ? "AUCTION_BUY" : "AUCTION_BID"));
    if (medalKind()) {
        const auto panel = staff->child("panel_medal");
        panel->visible(listing != nullptr);
        // The old contents may stay, as the whole panel is now hidden.
        if (!listing) return;
        const auto item = csv<ItemRow>(listing->item_id());
        panel->child<Text>("label_name")->text(item ? std::string(item->name()) : std::string());
        const auto icon = panel->child("img_icon");
        // Each selection and push draws the detail again, so the last picture is taken out before
        // a new one is added.
        icon->removeAllChildren();
        if (item) {
            const auto image = helper::component::createItemImg(listing->item_id());
            image->name("medal").scale(0.85);
            helper::layout::addChildCenter(icon, image);
            helper::action::blinkScale(image, {.name = "glow"});
        }
        const auto lines = panel->child<ListView>("listview");
        // The bonuses are added to the list, so the last medal's have to be removed first.
        lines->removeAllItems();
        const auto bonuses = TimedMedals::bonusesOf(listing->item_id());
        addMedalAdd(lines, bonuses.adds, bonuses.percents);
        return;
    }
    const auto panel = staff->child("panel_common");
    const auto label_name = panel->child<Text>("label_name");
    const auto desc = panel->child<Text>("label_desc");
    const auto cell = panel->child("item_bg");
    cell->removeAllChildren();
    // With no listing this is an empty row that must test false: the return below is also what
    // keeps the null listing from being read further down.
    const auto item = listing ? csv<ItemRow>(listing->item_id()) : ItemRow();
    label_name->visible(bool(item));
    desc->visible(bool(item));
    if (!item) return;
    helper::logic::setQualityName(label_name, item->name(), item->quality());
    desc->setRich(item->des1());
    ItemIconOptions options;
    if (listing->item_num() > 0) options.count = std::int64_t{listing->item_num()};
    const auto icon = helper::component::createItemIcon(listing->item_id(), options);
    helper::layout::addChildCenter(cell, icon);
    // Moved 2 to the left of the centre, which must come after the centring that sets the
    // position.
    icon->pos(icon->pos().x - 2, icon->pos().y);
}

// Writes only the time texts, since a rebuild every second would make all rows grow in again.
// Dividers have no time and fixed-price rows show words that do not change. Lines without a cell
// are passed over.
void AuctionScene::tickTimes() {
    const auto& lines = list->records();
    for (int place = 0; place < static_cast<int>(lines.size()); ++place) {
        const auto& line = lines[place];
        if (!line.listing || line.listing->fixed_price() > 0) continue;
        if (const auto cell = list->cellAt(place)) cell->child<Text>("label_time")->text(timeLeft(*line.listing));
    }
}

void AuctionScene::onAction() {
    const auto* listing = cur_auction_row ? auction_list.find(*cur_auction_row) : nullptr;
    if (!listing) return helper::pop::message(LANG("AUCTION_SELECT_FIRST"));
    if (listing->fixed_price() > 0) {
        // The id goes in twice: once as the message to the server, and once as the value handed
        // back to onBuy and the failure handler.
        buy_request.send(PROTO<Base_pb::Int64ID>(listing->id()), listing->id(),
                         root->child<Widget>("auction/btn_auction"));
        return;
    }
    // The pop-up takes a copy of the listing and follows the pushes by itself. The handle is kept
    // so that onExit can remove it.
    bid_popup = Router::openPopup<AuctionLayer>(args.auction_type, *listing);
}

// Leaves the listings alone, as their changes come in through onList and onChange. The flag sends
// the guide on to the back button.
void AuctionScene::onBuy(const std::int64_t&) {
    helper::pop::message(LANG("AUCTION_FIX_PRICE_SUCC"));
    bought = true;
    runGuide();
}

void AuctionScene::onBack() {
    // Called before the scene goes, while its arguments still exist.
    if (args.on_close) args.on_close();
    if (medalKind()) {
        // For medals the scene only takes itself away and uncovers what is beneath, while the
        // common house changes to the main scene.
        removeFromParent();
        return;
    }
    Router::enterScene("MainScene", {Transition::Kind::CrossFade, 0.3});
}

void AuctionScene::runGuide() {
    auto& guide = state::guide();
    const auto step = guide.checkGuide({kGuideMedal, kGuideCity});
    // Both steps are asked about, but only the medal one is acted on, and only in the medal house.
    if (step != kGuideMedal || !medalKind()) return;
    // The furthest stage is tested first, because buy is still true after a purchase and would
    // otherwise hold the guide at the button.
    if (bought) {
        guide.makeMask(*this, bar->main_node->child("btn_back"), {.delay = 0.3});
        return;
    }
    if (buy) {
        guide.makeMask(*this, root->child("auction/btn_auction"), {.delay = 0.3, .is_last = true});
        return;
    }
    // Before any tap the guide points at the first fixed-price listing, or failing that at the
    // first listing of all. Before the list has arrived, or when that row has no cell, no mask is
    // made, and a later call tries again.
    auto place = list->find([](const Line& line) { return line.listing && line.listing->fixed_price() > 0; });
    if (!place) place = list->find([](const Line& line) { return bool(line.listing); });
    if (!place) return;
    if (const auto cell = list->cellAt(*place)) guide.makeMask(*this, cell, {.delay = 0.5});
}

}  // namespace korvane
