/*
 * Shows one shop at a time. Choosing a tab runs init, which redraws what depends on the type and
 * asks the server for the goods; the reply fills one of two views, one for the black market and
 * one for the other shops. shop_type is the shared state: list and renewal requests carry the type
 * they were sent for, and a reply for a type no longer shown leads to a new request instead of
 * being drawn. The countdown's end and a reported purchase ask again through the same askList.
 */
#include "app/module/shop/ShopLayer.h"

#include "app/comm/Quality.h"
#include "app/comm/ShopRules.h"
#include "app/component/RankButtonManager.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/LeagueManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/guide/GuideRules.h"
#include "app/module/shop/ShopBuy.h"
#include "app/module/shop/ShopTabs.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/text/Time.h"
#include "engine/base/Log.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;

constexpr double kTabFont = 24;
constexpr int kTabsZ = 200;
constexpr int kTopBarZ = 1000;
constexpr double kCurrencyScale = 0.4;
constexpr double kSmallPrice = 16;
constexpr double kPriceGap = 10;
/// A purchase pop-up takes a moment to open; a second tap meanwhile would open another.
constexpr double kBuyGuard = 0.5;
// The countdown's repeating action runs under this tag, so that it can be stopped without touching
// other actions of the label.
constexpr int kTickTag = 72;
// ShopListLayer.cpp holds the same three steps and points at the shop's button, where this layer
// points at the first good. The values must agree in both files for a step to lead from the
// chooser into the shop.
constexpr int kGuideNice = 118;
constexpr int kGuideEquip = 114;
constexpr int kGuideHonor = 138;

}  // namespace

ShopLayer::ShopLayer(ShopArgs args)
    : shop_type(args.type),
      single_open(args.single_open),
      show_only(args.show_only),
      list_request(this, GameCmd_pb::ITEM_SHOP_LIST, &ShopLayer::onItemShopListResp),
      refresh_request(this, GameCmd_pb::ITEM_SHOP_REFRESH, &ShopLayer::onRefreshResp, {.block = true}) {
    name("ShopLayer");
    // Opened alone, the layer brings its own background and a top bar whose back button removes
    // it. ShopScene passes false, as it has both already.
    if (single_open) {
        helper::logic::addMapSprite(this, "office_bg.jpg");
        add<TopBar>(owned(this, [this] { removeFromParent(); }))->zOrder(kTopBarZ);
    }
    root = Layouts::loadJson(*this, "Shop.csb");
    const auto fill = [this](Widget& cell, const ConfigShop& good, int) { fillCell(cell, good); };
    const auto comm = root->child<ListView>("panel_comm/list");
    comm_goods = Goods::inPlaceOf(comm, fill);
    comm_goods->columns(2);
    black_goods = Goods::inPlaceOf(root->child<ListView>("panel_black/list"), fill);
    // Both panels stay hidden until the first list arrives; showItemList then shows the one that
    // fits the shop.
    root->child("panel_comm")->hide();
    root->child("panel_black")->hide();
    token_icon = root->child("img_token");
    token_field = root->child("img_token_bg");
    token_label = root->child<Text>("label_token");
    time_label = root->child<Text>("label_time");
    img_refresh = root->child<Widget>("img_refresh");
    refresh_times = root->child<Text>("label_refresh_times");
    for (const auto& hidden : {token_icon, token_label.as<Node>(), time_label.as<Node>()}) hidden->hide();
    img_refresh->onTouch(ClickServices::commClickHandler(this, &ShopLayer::onHandRefresh));
    list_request.onFailure([this](RequestEnd end, const int& type) { onListFailed(end, type); });
    // A shop's balance is an item or a figure that the items, the player's record or the guild's member keeps.
    follow({state::item().changed, state::player().changed, state::league().changed}, Owner(this),
           [this] { showBalance(); });
    createTabs();
}

