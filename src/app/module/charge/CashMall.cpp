/*
 * Runs the cash mall popup, with one page of packs that the server lists and one of services
 * grouped from the shop table. Entering sends the list requests, and each answer hands new records
 * to a RecordView, whose callback draws the cells. A tap changes chosen_pack or chosen_days and
 * redraws, so the cells hold no choice of their own. Buying goes from an alert through order() to
 * the order manager; the outcome comes back through onResult(), and a success asks the server for
 * both lists again.
 */
#include "app/module/charge/CashMall.h"

#include <algorithm>

#include "app/Ui.h"
#include "app/component/CommProperty.h"
#include "app/config/Config.h"
#include "app/csv/rows/CalvineShopRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/charge/RewardCell.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/text/MyString.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

constexpr int kPacksPerLine = 3;
constexpr double kResultDelay = 1;
constexpr double kPackIconScale = 0.9;

/// The pack's own item names it; the server's copy of the name is not read.
std::string packName(const ConfigMsg_pb::ConfigCalVineShop& pack) {
    // The pack's sub_id is looked up as an item id. Without such a row the name sent with the pack
    // is used, though onPackList() keeps no pack of that kind.
    const auto item = csv<ItemRow>(pack.sub_id());
    return item ? std::string(item->name()) : std::string(pack.name());
}

int purchasesLeft(const ConfigMsg_pb::ConfigCalVineShop& pack) {
    // A negative limit counts as none left, so -1 gives 0 and the pack shows as sold out.
    return std::max(0, pack.limit_num());
}

}  // namespace

// Each request is bound to the handler that takes its answer. The widgets are looked up first and
// showPage() comes near the end, because it writes to both panels and both tab buttons.
CashMall::CashMall(CashMallArgs)
    : PopupLayer({.opacity = 200, .closable = true}),
      pack_query(this, GameCmd_pb::ITEM_CASH_SHOP_LIST, &CashMall::onPackList),
      service_query(this, GameCmd_pb::SUB_INFO_LIST, &CashMall::onServiceList) {
    name("CashMall");
    root = Layouts::loadJson(*this, "CashMall.csb");
    const auto bg = root->child<Widget>("img_bg");
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    bg->child<Widget>("btn_rule")->onTouch(ClickServices::commClickHandler(this, [] {
        CommProperty::open(LANG("CASHMALL_RULE_TITLE"))->pushText(LANG("CASHMALL_RULE"));
    }));
    btn_pack = bg->child<Button>("btn_pack");
    btn_pack->onTouch(ClickServices::commClickHandler(this, [this] { showPage(Page::Packs); }));
    btn_service = bg->child<Button>("btn_service");
    btn_service->onTouch(ClickServices::commClickHandler(this, [this] { showPage(Page::Services); }));
    // Without this tab the services page can't be reached, and askAgain() makes the same test
    // before it asks for the services.
    btn_service->visible(sellsServices());

    panel_pack = bg->child<Widget>("panel_pack");
    panel_detail = panel_pack->child<Widget>("panel_detail");
    // The list from the layout serves as a placeholder for the RecordView, which takes its
    // position.
    list_pack = Packs::inPlaceOf(
        panel_pack->child<ListView>("list_pack"),
        [this](Widget& cell, const ConfigMsg_pb::ConfigCalVineShop& pack, int) { fillPack(cell, pack); });
    list_pack->columns(kPacksPerLine);
    list_pack->onTap([this](const ConfigMsg_pb::ConfigCalVineShop& pack, int) { choosePack(pack); });
    panel_detail->child<Button>("btn_buy")->onTouch(ClickServices::commClickHandler(this, [this] {
        const auto& packs = list_pack->records();
        // The pack is looked up again at the tap, since a newer list may have dropped it or used
        // up its purchases. An empty chosen_pack equals no id, so the search then ends at end()
        // and the hint shows.
        const auto pack = std::ranges::find(packs, chosen_pack, &ConfigMsg_pb::ConfigCalVineShop::recharge_id);
        if (pack == packs.end() || purchasesLeft(*pack) <= 0) return helper::pop::message(LANG("CASHMALL_LIMIT_HINT"));
        confirmOrder({.recharge_id = pack->recharge_id(), .price = pack->price()}, packName(*pack));
    }));
    // Nothing to show until the server lists the packs.
    panel_detail->hide();

    panel_service = bg->child<Widget>("panel_service");
    list_service = Services::inPlaceOf(
        panel_service->child<ListView>("list_service"),
        [this](Widget& cell, const cashmall::Service& service, int) { fillService(cell, service); });
    showPage(Page::Packs);
    helper::action::scalePop(bg);
}

bool CashMall::sellsServices() {
    return config().game.CALVINE_SUBSCRIBE_OPEN && config().platform != Platform::Ios;
}

