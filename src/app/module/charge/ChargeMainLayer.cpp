/*
 * Drives the top-up popup, which switches between a grid of products and the privileges and gift
 * of one VIP level. Entering asks for the shop list at once and the product list a moment later,
 * and each answer is stored and drawn. The header follows the player record instead and redraws
 * when that changes. Products are paid through the order manager, which reports back through
 * onResult(); gifts go out through gift_buy, whose answer asks for the shop list again.
 * special_vip is the level on view, and gift_shown is the entry that the buy button sends.
 */
#include "app/module/charge/ChargeMainLayer.h"

#include <algorithm>

#include "app/Ui.h"
#include "app/comm/RechargeIds.h"
#include "app/component/PageArrow.h"
#include "app/component/PropertyView.h"
#include "app/config/Config.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/csv/rows/RechargeRow.h"
#include "app/csv/rows/VipRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/LoginAccount.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/charge/ChargeRules.h"
#include "app/module/charge/RewardCell.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/logic/Item.pb.h"
#include "app/system/AccountBinding.h"
#include "app/system/Hear.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/text/MyString.h"
#include "engine/widget/Bar.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

constexpr int kPerLine = 3;
/// Lines in view at once.
constexpr int kLinesShown = 2;
constexpr double kListRequestDelay = 0.2;
constexpr double kResultDelay = 1;
constexpr double kDownArrowDelay = 0.1;
/// After a tap a product takes no other for so long.
constexpr double kRowGuard = 0.5;
constexpr double kProductArrowsApart = 372;
constexpr double kVipArrowsApart = 860;
/// The inline icon in front of each privilege.
constexpr auto kPrivilegeMark = "<*19> ";

// Rounds up, so a line that is partly filled counts: 7 products give (7 + 2) / 3 = 3 lines, and 0
// products give 0.
int lineCount(int products) {
    return (products + kPerLine - 1) / kPerLine;
}

}  // namespace

// The VIP page opens at the level asked for or else the player's own, brought into 1 to kTopVip,
// so a player at level 0 starts on level 1. shop_query has no handler here because onEnter()
// listens for its message.
ChargeMainLayer::ChargeMainLayer(ChargeArgs args)
    : PopupLayer({.closable = true}),
      type(args.view),
      special_vip(std::clamp(args.vip_level.value_or(state::player().vip()), 1, kTopVip)),
      recharge_query(this, GameCmd_pb::RECHARGE_LIST, &ChargeMainLayer::onRechargeList),
      shop_query(this, GameCmd_pb::ITEM_SHOP_LIST),
      gift_buy(this, GameCmd_pb::ITEM_BUY, &ChargeMainLayer::onGiftBought) {
    root = Layouts::loadJson(*this, "Charge.csb");
    const auto bg = root->child<Widget>("img_bg");
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    btn_view = bg->child<Button>("panel_head/btn_view");
    btn_view->onTouch(ClickServices::commClickHandler(this, &ChargeMainLayer::onBtnView));
    bg->child<Widget>("btn_mall")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(CashMallArgs{});
    }));

    panel_charge = bg->child<Widget>("panel_charge");
    const auto placeholder = panel_charge->child<ListView>("list_charge");
    // The cell's place decides its column and so its shape, while the record decides what it
    // shows; hence the two separate steps.
    list_charge =
        Products::inPlaceOf(placeholder, [this](Widget& cell, const ConfigMsg_pb::ConfigRecharge& product, int place) {
            placeBand(cell, place);
            fillProduct(cell, product);
        });
    list_charge->columns(kPerLine);
    // A drag moves the list as the arrows do.
    list_charge->scrolled.connect(this, [this] { showProductArrows(); });
    product_arrows = make<PageArrow>(kProductArrowsApart, handler(this, &ChargeMainLayer::stepProducts),
                                     PageArrowOptions{.vertical = true});
    panel_charge->child("node_arrows")->addChild(product_arrows);
    // The first arrow is the lower one, which steps down.
    product_arrows->setArrowVisible(false, false);

    panel_vip = bg->child<Widget>("panel_vip");
    property = PropertyView::replace(panel_vip->child("panel_property"));
    list_gift = panel_vip->child<ListView>("panel_gift/list_gift");
    btn_buy = panel_vip->child<Button>("panel_gift/btn_buy");
    btn_buy->onTouch(ClickServices::commClickHandler(this, &ChargeMainLayer::onBtnBuyGift));
    vip_arrows = make<PageArrow>(kVipArrowsApart, handler(this, &ChargeMainLayer::onVipArrow));
    panel_vip->child("node_vip_arrows")->addChild(vip_arrows);

    // Both calls write to the panels, lists and arrows made above, so they come after them. No
    // gifts are known yet, so the VIP page says that there is none until onShopList() runs.
    initView(type);
    showVipSpecial(special_vip);
    // The header shows the player's VIP record, which a payment by any road changes.
    follow(state::player().changed, this, &ChargeMainLayer::drawHeader);
    helper::action::scalePop(bg);
}