void ShopLayer::createTabs() {
    const auto placeholder = root->child("list_view_btn");
    tabs = make<RankButtonManager>(
        handler(this, &ShopLayer::onTabClick),
        RankButtonOptions{.font_size = kTabFont, .margin = 0, .check_callback = [this](const RankButton& button) {
                              return tabCheck(button);
                          }});
    // The strip takes its size, anchor and position from the placeholder, so these must be read
    // before the placeholder is removed below.
    tabs->size(placeholder->size()).anchor(placeholder->anchor()).pos(placeholder->pos()).zOrder(kTabsZ);
    placeholder->parent()->addChild(tabs);
    placeholder->removeFromParent();
}

void ShopLayer::onEnter() {
    Layer::onEnter();
    int place = 1;
    // Places count from 1 and only over the buttons really added. In the full strip the honour
    // shop is the third, so chosen becomes 3; with show_only it is the sole button and chosen is
    // 1. A type that no tab has leaves the first button chosen.
    int chosen = 1;
    for (const auto& tab : shopTabs()) {
        if (show_only && tab.type != shop_type) continue;
        tabs->addButton(LANG(fmt::format("SHOP_TYPE_{}", tab.key)), tab.type);
        if (tab.type == shop_type) chosen = place;
        ++place;
    }
    tabs->selectButton(chosen);
}

// A type without a row in the tab table is refused silently; for the others shopTabCheck decides
// and may show a message.
bool ShopLayer::tabCheck(const RankButton& button) const {
    const auto* tab = shopTabOf(static_cast<int>(button.data));
    return tab && shopTabCheck(*tab);
}

void ShopLayer::onTabClick(const RankButton& button) {
    init(static_cast<int>(button.data));
}

// The type is set first, because every step below reads it, directly or through the methods called
// here.
void ShopLayer::init(int type) {
    shop_type = type;
    updateToken();
    const bool renewable = shopRenewalsOf(type) != nullptr;
    img_refresh->visible(renewable);
    refresh_times->visible(renewable && config().game.TIMES_VISIBLE);
    updateRefreshTimes();
    // The countdown is the last shop's until this one's list comes.
    time_label->stop(kTickTag);
    // Without this reset, the next shop's differing time would look like a renewal and
    // startRefreshCountdown would announce one.
    last_refresh_time.reset();
    askList();
}

void ShopLayer::askList() {
    // A list of another shop that is still awaited is dropped when it comes, and this one asked for then.
    list_request.send(PROTO<Base_pb::Int32ID>(shop_type), shop_type);
}

void ShopLayer::updateRefreshTimes() {
    const auto* renewals = shopRenewalsOf(shop_type);
    if (!renewals) return;
    const auto& flags = state::player().getPlayerFlag();
    // The row holds pointers to the flag getters, so the same line serves every shop that can be
    // renewed.
    refresh_times->setRich(
        LANG("SHOP_DAY_TIMES", {{"left_times", renewals->left(flags)}, {"total_times", (flags.*renewals->allowed)()}}));
}

void ShopLayer::updateToken() {
    const int currency = shopCurrencyOf(shop_type);
    // The previous shop's currency picture goes first, or the new one would be laid over it.
    token_icon->removeAllChildren();
    // A shop that sells for several currencies shows no field of its own: the top bar holds them.
    token_field->visible(currency != 0);
    if (currency == 0) {
        token_icon->hide();
        token_label->hide();
        return;
    }
    const auto picture = helper::component::createItemImg(currency);
    helper::layout::addChildCenter(token_icon, picture->scale(kCurrencyScale));
    token_icon->show();
    token_label->show();
    token_label->text(std::to_string(state::item().getItemNum(currency)));
}

// Runs at every change of the items, the player or the guild, so it rewrites just the figure and
// leaves the picture that updateToken made.
void ShopLayer::showBalance() {
    if (shopCurrencyOf(shop_type) == 0) return;
    token_label->text(std::to_string(state::item().getItemNum(shopCurrencyOf(shop_type))));
}

void ShopLayer::onItemShopListResp(const ConfigShopList& list, const int& type) {
    if (list.type() == SHOP_TYPE_VIP) return;
    // If the player moves from the equipment tab to the honour tab while the first list is
    // awaited, type is the equipment shop and shop_type the honour shop: the list is dropped and
    // the honour shop's asked for.
    if (type != shop_type) return askList();
    if (!answersItsShop(list)) return;
    showItemList(list);
    perform([this] { runGuide(); }, 0.5);
}