void CashMall::onEnter() {
    PopupLayer::onEnter();
    askAgain();
    helper::sdkInterface::shared().selo_charge_layer = this;
    helper::sdk::initCharge(*this);
    // The store's products are only logged; what the page offers comes from the server's list.
    helper::sdk::getSkuList(
        owned(this, [](const std::string& products) { log::info("the store sells: {}", products); }));
}

void CashMall::onExit() {
    // Undoes what onEnter() registered, so that a later payment result is not sent to a popup that
    // has left.
    helper::sdkInterface::shared().selo_charge_layer = {};
    helper::sdk::chargeExit();
    PopupLayer::onExit();
}

void CashMall::askAgain() {
    pack_query.send();
    if (sellsServices()) service_query.send();
}

void CashMall::showPage(Page shown) {
    page = shown;
    panel_pack->visible(page == Page::Packs);
    panel_service->visible(page == Page::Services);
    // A tab's chosen look is its disabled one.
    btn_pack->enabled(page != Page::Packs);
    btn_service->enabled(page != Page::Services);
}

// Takes the entries with 0 days, which are packs; those that run for days belong to the services
// page. A choice made earlier survives the new list if its pack is still there.
void CashMall::onPackList(const ConfigMsg_pb::ConfigCalVineShopList& list) {
    std::vector<ConfigMsg_pb::ConfigCalVineShop> packs;
    for (const auto& entry : list.list()) {
        // A pack without an item row could show nothing of itself.
        if (entry.days() == 0 && csv<ItemRow>(entry.sub_id())) packs.push_back(entry);
    }
    const bool still_listed =
        chosen_pack &&
        std::ranges::find(packs, *chosen_pack, &ConfigMsg_pb::ConfigCalVineShop::recharge_id) != packs.end();
    // With packs 11 and 12 listed, a chosen 13 gives way to 11, and an empty list clears the
    // choice. This has to come before the move below, which empties packs, and before the cells
    // are drawn, since fillPack() compares each pack with chosen_pack.
    if (!still_listed) chosen_pack = packs.empty() ? std::nullopt : std::optional(packs.front().recharge_id());
    list_pack->records(std::move(packs));
    // Reads the records back from the list, so it must follow the call that sets them.
    showDetail();
}

void CashMall::fillPack(Widget& cell, const ConfigMsg_pb::ConfigCalVineShop& pack) const {
    const auto node_icon = cell.child("node_icon");
    // The same cell is filled again after each choice, so without this the icons would pile up.
    node_icon->removeAllChildren();
    // The number on the icon is the purchases left, not an amount of items. At 0 the icon turns
    // gray, yet the pack can still be chosen to look at its contents.
    const auto icon = helper::component::createItemIcon(pack.sub_id(), {.count = purchasesLeft(pack)});
    helper::layout::addChildCenter(node_icon, icon->scale(kPackIconScale));
    gray(icon, purchasesLeft(pack) <= 0);
    cell.child("img_chosen")->visible(chosen_pack == pack.recharge_id());
    cell.child<Text>("label_price")->text(helper::mystring::formatPrice(pack.price()));
}

void CashMall::choosePack(const ConfigMsg_pb::ConfigCalVineShop& pack) {
    chosen_pack = pack.recharge_id();
    // The records stay as they are; the refill moves the chosen mark from the old cell to the new
    // one.
    list_pack->refill();
    showDetail();
}

// Draws the chosen pack from the list's current records, and hides the panel when no record
// matches, as after an empty list.
void CashMall::showDetail() {
    const auto& packs = list_pack->records();
    const auto pack = std::ranges::find(packs, chosen_pack, &ConfigMsg_pb::ConfigCalVineShop::recharge_id);
    panel_detail->visible(pack != packs.end());
    if (pack == packs.end()) return;
    panel_detail->child<Text>("label_name")->text(packName(*pack));
    panel_detail->child<Text>("label_price")->text(helper::mystring::formatPrice(pack->price()));
    panel_detail->child<Text>("label_left")->setRich(LANG("CASHMALL_PACK_LEFT", {{"num", purchasesLeft(*pack)}}));
    const auto contents = panel_detail->child<ListView>("list_content");
    contents->removeAllItems();
    // The pack's sub_id also names the pool of treasure rows that make up its contents, and
    // max_num is the amount shown for each.
    for (const auto& content : csvPool<ItemTreasureRow>(pack->sub_id())) {
        contents->pushItem(charge::rewardCell(content.item_id(), content.max_num()));
    }
    contents->refreshView();
    // The handler set in the constructor checks the same count again, because the list can change
    // while the panel is open.
    panel_detail->child<Button>("btn_buy")->enabled(purchasesLeft(*pack) > 0);
}

// The rows are grouped anew for each answer, as the days left are part of the records. The page
// stays empty until the first answer, since no other place sets these records.
void CashMall::onServiceList(const LogicMsg_pb::SubInfoList& running) {
    list_service->records(cashmall::services(cashmall::shopRows(), running));
}

