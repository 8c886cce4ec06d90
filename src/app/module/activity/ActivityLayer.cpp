#include "app/module/activity/ActivityLayer.h"

#include <algorithm>

#include "app/component/GunDisplay.h"
#include "app/component/TopBar.h"
#include "app/config/Lang.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/ActivityManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/red/RedManager.h"
#include "app/module/activity/ActivityPage.h"
#include "app/module/activity/ActivityPages.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/system/Hear.h"
#include "app/system/Screens.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr Vec2 kRedOffset{-20, -10};
constexpr Color kChosenLabel{255, 255, 255};
constexpr Color kOtherLabel{184, 165, 141};
/// The tabs grow in one after the other when the list comes.
constexpr double kTabGrowDelay = 0.2;
constexpr double kTabGrowStep = 0.05;
constexpr double kTabGrowSeconds = 0.15;
/// Each tab ends a little larger than its template, so that the leaning column fills its strip.
constexpr double kTabGrownScale = 1.2;
constexpr int kTabGrowTag = 601;
/// A tab chosen or left turns its light on or off over this long.
constexpr double kTabFadeSeconds = 0.3;
constexpr int kTabFadeTag = 602;
/// A chosen tab that shows less of itself than this in the column is scrolled into it.
constexpr double kWholeTab = 0.9;
constexpr double kRevealSeconds = 0.2;
/// The column of tabs leans a little, its top to the left.
constexpr double kTabsTilt = -6;
/// A one-spin turns the wheel for this long before its prize shows.
constexpr double kSpinSeconds = 7.3;
/// The god of wealth shows the win when the last reel has stopped.
constexpr double kWealthRewardAfter = 6;
/// The month card's rows have this param; the lifetime card's any other. A card is asked for by the same number.
constexpr int kMonthCard = 1;
/// The `score` of a card's row while it can be taken, and once it has been.
constexpr int kCardToTake = 1;
constexpr int kCardTaken = 2;
const std::string kMonthTicket = "MONTH_TICKET";

bool isMonthCard(int param) {
    return param == kMonthCard;
}

ConfigMsg_pb::MissionRewardList oneReward(int item, std::int64_t count) {
    ConfigMsg_pb::MissionRewardList list;
    auto& reward = *list.add_list();
    reward.set_type_id(item);
    reward.set_num(count);
    return list;
}

}  // namespace

ActivityLayer::ActivityLayer(Ref<TopBar> top_bar)
    : top_bar(std::move(top_bar)),
      list_query(this, GAME_PARAM_LIST, &ActivityLayer::getActivityListResp, {.block = true}),
      claim(this, GAME_PARAM_REWARD_GET, &ActivityLayer::getParamRewardResp),
      fund(this, GAME_PARAM_FUND_BUY, &ActivityLayer::buyFundResp),
      wheel(this, ITEM_PROMOTION_TREASURE, &ActivityLayer::turnTableResp),
      wealth(this, GOD_OF_WEALTH, &ActivityLayer::godOfWealthResp),
      sale(this, GAME_PARAM_BUY, &ActivityLayer::onTimeLimitResp),
      card(this, MONTH_TICKET_REWARD_GET, &ActivityLayer::onMonthTicketResp),
      energy(this, ENERGY_FREE_GET, &ActivityLayer::getFreeEnergyResp) {
    main_node = Layouts::loadJson(*this, "ActivityScene.csb");
    main_node->hide();
    const auto placeholder = main_node->child<ListView>("list_activity");
    list_activity = RecordView<Promotion>::inPlaceOf(
        placeholder, [this](Widget& tab, const Promotion& event, int) { fillTab(tab, event); });
    // A tab's badge reads the player's figures and flags as well as the event.
    auto& player = state::player();
    list_activity->records({state::activity().changed, player.changed, player.flags_changed},
                           [] { return state::activity().events(); });
    list_activity->onTap([this](const Promotion& event, int) { onBtnClick(event.k()); });
    list_activity->rotation(kTabsTilt);
    is_month_ticket = state::player().month_ticket() == 1;
    is_forever_ticket = state::player().forever_ticket() == 1;
}

