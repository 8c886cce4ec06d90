/*
 * Draws three pages of the events hub: the exchange of items for prizes, the timed sale, and the
 * month and lifetime cards. Each builds its layout in the constructor and fills it from the
 * session's event, then fills it again from onRecord when the events change. Button handlers carry
 * only small identifiers, such as a row number, an item id or a card tag, and pass them to the
 * hub, which sends the request. The pages never alter the event themselves; they show what the
 * session holds at each redraw.
 */
#include "app/module/activity/ExchangePage.h"

#include <algorithm>

#include "app/comm/Bounds.h"
#include "app/comm/GunUtil.h"
#include "app/comm/Quality.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ActivityConfigRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/module/activity/ActivityLayer.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

/// As large as the prize, so that a cost's count stands in the icon's lower corner, where an icon's own count goes.
constexpr double kCostScale = 0.8;
/// A cost's count, from its icon's right edge and its foot to the count's right end and middle.
constexpr Vec2 kCostCountInset{9, 20};
constexpr double kPrizeScale = 0.8;
constexpr double kCostSize = 20;
constexpr double kCostOutline = 2;
constexpr Color kHeld{0, 230, 0};
constexpr Color kLacking{255, 60, 60};
constexpr int kGunItemType = 23;
// The largest scale a gun's picture gets; a wide picture is shrunk further to fit its cell.
constexpr double kGunScale = 0.6;
/// The share of the cell's width that a turned gun takes.
constexpr double kGunFit = 1.3;
constexpr double kGunTurn = -45;
// Tags for a card's button. These two are also the card numbers handed to the hub's claimCard, so
// their values matter beyond this page.
constexpr int kMonthCard = 1;
constexpr int kLifetimeCard = 2;
// These two tags stay within the page and lead to the payment page; they must differ from the card
// numbers above.
constexpr int kBuyMonthCard = 0;
constexpr int kBuyLifetimeCard = 3;

// Holding exactly the amount asked is enough.
bool holds(const ConfigMsg_pb::MissionReward& cost) {
    return state::item().getItemNum(cost.type_id()) >= cost.num();
}

}  // namespace

ExchangePage::ExchangePage(Ref<ActivityLayer> hub, std::string key) : ActivityPage(std::move(hub), std::move(key)) {
    load("ExchangeLayer.csb");
    const auto placeholder = root->child<ListView>("list_change");
    list_change =
        RecordView<int>::inPlaceOf(placeholder, [this](Widget& row, const int& number, int) { fillRow(row, number); });
    // The parameter `key` hides the accessor and has already been moved from, hence `this->`.
    // Without a config row for the event the page stays as the layout made it, with no countdown
    // and no rows.
    if (!csv<ActivityConfigRow>(this->key())) return;
    endCountdown(root->child<Text>("time_end"));
    if (!event().desc().empty()) root->child<Text>("txt_descrip")->setRich(event().desc());
    showRows();
}

void ExchangePage::onRecord() {
    // The same condition as in the constructor, so an event without a config row stays without
    // rows on later changes too.
    if (csv<ActivityConfigRow>(key())) showRows();
}

// The records are row numbers from 1, not offers. Each cell looks its offer up when it is filled,
// and the same number is what the hub's getReward expects.
void ExchangePage::showRows() {
    std::vector<int> numbers;
    for (int number = 1; number <= event().config_list().list_size(); ++number) numbers.push_back(number);
    list_change->records(std::move(numbers));
}