void CashMall::fillService(Widget& cell, const cashmall::Service& service) {
    // Icon, name and description come from the service's first row and stand for all its periods.
    const auto row = csv<CalvineShopRow>(service.first_row);
    cell.child<Image>("img_icon")->texture(fmt::format("icon/item/{}.png", row->icon()));
    cell.child<Text>("label_name")->text(row->name());
    cell.child<Text>("text_desc")->text(row->desc());
    // Tests that a count is present, not that it is above 0: a service with 0 days left still
    // counts as running.
    const bool running = service.days_left.has_value();
    const auto chosen = chosen_days.find(service.sub_id);
    // The periods are sorted by days, so the first is the shortest: 7 when a service has 7 and 30.
    // services() creates a service together with its first period, so there is one to take.
    const int days = chosen != chosen_days.end() ? chosen->second : service.periods.front().days;
    // The button names are built from the lengths, btn_7 and btn_30, and a length that the service
    // lacks hides its button.
    for (const int period_days : {7, 30}) {
        const auto button = cell.child<Button>(fmt::format("btn_{}", period_days));
        const auto period = std::ranges::find(service.periods, period_days, &cashmall::Period::days);
        button->visible(period != service.periods.end());
        button->title(LANG("CASHMALL_ORDER_BTN", {{"days", period_days}}));
        // While the service runs, no period can be chosen; otherwise the chosen one looks pressed.
        button->enabled(!running && period_days != days);
        // Gray sets a button locked by a running service apart from the chosen one, which is
        // disabled too but keeps its colours.
        gray(button, running);
        // The handler runs long after this call, so it holds its own copy of the id and not a
        // reference to the service.
        button->onTouch(ClickServices::commClickHandler(
            this, [this, sub_id = service.sub_id, period_days] { chooseDays(sub_id, period_days); }));
    }
    const auto remain = cell.child<Text>("label_remain");
    remain->visible(running);
    if (running) remain->setRich(LANG("CASHMALL_DAY_REMAIN", {{"days", *service.days_left}}));

    const auto period = std::ranges::find(service.periods, days, &cashmall::Period::days);
    const auto name = std::string(row->name());
    // Sets up either order button. The caller passes the title ready made, because a missing offer
    // has no price to format.
    const auto offerButton = [&](const char* button_name, const std::optional<cashmall::Offer>& offer,
                                 const std::string& title) {
        const auto button = cell.child<Button>(button_name);
        button->visible(!running && offer.has_value());
        // The offer is dereferenced below. Without one the button is already hidden, so its former
        // title and handler don't matter.
        if (!offer) return;
        button->title(title);
        button->onTouch(
            ClickServices::commClickHandler(this, [this, offer = *offer, name] { confirmOrder(offer, name); }));
    };
    const auto& subscription = period->subscription;
    const auto& single = period->single;
    offerButton("btn_one", subscription,
                subscription
                    ? LANG("CASHMALL_PRICE_ONE", {{"price", helper::mystring::formatPrice(subscription->price)}})
                    : std::string());
    offerButton("btn_multiple", single,
                single ? LANG("CASHMALL_PRICE_MULTIPLE",
                              {{"days", days}, {"price", helper::mystring::formatPrice(single->price)}})
                       : std::string());
}

void CashMall::chooseDays(int sub_id, int days) {
    // Kept by service and outside the cells, so the choice outlasts a refill and a new list.
    chosen_days[sub_id] = days;
    list_service->refill();
}

void CashMall::confirmOrder(const cashmall::Offer& offer, const std::string& name) {
    // The answer comes after this call has returned, so the alert keeps a copy of the offer.
    helper::pop::alert(LANG("CASHMALL_CONFIRM", {{"name", literal(name)}}),
                       {owned(this, [this, offer] { order(offer); })}, {});
}

void CashMall::order(const cashmall::Offer& offer) {
    // Packs and services both come through here, so one check covers them.
    if (!config().game.CAN_PAY) return helper::pop::message(LANG("PAY_NOT_OPEN"));
    value = Product{.recharge_id = offer.recharge_id, .price = offer.price};
    state::order().createWebOrder(offer.recharge_id, offer.price);
}

void CashMall::onResult(PayResultCode code, const std::string&, const HostTable&) {
    // The code is stored and not captured by the delayed call. If a cancel is followed by a
    // success within the delay, the run started by the cancel already acts on the success.
    newest_result = code;
    perform([this] { actOnResult(); }, kResultDelay);
}

void CashMall::actOnResult() {
    switch (newest_result) {
        case PayResultCode::kPaySuccess:
            OrderManager::onResultCommon(newest_result);
            // What is left to buy, and the days of a service, come from the server.
            askAgain();
            return;
        // Nothing was bought, so the outcome is reported and the lists are left as they are.
        case PayResultCode::kPayFail:
        case PayResultCode::kPayCancel:
        case PayResultCode::kPayNetworkError: OrderManager::onResultCommon(newest_result); return;
        // Any other code ends here without a report or a new request.
        default: return;
    }
}

}  // namespace korvane