void ChargeMainLayer::onEnter() {
    PopupLayer::onEnter();
    // Gives onBtnView() one showing of the down arrow each time the popup is entered.
    show_frist = true;
    // The city asks for the same list; either answer will do.
    hear<ConfigMsg_pb::ConfigShopList>(GameCmd_pb::ITEM_SHOP_LIST, this, &ChargeMainLayer::onShopList);
    // Sent after the listener is in place, so that the answer can't go unheard.
    shop_query.send(PROTO<Base_pb::Int32ID>(ConfigMsg_pb::SHOP_TYPE_VIP));
    perform([this] { recharge_query.send(); }, kListRequestDelay);
    helper::sdkInterface::shared().selo_charge_layer = this;
    helper::sdk::initCharge(*this);
}

void ChargeMainLayer::onExit() {
    // Takes back the registration made in onEnter(), so that no later payment result reaches a
    // popup that has left.
    helper::sdkInterface::shared().selo_charge_layer = {};
    helper::sdk::chargeExit();
    PopupLayer::onExit();
}

void ChargeMainLayer::initView(View view) {
    type = view;
    panel_charge->visible(view == View::TopUp);
    panel_vip->visible(view == View::Vip);
    // The tag holds the view on show, and onBtnView() reads it to find the one to switch to.
    btn_view->tag(static_cast<int>(view));
    btn_view->title(LANG(view == View::TopUp ? "CHARGE_BTN_1_NAME" : "CHARGE_BTN_2_NAME"));
    drawHeader();
}

// Shows the player's own level and progress, not special_vip, which may be another level that the
// player is looking through.
void ChargeMainLayer::drawHeader() {
    const auto& player = state::player();
    const auto vip = charge::vipProgress(player.vip(), player.vip_score(), player.next_vip_exp());
    const auto head = root->child("img_bg/panel_head");
    head->child<Text>("label_vip_left")->text(LANG("CHARGE_VIP_LEVEL", {{"vip", vip.level}}));
    head->child<Text>("label_vip_right")->text(LANG("CHARGE_VIP_LEVEL", {{"vip", vip.next_level}}));
    head->child<Bar>("bar_vip")->percent(vip.percent);
    head->child<Text>("label_progress")->text(vip.progress);
    head->child<Text>("text_need")
        ->setRich(vip.at_top ? LANG("CHARGE_NEED_DIAMOND2")
                             : LANG("CHARGE_NEED_DIAMOND", {{"num", vip.diamonds_needed}}));
}

void ChargeMainLayer::onBtnView() {
    const bool to_vip = btn_view->tag() == static_cast<int>(View::TopUp);
    initView(to_vip ? View::Vip : View::TopUp);
    // The exchange clears the flag as it reads it, and runs only on a switch to the VIP page, so a
    // switch the other way doesn't use it up. A popup that opens on the VIP page shows the arrow
    // when the player first comes back to that page.
    if (to_vip && std::exchange(show_frist, false)) {
        perform([this] { property->showDownArrow(); }, kDownArrowDelay);
    }
}