// Only a failure for a shop no longer shown asks again, now for the shown one. A failure for the
// shown shop ends here, so a lasting error cannot turn into an endless run of requests.
void ShopLayer::onListFailed(RequestEnd, const int& type) {
    if (type != shop_type) askList();
}

// The reply to a paid renewal carries the new goods itself, so it is shown directly with no
// further list request.
void ShopLayer::onRefreshResp(const ConfigShopList& list, const int& type) {
    if (type != shop_type) return askList();
    if (!answersItsShop(list)) return;
    updateRefreshTimes();
    helper::pop::message(LANG("SHOP_REFRESH_SUCC"));
    showItemList(list);
}

bool ShopLayer::answersItsShop(const ConfigShopList& list) const {
    // A reply to the shop shown that lists another is the server's fault: asking again would ask for ever.
    if (list.type() == shop_type) return true;
    log::warning("the list asked for shop {} is of shop {}", shop_type, list.type());
    return false;
}

void ShopLayer::showItemList(const ConfigShopList& list) {
    // This must be worked out before item_list is overwritten, since it compares the new list with
    // the one shown so far.
    const bool same_tab = item_list && item_list->type() == list.type() && cur_panel;
    item_list = list;
    startRefreshCountdown(list.shop_refresh_time());
    const bool black = shop_type == SHOP_TYPE_BLACK;
    root->child("panel_comm")->visible(!black);
    root->child("panel_black")->visible(black);
    std::vector<ConfigShop> goods;
    for (const auto& good : list.list()) {
        // A good whose currency the tables do not know cannot be priced.
        if (!csv<ItemRow>(good.price_type()) || !csv<ItemRow>(good.item_id())) {
            log::warning("item config not exists: {}", good.price_type());
            continue;
        }
        goods.push_back(good);
    }
    const auto shown = black ? black_goods : comm_goods;
    (black ? comm_goods : black_goods)->records({});
    shown->records(std::move(goods));
    // A renewed list of the same shop keeps the scroll position, for instance after a purchase;
    // another shop starts at the top.
    if (!same_tab || shown != cur_panel) shown->scrollToPercent(0, 0.2);
    cur_panel = shown;
}

void ShopLayer::fillCell(Widget& cell, const ConfigShop& good) {
    const auto icon_bg = cell.child("icon_bg");
    icon_bg->removeAllChildren();
    helper::layout::addChildCenter(icon_bg, helper::component::createItemIcon(good.item_id(), {.tip = true}));
    // The row is used without a test because showItemList has already left out goods whose item or
    // currency has no row.
    const auto item = csv<ItemRow>(good.item_id());
    cell.child<Text>("name")->setRich(helper::logic::inQualityColor(item->quality(), item->name()));
    cell.child<Text>("num")->setRich(LANG("SHOP_STORAGE_NUM", {{"num", shopQuantityCap(good.max_buy())}}));
    const auto button = cell.child<Button>("btn");
    const auto coin = button->child("img_coin");
    coin->removeAllChildren();
    helper::layout::addChildCenter(
        coin, helper::component::createItemImg(good.price_type(), {.tip = false})->scale(kCurrencyScale));
    const auto price = button->child<Text>("coin");
    price->text(std::to_string(good.price()));
    const auto mark = cell.child<Image>("corner_mark");
    mark->visible(!good.corner_mark().empty());
    if (!good.corner_mark().empty()) mark->texture("#ui/font/" + good.corner_mark());
    // The coin counts at its drawn width. With a coin 80 wide, a price 90 wide and a button 130
    // wide, 80 * 0.4 + 90 + 10 = 132 is too much, and the price gets the small font.
    if (coin->size().width * kCurrencyScale + price->textSize().width + kPriceGap > button->size().width) {
        price->fontSize(kSmallPrice);
    }
    // The handler keeps its own copy of the good, since the reference is not sure to outlive this
    // call.
    button->onTouch(ClickServices::commClickHandler(this, [this, good] { onBtnBuy(good); }, {.protect = kBuyGuard}));
}