void ActivityLayer::onEnter() {
    Layer::onEnter();
    follow(state::player().changed, this, &ActivityLayer::playerInfoNotify);
    // A purchase made, which the event's record counts only with its next change.
    hear<Base_pb::Int32Value>(BUY_ENERGY, this, [this](const Base_pb::Int32Value&) { pointToEnergyResp(); });
    hear<Base_pb::Int32IDValue>(POINT_TO_MONEY, this, [this](const Base_pb::Int32IDValue&) { pointToMoneyResp(); });
    list_query.send();
}

void ActivityLayer::onExit() {
    leavePage();
    Layer::onExit();
}

// The tabs show the session's events, which the list takes in.
void ActivityLayer::getActivityListResp(const LogicMsg_pb::PromotionList& list) {
    state::activity().setData(list);
    main_node->show();
    list_activity->jumpToPercent(0);
    growTabs();
    helper::component::arrowBelowListView(list_activity);
    if (list.list_size() > 0) onBtnClick(list.list(0).k(), true);
}

void ActivityLayer::growTabs() {
    tabs_grown = true;
    for (int place = 0; const auto tab = list_activity->cellAt(place); ++place) {
        tab->stop().scale(0).run(
            act::sequence({act::delay(kTabGrowDelay + kTabGrowStep * place),
                           act::ease(act::scaleTo(kTabGrowSeconds, kTabGrownScale), easing::backOut)}),
            kTabGrowTag);
    }
}

bool ActivityLayer::wholeInColumn(int place) {
    const auto tab = list_activity->cellAt(place);
    if (!tab || tab->acting(kTabGrowTag)) return false;
    const auto box = tab->worldBox();
    return box.intersection(list_activity->worldBox()).height >= box.height * kWholeTab;
}

void ActivityLayer::revealChosenTab() {
    const auto place = list_activity->find([this](const Promotion& event) { return event.k() == cur_key; });
    if (!place || wholeInColumn(*place)) return;
    // A tab above the column comes to its top; one below it to the last place that shows whole, so that the column
    // rests as it does at its start.
    int whole = 0;
    for (int shown = list_activity->firstPlace(); shown < list_activity->count(); ++shown) {
        if (wholeInColumn(shown)) ++whole;
    }
    const int first = *place < list_activity->firstPlace() ? *place : std::max(0, *place - std::max(whole, 1) + 1);
    list_activity->scrollToPlace(first, kRevealSeconds);
}

void ActivityLayer::showActivityList() {
    list_activity->refill();
}

void ActivityLayer::fillTab(Widget& tab, const Promotion& event) {
    // A tab made while the column scrolls comes at its full size, as those that grew when the list came.
    if (tabs_grown && !tab.acting(kTabGrowTag)) tab.scale(kTabGrownScale);
    const bool chosen = event.k() == cur_key;
    // A tab fades only as it is chosen or left; a fade under way is left to end where it heads.
    const bool fades = std::erase(switching_tabs, event.k()) > 0;
    const auto light = [fades](Ref<Node> image, int opacity) {
        if (fades && image->opacity() != opacity) {
            image->stop(kTabFadeTag).run(act::fadeTo(kTabFadeSeconds, opacity), kTabFadeTag);
        } else if (!image->acting(kTabFadeTag)) {
            image->opacity(opacity);
        }
    };
    light(tab.child("img_light"), chosen ? 255 : 0);
    light(tab.child("img_normal"), chosen ? 0 : 255);
    const auto label = tab.child<Text>("txt_name");
    label->color(chosen ? kChosenLabel : kOtherLabel);
    label->setRich(event.name());
    const auto icon = tab.child<Image>("img_icon");
    icon->texture(fmt::format("icon/activity/{}.png", event.btn_name().empty() ? "default" : event.btn_name()));
    state::red().checkRed(Ref<Node>(&tab), RedTypes::ActivityType(event.k()), kRedOffset);
}

void ActivityLayer::onBtnClick(std::string key, bool is_first) {
    if (key == cur_key && !is_first) return;
    leavePage();
    switching_tabs = {cur_key, key};
    cur_key = std::move(key);
    showActivityList();
    revealChosenTab();
    showFigure(true);
    if (const auto page = templateOf(cur_key)) {
        activity_layer = makeActivityPage(*page, this, cur_key);
        addChild(activity_layer);
    }
    wealthPointChange();
}