void ChargeMainLayer::onRechargeList(const ConfigMsg_pb::ConfigRechargeList& list) {
    // The whole list is kept, while the grid gets just the products that soldHere() returns for
    // this platform and channel.
    recharge_list = list;
    const charge::Storefront storefront{config().platform, helper::sdk::getMainChannel()};
    list_charge->records(charge::soldHere(list, storefront));
    // New records change the number of lines without a drag or an arrow tap, so the arrows are set
    // here as well.
    showProductArrows();
}

// Shapes the tappable band of one cell by its column: with 3 to a line, place 7 is in column 1.
// The bands are given in the row's coordinates, so each position is converted to the cell's and
// then to the band's.
void ChargeMainLayer::placeBand(Widget& cell, int place) {
    const int column = place % kPerLine;
    const auto& across = charge::kProductBands.at(column);
    const auto& heights = charge::kProductHeights;
    // The cell spans its share of the row, which it stands in from bottom to top.
    const double cell_left = cell.pos().x - cell.size().width * cell.anchor().x;
    const auto band = cell.child<Widget>("btn_product");
    // Taking off the cell's left edge turns a row position into a cell position: a band from 320
    // in a cell that starts at 300 lies at 20.
    band->size(Size(across.to - across.from, heights.to - heights.from)).pos(across.from - cell_left, heights.from);
    // The card is drawn in the middle of its share, below the row's top, whatever its band.
    const auto card = band->child("img_card");
    const double share = list_charge->size().width / kPerLine;
    // In a list 900 wide each share is 300, so the middle of column 1 is at 450 and a card 200
    // wide starts at 350.
    const double card_left = (column + 0.5) * share - card->size().width / 2;
    // The card is a child of the band, so the band's own position comes off again: a card at 350
    // in a band from 320 lies at 30.
    card->pos(card_left - across.from, cell.size().height - card->size().height - heights.from);
    band->onTouch(ClickServices::commClickHandler(this,
                                                  [this](Ref<Widget> tapped) {
                                                      // The product is found by the tapped widget's place
                                                      // at that moment, not captured when the cell was
                                                      // filled, so it matches the records now in the list.
                                                      // A widget without a place orders nothing.
                                                      if (const auto shown = list_charge->placeOf(tapped))
                                                          onProduct(list_charge->record(*shown));
                                                  },
                                                  {.protect = kRowGuard}));
}

void ChargeMainLayer::fillProduct(Widget& cell, const ConfigMsg_pb::ConfigRecharge& product) const {
    const auto row = csv<RechargeRow>(product.recharge_id());
    const bool doubled = product.is_double() != 0;
    const auto card = cell.child("btn_product/img_card");
    card->child<Text>("img_price/label_price")->text(helper::mystring::formatPrice(product.price()));
    card->child<Text>("label_diamond")->text(LANG("CHARGE_DIAMONDS", {{"num", row->diamond()}}));
    const auto icon = card->child<Image>("img_icon");
    icon->texture("icon/charge/" + std::string(row->icon()) + ".png");
    // A refilled cell still holds the light from the last time, and another would be added on top.
    icon->removeAllChildren();
    helper::layout::addChildCenter(icon, helper::particle::create("particle/ui/point_light", {.auto_remove = false}));

    const auto mark = card->child<Image>("img_mark");
    // Doubling comes before the plain extra: a doubled product with diamond_ex above 0 gets the
    // double mark. With neither, the mark is hidden, whatever texture it is given.
    mark->visible(doubled || row->diamond_ex() > 0);
    mark->texture(doubled ? "#ui/font/diamond_double.png" : "#ui/font/diamond_more.png");
    card->child<Text>("text_bonus")->setRich(doubled ? row->desc2() : row->desc3());
    // Cleared and not skipped, because a refilled cell may still show the text of a product that
    // was doubled. This text comes from the server's product, the one above from the local row.
    card->child<Text>("text_extra")->setRich(doubled ? product.desc4() : "");
}