void ExchangePage::fillRow(Widget& row, int number) {
    // A number can outlive its row if the event's list has become shorter; such a cell is left
    // alone. Numbers start at 1 and the list at 0, so row 1 reads entry 0.
    if (number > event().config_list().list_size()) return;
    const auto& offer = event().config_list().list(number - 1);
    row.child<Text>("img_r_bg/txt_name")->setRich(offer.reward_desc());
    // value1 is the total of exchanges and value2 those used: 5 and 2 show 3 of 5.
    const int left = offer.value1() - offer.value2();
    row.child<Text>("txt_progress")
        ->setRich(LANG("ACTIVITY_EXCHANGE_TIMES", {{"times", left}, {"total", offer.value1()}}));

    const auto prize_panel = row.child("panel_reward");
    // A row may be filled more than once, so the old prize is removed before the new one is added;
    // the costs below are cleared for the same reason.
    prize_panel->removeAllChildren();
    ItemIconOptions prize_options{.tip = true};
    // For an exchange this field holds the prize's count; at 0 the icon shows none.
    if (offer.reward_percent() > 0) prize_options.count = std::int64_t{offer.reward_percent()};
    helper::layout::addChildCenter(prize_panel,
                                   helper::component::createItemIcon(offer.param(), prize_options)->scale(kPrizeScale));

    const auto costs = row.child<ListView>("list_need");
    costs->removeAllItems();
    for (const auto& cost : offer.rewards().list()) {
        const auto icon = helper::component::createItemIcon(cost.type_id(), {.tip = true});
        const auto cell = make<Panel>();
        cell->size(icon->size().width * kCostScale, icon->size().height * kCostScale);
        helper::layout::addChildCenter(cell, icon->scale(kCostScale));
        const auto count = make<Text>(fmt::format("x{}", cost.num()));
        // Outlined as an icon's own count, since green or red letters alone vanish into a green or blue icon.
        count->fontSize(kCostSize).outline(Outline{COLOR_STROKE, kCostOutline}).color(holds(cost) ? kHeld : kLacking);
        // Anchored at its right end, the count grows leftwards: in a cell 80 wide it ends at x =
        // 71 whatever its digits.
        count->name("txt_progress").anchor({1, 0.5}).pos(cell->size().width - kCostCountInset.x, kCostCountInset.y);
        stroke(count);
        cell->addChild(count);
        costs->pushItem(cell);
    }
    helper::component::rightListView(costs);
    costs->refreshView();

    // An offer without costs counts as affordable, since all_of is true for an empty list.
    const bool affordable = std::ranges::all_of(offer.rewards().list(), holds);
    const auto button = row.child<Button>("btn_exchange");
    const auto texts = buttonTexts(kExchangeTexts);
    button->title(LANG(left < 1 ? texts->after : texts->before));
    stroke(button);
    // With exchanges left but a cost lacking, the button keeps its ordinary text and is merely
    // disabled; the other text appears only when none are left.
    button->enabled(left >= 1 && affordable);
    button->onTouch(ClickServices::commClickHandler(
        this, [this, number](Ref<Widget> pressed) { hub->getReward(key(), number, kExchangeTexts, pressed); }));
}

SalePage::SalePage(Ref<ActivityLayer> hub, std::string key) : ActivityPage(std::move(hub), std::move(key)) {
    load("TimeLimitBuyLayer.csb");
    const auto placeholder = root->child<ListView>("list_items");
    list_items =
        RecordView<Entry>::inPlaceOf(placeholder, root->child<Widget>("panel_item"),
                                     [this](Widget& cell, const Entry& entry, int) { fillEntry(cell, entry); });
    endCountdown(root->child<Text>("txt_end_time"));
    showEntries();
}

void SalePage::onRecord() {
    showEntries();
}

// Flattens the shop entries of all the event's rows into one list of cells. A record keeps only
// identifiers; prices and counts are read when a cell is filled.
void SalePage::showEntries() {
    std::vector<Entry> entries;
    for (const auto& row : event().config_list().list()) {
        param_limit = row.param();
        for (const auto& entry : row.shop().list()) entries.push_back({entry.item_id(), row.param()});
    }
    list_items->records(std::move(entries));
}