// Any running countdown is stopped first, so that two never write to the label at once. A time of
// zero or less means no countdown and hides the label.
void ShopLayer::startRefreshCountdown(int refresh_time) {
    time_label->stop(kTickTag);
    if (refresh_time <= 0) {
        time_label->hide();
        return;
    }
    // Only a change from a known time is announced: 5000 after 5000 stays quiet, 8600 after 5000
    // shows the message, and the first list of a tab has nothing to compare with.
    if (last_refresh_time && *last_refresh_time != refresh_time) helper::pop::message(LANG("SHOP_REFRESHED"));
    last_refresh_time = refresh_time;
    time_label->show();
    // The first tick is made by hand, or the label would show its old text for a second.
    onCountdownTick();
    time_label->run(act::forever(act::sequence({act::delay(1), act::call([this] { onCountdownTick(); })})), kTickTag);
}

// Counts against the server's clock, with the rest held at zero: for a renewal at 5000, a clock of
// 4990 shows 10 and one of 5003 shows 0. At zero the list is asked for once; if the reply still
// names 5000, renewal_asked already holds 5000 and no second request follows.
void ShopLayer::onCountdownTick() {
    if (!last_refresh_time) return;
    const auto left = std::max<std::int64_t>(0, *last_refresh_time - state::comm().serverTime());
    time_label->setRich(LANG("SHOP_REFRESH_TIME", {{"time", helper::time::intToCountDown(left)}}));
    if (left > 0) return;
    time_label->stop(kTickTag);
    // One list is asked for at each time of renewal, so that a list whose renewal has passed already asks no more.
    if (std::exchange(renewal_asked, last_refresh_time) == last_refresh_time) return;
    askList();
}

void ShopLayer::onHandRefresh() {
    // The type is kept from the moment of the tap. If another shop is shown by the time the player
    // agrees, nothing is sent, so a shop is not renewed by an answer meant for a different one.
    const int type = shop_type;
    const auto* renewals = shopRenewalsOf(type);
    if (!renewals) return;
    // The cost follows from the renewals already made and is only shown here; the request carries
    // the shop's type alone.
    const int cost = shopRenewalCost((state::player().getPlayerFlag().*renewals->done)());
    helper::pop::alert(LANG("SHOP_REFRESH_HINT", {{"num", cost}}),
                       {owned(this,
                              [this, type] {
                                  if (type == shop_type) refresh_request.send(PROTO<Base_pb::Int32ID>(type), type);
                              })},
                       {});
}

void ShopLayer::onBtnBuy(const ConfigShop& good) {
    Router::openPopup<ShopBuy>(good,
                               owned(this, [this](const LogicMsg_pb::ItemBuyReq& bought) { onItemBuyResp(bought); }));
}

// The goods are not changed locally after a purchase; a fresh list brings the server's stock.
void ShopLayer::onItemBuyResp(const LogicMsg_pb::ItemBuyReq& bought) {
    if (bought.shop_type() == SHOP_TYPE_VIP) return;
    helper::music::playSound("item_buy");
    askList();
}

// Each step counts only in its own shop, and the honour step also needs a hero that can be bought.
// With no goods there is no button to point at, so the guide is not even asked.
void ShopLayer::runGuide() {
    if (!cur_panel || cur_panel->records().empty()) return;
    const auto step = state::guide().checkGuide({kGuideNice, kGuideEquip, kGuideHonor});
    if (!step) return;
    const bool opening =
        (*step == kGuideNice && shop_type == SHOP_TYPE_NICE) || (*step == kGuideEquip && shop_type == SHOP_TYPE_EQUIP);
    const bool honor = *step == kGuideHonor && shop_type == SHOP_TYPE_HONOR && guide::honourHeroToBuy();
    if (!opening && !honor) return;
    const auto first = cur_panel->cellAt(0);
    if (first) state::guide().makeMask(*this, first->child("btn"), {.delay = 0.5, .is_last = true});
}

}  // namespace korvane