void ChargeMainLayer::onProduct(const ConfigMsg_pb::ConfigRecharge& product) {
    // Two switches must both be on: the game's own and the payment kit's.
    if (!config().game.CAN_PAY || !helper::sdk::takesPayments()) return helper::pop::message(LANG("PAY_NOT_OPEN"));
    value = Product{product.recharge_id(), static_cast<double>(product.price())};
    // On Android a guest is asked to bind an account, and this tap places no order.
    if (config().platform == Platform::Android && loginAccount().is_guest) {
        helper::pop::alert(LANG("ACCOUNT_BIND_FIRST"), {checkSDKAccountBind}, {});
        return;
    }
    state::order().createWebOrder(value->recharge_id, value->price);
}

int ChargeMainLayer::topLine() const {
    // At its end the view stands a margin short of the last line but one, which counts as at the top.
    const double pitch = list_charge->cellSize().height + list_charge->margin();
    // With cells 140 high and a margin of 10 the pitch is 150, so an offset of 290 is 1.93 lines
    // and rounds to 2, where cutting off would give 1. Before the cells have a size the pitch can
    // be 0, and the top line is then 0.
    return pitch > 0 ? static_cast<int>(std::lround(list_charge->offset().y / pitch)) : 0;
}

// Moves the grid by one line and does nothing at either end.
void ChargeMainLayer::stepProducts(bool down) {
    const int lines = lineCount(list_charge->count());
    const int top_line = topLine();
    if (down && top_line + kLinesShown < lines) list_charge->scrollToPlace((top_line + 1) * kPerLine);
    if (!down && top_line > 0) list_charge->scrollToPlace((top_line - 1) * kPerLine);
    showProductArrows();
}

void ChargeMainLayer::showProductArrows() {
    constexpr double kAtRest = 0.5;
    const int lines = lineCount(list_charge->count());
    const double offset = list_charge->offset().y;
    // The margin of half a unit keeps small rounding differences at the end of a scroll from
    // leaving an arrow on. Up to 6 products fill no more than 2 lines, and then the lower arrow
    // stays hidden.
    const bool last_in_view = offset >= list_charge->range().y - kAtRest;
    // The first arrow is the lower one.
    product_arrows->setArrowVisible(lines > kLinesShown && !last_in_view, offset > kAtRest);
}

void ChargeMainLayer::showVipSpecial(int level) {
    // Callers may pass a level just outside the range; what is stored stays within 1 to kTopVip.
    special_vip = std::clamp(level, 1, kTopVip);
    panel_vip->child<Text>("text_vip_title")->text(LANG("CHARGE_MONTH_LEFT2", {{"vip", special_vip}}));

    // Cleared before the row is looked up, so a level without a row shows an empty list and not
    // the privileges of the level before.
    property->removeAllItems();
    if (const auto row = csv<VipRow>(special_vip)) {
        // The privileges are in numbered columns from desc1 on. Missing and empty ones are skipped
        // without ending the loop, so a gap doesn't hide those after it.
        for (int line = 1; line <= kTopVip; ++line) {
            const auto text = row.cell("desc{}", line);
            if (text && !text.text().empty()) property->pushText(J(kPrivilegeMark, text.text()));
        }
    }
    // The last entry of the level is its gift.
    const auto gift =
        std::ranges::find(item_list.rbegin(), item_list.rend(), special_vip, &ConfigMsg_pb::ConfigShop::vip_level);
    // The pointer leads into item_list, which the next shop list replaces, so showGift() copies
    // the entry and doesn't keep the pointer.
    showGift(gift == item_list.rend() ? nullptr : &*gift);
    vip_arrows->setArrowVisible(special_vip > 1, special_vip < kTopVip);
}