// Finds the entry again by its item id, so the cell shows the session's present price and count.
// If the item is no longer on sale the cell is left as it was.
void SalePage::fillEntry(Widget& cell, const Entry& shown) {
    const LogicMsg_pb::PromotionShop* entry = nullptr;
    for (const auto& row : event().config_list().list()) {
        for (const auto& each : row.shop().list()) {
            if (each.item_id() == shown.item_id) entry = &each;
        }
    }
    if (!entry) return;
    const auto item = csv<ItemRow>(entry->item_id());
    // An item missing from the table gets an empty name and, below, the ordinary icon.
    const auto name = item ? helper::logic::inQualityColor(item->quality(), item->name()) : std::string();
    const auto picture = cell.child("panel_it");
    picture->removeAllChildren();
    const bool is_gun = item && item->item_type() == kGunItemType;
    // An empty gun row, for an item that is no gun or has no gun data, leads to the ordinary icon
    // below.
    const auto gun = is_gun ? GunUtil::getCsvByItemID(entry->item_id()) : GunRow();
    if (gun) {
        const auto image = make<Image>(fmt::format("icon/gun/{}.png", gun->icon()));
        // Turned across its cell, as large as the cell holds.
        const double fit = picture->size().width * kGunFit / std::max(1.0, image->size().width);
        image->name("img_gun").scale(std::min(kGunScale, fit)).rotation(kGunTurn);
        bubble(image, helper::tip::description(item));
        helper::layout::addChildCenter(picture, image);
    } else {
        helper::layout::addChildCenter(picture, helper::component::createItemIcon(entry->item_id(), {.tip = true}));
    }
    cell.child<Text>("txt_name")->setRich(name);
    cell.child<Text>("price_before")->setRich(LANG("ACTIVITY_TIME_BEFORE", {{"price", entry->price_pre()}}));
    cell.child<Text>("price_now")->setRich(LANG("ACTIVITY_TIME_NOW", {{"price", entry->price()}}));
    cell.child<Text>("txt_num")->setRich(
        LANG("ACTIVITY_TIME_NUM", {{"num", timesLeft(entry->num_max(), entry->num_cur())}}));
    const auto button = cell.child<Button>("btn_buy");
    stroke(button);
    // The item id is copied into the handler, which outlives this call and the reference to the
    // record.
    button->onTouch(ClickServices::commClickHandler(this, [this, item_id = shown.item_id](Ref<Widget> pressed) {
        hub->btnTimeLimitBuy(key(), param_limit, item_id, pressed);
    }));
}

MonthCardPage::MonthCardPage(Ref<ActivityLayer> hub, std::string key) : ActivityPage(std::move(hub), std::move(key)) {
    load("MonthCardLayer.csb");
    root->child<Text>("txt_name")->setRich(event().desc());
    root->child<Text>("txt_d_m")->setRich(LANG("ACTIVITY_MONTH_POINT"));
    root->child<Text>("txt_d_f")->setRich(LANG("ACTIVITY_MONTH_POINT"));
    // Each card glows with a pulsing copy of itself.
    helper::action::blinkScale(root->child("month_card"), {.name = "month_card"});
    helper::action::blinkScale(root->child("Image_26"), {.name = "forever_card"});
    showCards();
}

void MonthCardPage::onRecord() {
    showCards();
}

// Sets both cards' texts and buttons from the event's rows; param 1 is the month card and any
// other value the lifetime one. A score of 0 means not bought, 1 ready to claim, and more than 1
// already claimed. The lifetime card thus goes from tag 3, which leads to payment, to tag 2, which
// claims, and at score 2 its button is disabled.
void MonthCardPage::showCards() {
    // Worked out against the server's time and only on a redraw, so the number stays put while the
    // page is merely open.
    const int days = daysLeft(state::player().month_ticket_time(), state::comm().serverTime());
    for (const auto& row : event().config_list().list()) {
        const bool month = row.param() == 1;
        const auto button = root->child<Button>(month ? "btn_go_m" : "btn_go_f");
        const auto text = root->child<Text>(month ? "txt_descrip_m" : "txt_descrip_f");
        stroke(button);
        int tag = month ? kMonthCard : kLifetimeCard;
        if (row.score() == 0) {
            tag = month ? kBuyMonthCard : kBuyLifetimeCard;
            button->title(LANG("ACTIVITY_GO_COST"));
            text->setRich(LANG(month ? "ACTIVITY_MONTH_TICKET" : "ACTIVITY_FOREVER_TICKET"));
        } else {
            button->title(LANG(row.score() == 1 ? "ACTIVITY_RECEIVE" : "ACTIVITY_ALREADY_RECEIVE"));
            text->setRich(month ? LANG("ACTIVITY_MONTH_LAST", {{"days", days}}) : LANG("ACTIVITY_FOREVER_LAST"));
        }
        // Scores 0 and 1 both leave something to press: buying and claiming.
        button->enabled(row.score() <= 1);
        // The tag is captured by value, so each redraw must set the handler again; otherwise a
        // card just bought would still lead to payment.
        button->onTouch(ClickServices::commClickHandler(
            this, [this, tag](Ref<Widget> pressed) { onBtnMonthTicket(tag, pressed); }));
    }
}

// Buying leaves for the payment page without a request from the hub; only a claim passes the
// button on.
void MonthCardPage::onBtnMonthTicket(int tag, Ref<Widget> button) {
    if (tag == kBuyMonthCard || tag == kBuyLifetimeCard) return helper::links::toPayMent();
    hub->claimCard(tag, button);
}

}  // namespace korvane