void ActivityLayer::leavePage() {
    if (!activity_layer) return;
    const bool was_wheel = templateOf(activity_layer->key()) == ActivityTemplate::LuckyWheel;
    activity_layer->removeFromParent();
    activity_layer = {};
    if (was_wheel) tell(ITEM_PROMOTION_TREASURE_UI, PROTO<Base_pb::Int32Value>(0));
}

void ActivityLayer::showWheel() {
    if (state::activity().event("PRO_TREASURE")) onBtnClick("PRO_TREASURE");
}

void ActivityLayer::showFigure(bool shown) {
    main_node->child("img_hero")->visible(shown);
}

void ActivityLayer::later(double seconds, std::function<void()> action) {
    runtime().scheduler.after(this, seconds, std::move(action));
}

void ActivityLayer::getReward(const std::string& key, int number, int name_id, Ref<Widget> button) {
    const auto* event = state::activity().event(key);
    if (!event || number < 1 || number > event->config_list().list_size()) return;
    const auto& row = event->config_list().list(number - 1);
    LogicMsg_pb::PromotionParam request;
    request.set_k(row.k());
    request.set_v(row.v());
    request.set_param(row.param());
    request.set_value1(row.value1());
    request.set_value2(row.value2());
    request.set_ppid(row.ppid());
    claim.send(request, {key, number, name_id}, std::move(button));
}

// The claimed row is marked in the session's event, which the tabs and the page follow.
void ActivityLayer::getParamRewardResp(const Claim& asked) {
    const auto* event = state::activity().event(asked.key);
    if (!event || asked.number > event->config_list().list_size()) return;
    const auto& row = event->config_list().list(asked.number - 1);
    if (asked.name_id == kExchangeTexts) {
        helper::pop::item(oneReward(row.param(), std::max(1, row.reward_percent())));
        return;
    }
    helper::pop::item(row.rewards());
    state::activity().editEvent(asked.key, [&](Promotion& held) {
        held.mutable_config_list()->mutable_list(asked.number - 1)->set_score(claimedScore(asked.key));
    });
}

void ActivityLayer::btnBuy(const std::string& key, Ref<Widget> button) {
    fund.send(PROTO<Base_pb::StringKey>(key), key, std::move(button));
}

void ActivityLayer::buyFundResp(const Base_pb::StringKey&, const std::string& asked) {
    if (!state::activity().editEvent(asked, [](Promotion& held) { held.set_total_score(1); })) return;
    if (cur_key == asked) onBtnClick(asked, true);
}

void ActivityLayer::spin(int times, Ref<Widget> button, SpinAnswers answers) {
    const auto& player = state::player();
    Spin asked{times, player.point(), player.money(), {}, std::move(answers)};
    if (times == kTenSpins) asked.owned_guns = GunUtil::ownedGunKinds();
    wheel.send(PROTO<Base_pb::Int32Value>(times), std::move(asked), std::move(button));
}

void ActivityLayer::turnTableResp(const Base_pb::Int32IDValueArray& drawn, const Spin& asked) {
    if (drawn.array_size() == 0) return;
    if (asked.times == 1) {
        // The top bar shows what the spin paid and won when the wheel stops, as the prize shows.
        const auto& player = state::player();
        top_bar->holdBack(TopBar::Field::Diamond, player.point() - asked.diamonds);
        top_bar->holdBack(TopBar::Field::Coin, player.money() - asked.coins);
        const auto& first = drawn.array(0);
        asked.answers.turned(first.id(), first.value());
        later(kSpinSeconds, [this, ended = asked.answers.ended, prize = oneReward(first.id(), first.value())] {
            top_bar->holdBack(TopBar::Field::Diamond, 0);
            top_bar->holdBack(TopBar::Field::Coin, 0);
            ended();
            helper::pop::item(prize);
        });
        return;
    }
    DrawResultArgs args{.type = DrawResultArgs::LuckyWheel, .title = LANG("ACTIVITY_TUNTABLE_TEN")};
    for (const auto& entry : drawn.array()) args.drawn.push_back({entry.id(), entry.value()});
    asked.answers.ended();
    args.owned_guns = asked.owned_guns;
    args.call_back = owned(this, [this, answers = asked.answers] { spin(kTenSpins, {}, answers); });
    Router::openPopup(std::move(args));
}