void ChargeMainLayer::showGift(const ConfigMsg_pb::ConfigShop* gift) {
    // A level without a gift shows none, rather than the gift of the level shown before.
    gift_shown = gift ? std::optional(*gift) : std::nullopt;
    const auto panel = panel_vip->child("panel_gift");
    panel->visible(gift != nullptr);
    const auto no_gift = panel_vip->child<Text>("text_no_gift");
    no_gift->visible(gift == nullptr);
    no_gift->text(LANG("CHARGE_NO_GIFT"));
    // gift_shown is already empty here, so onBtnBuyGift() has nothing to send.
    if (!gift) return;

    panel->child<Text>("text_gift")->text(LANG("CHARGE_MONTH_LEFT3", {{"vip", special_vip}}));
    list_gift->removeAllItems();
    // The gift's item_id names the pool of rows that make up its contents, and min_num is the
    // amount shown for each.
    for (const auto& content : csvPool(gift->item_id())) {
        list_gift->pushItem(charge::rewardCell(content->item_id(), content->min_num()));
    }
    list_gift->refreshView();
    panel->child<Text>("label_old_price")->setRich(LANG("CHARGE_OLD_PRICE", {{"num", gift->price_old()}}));
    panel->child<Text>("label_price")->setRich(LANG("CHARGE_GIFT_PRICE", {{"num", gift->price()}}));
    // A gift that can't be bought any more stays on view with its price; just the button is
    // disabled.
    btn_buy->enabled(gift->max_buy() >= 1);
}

void ChargeMainLayer::onVipArrow(bool is_left) {
    // A step past either end changes nothing: left from level 1 asks for 0, which showVipSpecial()
    // brings back to 1.
    showVipSpecial(special_vip + (is_left ? -1 : 1));
}

void ChargeMainLayer::onShopList(const ConfigMsg_pb::ConfigShopList& shop) {
    // The listener also hears answers that other screens asked for, so a list of another shop type
    // must not replace the gifts.
    if (shop.type() != ConfigMsg_pb::SHOP_TYPE_VIP) return;
    item_list.assign(shop.list().begin(), shop.list().end());
    // Redraws the level on view, whose gift may have appeared, changed or gone with the new list.
    showVipSpecial(special_vip);
}

void ChargeMainLayer::onBtnBuyGift(Ref<Widget> button) {
    // The request is built from the copy on display, so the entry and the price sent are the ones
    // that the player sees.
    if (!gift_shown) return;
    LogicMsg_pb::ItemBuyReq request;
    request.set_item_id(gift_shown->item_id());
    request.set_shop_type(gift_shown->shop_type());
    request.set_price_type(gift_shown->price_type());
    request.set_id(gift_shown->id());
    request.set_price(gift_shown->price());
    gift_buy.send(request, {}, button);
}

void ChargeMainLayer::onGiftBought() {
    // The answer arrives through onShopList(), which redraws the gift and its button from the
    // server's new figures.
    shop_query.send(PROTO<Base_pb::Int32ID>(ConfigMsg_pb::SHOP_TYPE_VIP));
}

void ChargeMainLayer::onResult(PayResultCode code, const std::string&, const HostTable&) {
    // The delayed call reads this member when it runs, so a newer result that arrives during the
    // wait replaces this one.
    newest_result = code;
    perform([this] { actOnResult(); }, kResultDelay);
}

void ChargeMainLayer::actOnResult() {
    switch (newest_result) {
        case PayResultCode::kPaySuccess:
            OrderManager::onResultCommon(newest_result);
            // The bonus marks may have changed.
            recharge_query.send();
            // Redraws the VIP page from the gifts already held; the shop list itself is not asked
            // for here.
            showVipSpecial(special_vip);
            return;
        // These outcomes are reported and change nothing on the page, so no list is requested.
        case PayResultCode::kPayFail:
        case PayResultCode::kPayCancel:
        case PayResultCode::kPayNetworkError: return OrderManager::onResultCommon(newest_result);
        default: return;
    }
}

}  // namespace korvane