void ActivityLayer::playWealth(Ref<Widget> button, Answer<void(int win)> won) {
    wealth.send(Base_pb::Int32Value(), std::move(won), std::move(button));
}

void ActivityLayer::holdDiamonds(int win) {
    // Until the reels stop, the top bar shows the diamonds without the win, whatever pushes come meanwhile.
    need_add_points = win;
    top_bar->holdBack(TopBar::Field::Diamond, need_add_points);
}

void ActivityLayer::godOfWealthResp(const Base_pb::Int32Value& win, const Answer<void(int)>& won) {
    wealthPointChange();
    if (win.value() > 0) won(win.value());
    later(kWealthRewardAfter,
          [prize = oneReward(ConfigMsg_pb::REWARD_TYPE_POINT, win.value())] { helper::pop::item(prize); });
}

void ActivityLayer::wealthPointChange(bool announce) {
    if (need_add_points <= 0) return;
    const int settled = std::exchange(need_add_points, 0);
    top_bar->holdBack(TopBar::Field::Diamond, 0);
    if (announce) helper::pop::message(LANG("ACTIVITY_RECEIVE_POINT", {{"num", settled}}));
}

void ActivityLayer::btnTimeLimitBuy(const std::string& key, int param, int item_id, Ref<Widget> button) {
    LogicMsg_pb::PromotionSaleBuy request;
    request.set_num(1);
    request.set_k(key);
    request.set_param(param);
    request.set_item_id(item_id);
    sale.send(request, {key, item_id}, std::move(button));
}

void ActivityLayer::onTimeLimitResp(const LogicMsg_pb::PromotionShop& bought, const SaleBuy& asked) {
    state::activity().editEvent(asked.key, [&](Promotion& held) {
        for (auto& row : *held.mutable_config_list()->mutable_list()) {
            for (auto& entry : *row.mutable_shop()->mutable_list()) {
                if (entry.item_id() != asked.item_id) continue;
                entry.set_num_max(bought.num_max());
                entry.set_num_cur(bought.num_cur());
            }
        }
    });
}

void ActivityLayer::claimCard(int which, Ref<Widget> button) {
    card.send(PROTO<Base_pb::Int32ID>(which), which, std::move(button));
}

void ActivityLayer::onMonthTicketResp(const ConfigMsg_pb::MissionRewardList& given, const int& which) {
    helper::pop::item(given);
    state::activity().editEvent(kMonthTicket, [&](Promotion& held) {
        for (auto& row : *held.mutable_config_list()->mutable_list()) {
            if (isMonthCard(row.param()) == isMonthCard(which)) row.set_score(kCardTaken);
        }
    });
}

void ActivityLayer::playerInfoNotify() {
    if (!state::activity().event(kMonthTicket)) return;
    const auto& player = state::player();
    const bool month_bought = !is_month_ticket && player.month_ticket() == 1;
    const bool forever_bought = !is_forever_ticket && player.forever_ticket() == 1;
    if (!month_bought && !forever_bought) return;
    is_month_ticket = is_month_ticket || month_bought;
    is_forever_ticket = is_forever_ticket || forever_bought;
    state::activity().editEvent(kMonthTicket, [&](Promotion& held) {
        for (auto& row : *held.mutable_config_list()->mutable_list()) {
            if (isMonthCard(row.param()) ? month_bought : forever_bought) row.set_score(kCardToTake);
        }
    });
}

void ActivityLayer::btnFreeEnegry(Ref<Widget> button) {
    energy.send(std::move(button));
}

void ActivityLayer::getFreeEnergyResp(const Base_pb::Int32Value& given) {
    helper::pop::item(oneReward(ConfigMsg_pb::REWARD_TYPE_ENERGY, given.value()));
}

void ActivityLayer::pointToEnergyResp() {
    coinOrEnergyFresh(CityPurchase::Energy);
}

void ActivityLayer::pointToMoneyResp() {
    coinOrEnergyFresh(CityPurchase::Coins);
}

// Only the page of the purchase that was counted shows the new count.
void ActivityLayer::coinOrEnergyFresh(CityPurchase kind) {
    if (activity_layer && purchaseKind(activity_layer->key()) == kind) activity_layer->onPurchaseCounted(kind);
}

}  // namespace korvane
