/*
 * Runs the event screen from a handful of server answers kept in maps by day. The constructor
 * builds the widgets and binds the requests, and onEnter sends the queries. The handlers of the
 * rewards, the sale and the time each end in firstSelection, which opens the event's day once all
 * three are in. From then on select_top (the day) and select_left (the tab) decide what
 * setContents shows, so they must be set before it runs. Claims and purchases come back to this
 * scene, which refreshes the badges and shows what was won.
 */
#include "app/module/seven/SevenScene.h"

#include "app/comm/Bits.h"
#include "app/comm/GunUtil.h"
#include "app/component/TopBar.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/MissionManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/module/seven/SevenDayPreview.h"
#include "app/module/seven/SevenDayRow.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kSevenGuide = 112;
constexpr int kTabs = 4;
// Tab numbers count from 1, as in the widget names "tab/tab_1" to "tab/tab_4"; taps is indexed by
// the number less one.
constexpr int kLoginTab = 1;
constexpr int kSaleTab = 2;
constexpr int kTargetTab = 3;
constexpr int kChallengeTab = 4;
// The mission types that initMission sorts by: this one fills mission, the next one mission2.
constexpr int kTargetType = 7;
constexpr int kChallengeType = 8;
constexpr int kBarZ = 1000;
constexpr double kSlide = 0.2;
constexpr double kDayRise = 5;
constexpr double kTabShift = 10;
constexpr double kHeroDelay = 0.5;
constexpr double kGuideDelay = 0.6;
constexpr double kGiftPeriod = 2;
constexpr double kBurstDelay = 0.2;
constexpr int kShake = 16;
constexpr double kPreviewLightDelay = 1;
constexpr Vec2 kTabBadge{-140, -10};
constexpr Vec2 kBurstOffset{-25, 25};
constexpr double kListWidth = 600;
constexpr double kListHeight = 350;
constexpr double kListRaise = 10;
constexpr double kSaleDrop = 20;
// Height of the line drawn across the old price, whose width follows the text.
constexpr double kStrikeHeight = 2;
/// The gun of a gun item without a row of its own.
constexpr int kFallbackGun = 5000;

Vec2 dayBadge() {
    return ISLEFT() ? Vec2{-10, -10} : Vec2{-10, 5};
}

}  // namespace

// The requests are only bound here; nothing is sent before onEnter. The reward and sale handlers
// take a pointer so that a failure can run the same method with null.
SevenScene::SevenScene(SevenArgs)
    : reward_query(this, PLAYER_7_DAY_REWARD,
                   [this](const ConfigMsg_pb::Config7DayRewardList& list) { on7DayRewardSendResp(&list); }),
      sale_query(this, PLAYER_7_DAY_SALE,
                 [this](const ConfigMsg_pb::Config7DaySaleList& list) { on7DaySaleSendResp(&list); }),
      mission_query(this, PLAYER_7_DAY_MISSION, &SevenScene::initMission, {.block = true}),
      time_query(this, GET_SERVER_TIME, [this](const Base_pb::Int32IDValue& time) { onServerTimeResp(time.value()); },
                 {.silent = "the session's clock stands in for the server's answer"}),
      reward_get(this, PLAYER_7_DAY_REWARD_GET, &SevenScene::onRewardGetResp),
      mission_complete(this, MISSION_COMPLETE, &SevenScene::onMissionComplete),
      sale_buy(this, PLAYER_7_DAY_SALE_BUY, &SevenScene::onBuyResp) {
    name("SevenScene");
    // Whatever the end, an answer that did not come counts as arrived, so that the first selection is made.
    reward_query.onFailure([this](RequestEnd) { on7DayRewardSendResp(nullptr); });
    sale_query.onFailure([this](RequestEnd) { on7DaySaleSendResp(nullptr); });
    time_query.onFailure([this](RequestEnd) { onServerTimeResp(state::comm().serverTime()); });
    // An empty list adds no missions. The missions are not part of allArrived, so this answer
    // never holds back the first selection.
    mission_query.onFailure([this](RequestEnd) { initMission({}); });

    add<TopBar>(handler(this, &SevenScene::onBack))->zOrder(kBarZ);
    // The layout has to be loaded before initButtons, which looks up its children in it.
    tab = Layouts::loadJson(*this, "SevenDayTab.csb");
    initButtons();
}

void SevenScene::onEnter() {
    Layer::onEnter();
    // The set-up below belongs to the first entry alone. Entering again after the reward answer,
    // or while it is still awaited, would otherwise add a second background and send the queries
    // twice.
    if (selected_once || rewardresp || reward_query.pending()) return;
    helper::logic::addMapSprite(this, "wonderful_activity_bg.jpg", {.full_screen = true});
    for (const double share : {0.25, 0.75}) {
        if (const auto fire = helper::particle::create("particle/ui/back_fire_point")) {
            fire->pos(screenSize().width * share, screenSize().height / 2);
            addChild(fire->zOrder(-1));
        }
    }
    // panel_kf was already found by initButtons in the constructor.
    panel_kf->child<Text>("label_gift")->setRich(LANG("SEVEN_GIVE_GUN"));

    reward_query.send();
    sale_query.send();
    mission_query.send();
    follow(state::player().changed, this, &SevenScene::vipChangeNotify);
    time_query.send(PROTO<Base_pb::Int32ID>(static_cast<std::int32_t>(runtime().clock.wallSeconds())));

    const auto hero = tab->child("img_hero");
    // The hero starts invisible and fades in after half a second.
    hero->opacity(0);
    hero->run(act::sequence({act::delay(kHeroDelay), act::fadeIn(kSlide)}));
}

void SevenScene::onBack() {
    Router::enterScene("MainScene", {Transition::Kind::CrossFade, 0.3});
}

void SevenScene::initButtons() {
    select_left = 0;
    const auto content = tab->child("img_content");
    const Vec2 middle(content->size().width / 2, content->size().height / 2);

    // The rows claim through the scene's own requests, so the replies arrive in onRewardGetResp
    // and onMissionComplete here and not in a row.
    list = make<Rows>(
        Size(kListWidth, SevenDayRow::kHeight),
        [this] { return make<SevenDayRow>(reward_get.through(), mission_complete.through()); },
        [](Widget& cell, const SevenRowData& data, int) { static_cast<SevenDayRow&>(cell).show(data); });
    list->lengths(
        [](const SevenRowData& data) { return data.special ? SevenDayRow::kSpecialHeight : SevenDayRow::kHeight; });
    list->name("list").size(kListWidth, kListHeight).anchor(kCenter).pos(middle + Vec2(0, kListRaise));
    content->addChild(list);
    // What each row says of its claim follows the player's figures and flags and the accepted missions.
    auto& player = state::player();
    list->records({player.changed, player.flags_changed, state::mission().changed}, [this] { return rows(); });

    saleNode = Layouts::loadJson(*content, "SevenDaySale.csb");
    saleNode->anchor(kCenter).pos(middle - Vec2(0, kSaleDrop)).hide();
    if (const auto light = helper::animation::createByName("welfare_banner_light")) {
        helper::layout::addChildCenter(saleNode->child("bg"), light);
    }
    saleNode->child<Widget>("btn_buy")->onTouch(ClickServices::commClickHandler(this, &SevenScene::onSale));

    for (int day = 1; day <= kSevenDays; ++day) {
        const auto button = tab->child<Button>(fmt::format("btns/btn_{}", day));
        // Day 1 gets order 6 and day 7 gets 0, so where neighbours overlap the earlier day lies on
        // top.
        button->zOrder(kSevenDays - day);
        button->titleColor(COLOR_GRAY_BROWN);
        button->onTouch(ClickServices::tintClickHandler(this, [this, day] { onTopButton(day); }, {.protect = 0}));
        buttons.push_back(button);
        // The resting place is noted before any slide. selectDay always moves to or from this
        // value, so repeated taps cannot make a button drift.
        unselect_y.push_back(button->pos().y);
    }
    for (int number = 1; number <= kTabs; ++number) {
        const auto button = tab->child<Button>(fmt::format("tab/tab_{}", number));
        button->titleColor(COLOR_GRAY_BROWN);
        button->onTouch(
            ClickServices::tintClickHandler(this, [this, number] { onLeftButton(number); }, {.protect = 0}));
        taps.push_back(button);
        // The tabs slide sideways, so here it is x that is kept.
        unselect_x.push_back(button->pos().x);
    }

    panel_kf = tab->child("panel_kf");
    tab->child<Widget>("panel_kf")->onTouch(ClickServices::commClickHandler(this, &SevenScene::onPreview));
    perform(
        [this] {
            if (const auto light = helper::animation::createByName("help_light")) {
                helper::layout::addChildCenter(panel_kf->child("btn_preview"), light);
            }
        },
        kPreviewLightDelay);
    // These need buttons and taps filled, so they come last. No tab is chosen yet, so the day
    // buttons take the default branch of cheakRedTop.
    cheakRed();
    cheakRedTop();
}

// The sale tab is left out: it has no badge.
void SevenScene::cheakRed() {
    auto& red = state::red();
    red.checkRed(taps[kLoginTab - 1], RedTypes::SevenLogin, kTabBadge);
    red.checkRed(taps[kTargetTab - 1], RedTypes::SevenTarget, kTabBadge);
    red.checkRed(taps[kChallengeTab - 1], RedTypes::SevenChallenge, kTabBadge);
}

// A day's badge depends on the open tab, so this has to run again after each change of
// select_left. The sale tab, and the time before any tab is chosen, fall to the default, which
// asks for no badge.
void SevenScene::cheakRedTop() {
    for (int day = 1; day <= kSevenDays; ++day) {
        const auto button = buttons[day - 1];
        switch (select_left) {
            case kLoginTab: state::red().checkRed(button, RedTypes::SevenLoginDay(day), dayBadge()); break;
            case kTargetTab: state::red().checkRed(button, RedTypes::SevenTargetDay(day), dayBadge()); break;
            case kChallengeTab: state::red().checkRed(button, RedTypes::SevenChallengeDay(day), dayBadge()); break;
            default: RedManager::addRed(button, false);
        }
    }
}

// Runs after each of the three awaited answers, and only the one that completes the set gets
// through. The flag then stays up, so that no later call can throw the player back to the first
// day and tab.
void SevenScene::firstSelection() {
    if (selected_once || !allArrived()) return;
    selected_once = true;
    initTab(event_day);
}

// selectDay and selectTab come first because setContents and cheakRedTop read the day and tab they
// store. The guide's mask is only made on the login tab, and only while the guide stands at this
// step.
void SevenScene::initTab(int day, int tab_number) {
    selectDay(day);
    selectTab(tab_number);
    setContents();
    cheakRedTop();
    if (tab_number != kLoginTab || state::guide().checkGuide(kSevenGuide) != kSevenGuide) return;
    perform(
        [this] {
            // Row 1, counted from 0, is the login reward, because rows() puts the top-up reward
            // first. A change of that order would put the mask on the wrong button. The cell may
            // be absent, for instance when the day has no rewards.
            const auto login_row = list->cellAt(1).as<SevenDayRow>();
            if (login_row) state::guide().makeMask(*this, login_row->button(), {.is_last = true});
        },
        kGuideDelay);
}

// The badges are left alone, as they depend on the tab and not on the chosen day.
void SevenScene::onTopButton(int day) {
    if (day == select_top) return;
    selectDay(day);
    setContents();
}

void SevenScene::onLeftButton(int number) {
    if (number == select_left) return;
    selectTab(number);
    setContents();
    // The same seven buttons now stand for another tab's claims, so their badges are asked for
    // anew.
    cheakRedTop();
}

void SevenScene::selectDay(int day) {
    // 0 means that no day has been chosen yet, so there is no button to put back.
    if (select_top > 0) {
        const auto left = buttons[select_top - 1];
        // Ends a slide that is still running, so that a quick second tap does not leave two moves
        // pulling at the same button.
        left->stop();
        left->run(act::moveTo(kSlide, {left->pos().x, unselect_y[select_top - 1]}));
        left->titleColor(COLOR_GRAY_BROWN);
        left->bright(true);
        left->touchable(true);
    }
    const auto chosen = buttons[day - 1];
    chosen->stop();
    // The target is the noted resting place plus 5, not the present height, which may be halfway
    // through a slide.
    chosen->run(act::moveTo(kSlide, {chosen->pos().x, unselect_y[day - 1] + kDayRise}));
    chosen->color(COLOR_PURE_WHITE);
    chosen->titleColor(COLOR_GOLDEN);
    chosen->bright(false);
    select_top = day;
}

// Works as selectDay does, but along x: the chosen tab rests 10 to the left of its noted place and
// the one before it returns there.
void SevenScene::selectTab(int number) {
    if (select_left > 0) {
        const auto left = taps[select_left - 1];
        left->stop();
        left->run(act::moveTo(kSlide, {unselect_x[select_left - 1], left->pos().y}));
        left->highlighted(false);
        left->titleColor(COLOR_GRAY_BROWN);
    }
    const auto chosen = taps[number - 1];
    chosen->stop();
    chosen->run(act::moveTo(kSlide, {unselect_x[number - 1] - kTabShift, chosen->pos().y}));
    chosen->highlighted(true);
    chosen->titleColor(COLOR_GOLDEN);
    select_left = number;
}

// Shows what select_top and select_left call for. The list and the sale panel share the same
// place, so each branch hides the other one. A day without an offer shows neither.
void SevenScene::setContents() {
    if (select_left == kSaleTab) {
        list->hide();
        const bool has_sale = sale.contains(select_top);
        saleNode->visible(has_sale);
        if (has_sale) showSale();
        return;
    }
    saleNode->hide();
    auto shown = rows();
    // Asked before the records are moved into the list, after which shown no longer holds them.
    list->visible(!shown.empty());
    list->bounce(select_left != kLoginTab);
    list->records(std::move(shown));
    // Another day or tab starts from its first row, whatever the scroll position was.
    list->scrollToPlace(0);
}

std::vector<SevenRowData> SevenScene::rows() const {
    std::vector<SevenRowData> rows;
    if (select_left == kSaleTab) return rows;
    if (select_left == kLoginTab) {
        // A day that the server did not send, or a reward list that failed, leaves the result
        // empty, and setContents then hides the list.
        if (const auto found = reward.find(select_top); found != reward.end()) {
            const auto& day = found->second;
            // The top-up row goes first and the login row second, an order that the guide in
            // initTab relies on. Both are marked special for the taller cell.
            rows.push_back({SevenRowKind::Pay, select_top, day.pay_reward, day.pay_point, event_day, {}, true});
            rows.push_back({SevenRowKind::Login, select_top, day.login_reward, 0, event_day, {}, true});
        }
    } else {
        const auto& missions = select_left == kTargetTab ? mission : mission2;
        if (const auto found = missions.find(select_top); found != missions.end()) {
            for (const auto& each : found->second) {
                rows.push_back(
                    {SevenRowKind::Mission, select_top, sevenRewards(each.reward_list()), 0, event_day, each, false});
            }
        }
    }
    return rows;
}

// The chosen day must have an offer, since at() throws on a missing key; both callers check this
// first.
void SevenScene::showSale() {
    const auto& offer = sale.at(select_top);
    const auto icon_place = saleNode->child("img_icon");
    // The panel is reused for each day and drawn again after a purchase, so the former icon is
    // found by its name and removed. Without this the icons would pile up.
    if (const auto old = icon_place->child("sale_icon")) old->removeFromParent();
    const auto icon =
        helper::component::createItemIcon(offer.item_id(), {.tip = true, .light = ItemIconOptions::Light::Normal});
    icon->name("sale_icon");
    helper::layout::addChildCenter(icon_place, icon);
    const auto item = csv<ItemRow>(offer.item_id());
    icon_place->child<Text>("txt_name")->text(item ? item->name() : std::string());

    saleNode->child<Text>("txt_info")
        ->setRich(LANG("SEVEN_SALE_MAX", {{"people_num", offer.max_buy()}, {"left_num", offer.cur_max_buy()}}));
    const auto old_price = saleNode->child<Text>("txt_old");
    old_price->setRich(LANG("SEVEN_SALE_OLD", {{"price", offer.price_old()}}));
    // Measured only after the old price is set, so that the line is as long as the text it strikes
    // out.
    saleNode->child("Panel_1")->size(old_price->textSize().width, kStrikeHeight);
    saleNode->child<Text>("txt_new")->setRich(LANG("SEVEN_SALE_NEW", {{"price", offer.price()}}));

    const auto buy = saleNode->child<Button>("btn_buy");
    // A later day's offer can be looked at but not bought. On event day 3 the button shows for
    // days 1 to 3 and is hidden for day 5.
    buy->visible(event_day >= select_top);
    // The player's flag holds one bit for each day's offer, numbered by the day.
    const bool bought = hasBit(state::player().flag_seven_day_sale(), select_top);
    buy->title(LANG(bought ? "SEVEN_SALE_ISBUY" : "SEVEN_SALE_BUY"));
    gray(buy, bought, {.touch = true});
}

// Checks the offer, the day and the bought flag again at the moment of the tap, so it does not
// depend on how the button was last drawn.
void SevenScene::onSale(Ref<Widget> button) {
    if (!sale.contains(select_top) || event_day < select_top) return;
    if (hasBit(state::player().flag_seven_day_sale(), select_top)) {
        return helper::pop::message(LANG("SEVEN_SALE_LIMIT"));
    }
    // The offer is named by its day; onBuyResp uses the id of the reply as a key into the same
    // map.
    sale_buy.send(PROTO<Base_pb::Int32ID>(select_top), {}, button);
}

void SevenScene::onBuyResp(const Base_pb::Int32ID& bought) {
    cheakRed();
    cheakRedTop();
    helper::pop::message(LANG("SEVEN_SALE_SUCCESS"));
    // The sale list is only queried on entry, so the number left is counted down here. It stops at
    // 0.
    if (auto found = sale.find(bought.id()); found != sale.end() && found->second.cur_max_buy() > 0) {
        found->second.set_cur_max_buy(found->second.cur_max_buy() - 1);
    }
    // The player may have moved to another day or tab while the request ran. The panel is drawn
    // again only if it still shows the offer that was bought.
    if (bought.id() == select_top && select_left == kSaleTab && sale.contains(select_top)) showSale();
}

void SevenScene::onPreview() {
    if (!reward_good) return;
    // The gift is the entry of day 8; a list without one falls back to day 7.
    const auto gift = reward.contains(kSevenGiftDay) ? reward.find(kSevenGiftDay) : reward.find(kSevenDays);
    if (gift == reward.end()) return;
    // The callback sets the flag that ends the shaking of the gift panel, and claims made in the
    // popup go through this scene's request.
    Router::openPopup<SevenDayPreview>(gift->second.login_reward, event_day,
                                       owned(this, [this] { has_get_eight = true; }), reward_get.through());
}

void SevenScene::onServerTimeResp(std::int64_t server_time) {
    // Only the first answer counts: the game's own clock asks the time as well.
    if (timeresp) return;
    timeresp = true;
    const int days = state::player().getLoginDays(server_time);
    // The event's day stops at 7, while the uncapped count tells whether the gift is due. With a
    // count of 9, event_day is 7, and the gift panel starts to shake if bit 8 of the login flags
    // is still clear.
    event_day = std::min(kSevenDays, days);
    if (days > kSevenDays && !hasBit(state::player().flag_seven_day_reward_login(), kSevenGiftDay)) {
        eightDayGifEffect();
    }
    firstSelection();
}

void SevenScene::on7DayRewardSendResp(const ConfigMsg_pb::Config7DayRewardList* list_resp) {
    // Set for a null list too, or a failed query would keep the first selection waiting for good.
    // Only reward_good tells the two cases apart.
    rewardresp = true;
    if (list_resp) {
        reward_good = true;
        for (const auto& entry : list_resp->list()) {
            DayReward day;
            for (const auto& each : entry.login_rewards().list()) {
                if (each.type_id() != 0) day.login_reward.push_back({each.type_id(), static_cast<int>(each.num())});
            }
            // The login rewards come as a list, but the top-up rewards come as text and have to be
            // parsed.
            day.pay_reward = sevenRewardPairs(entry.pay_reward_text());
            day.pay_point = entry.pay_point();
            // A day that is sent twice keeps its last entry.
            reward[entry.day()] = std::move(day);
        }
    }
    firstSelection();
}

void SevenScene::on7DaySaleSendResp(const ConfigMsg_pb::Config7DaySaleList* list_resp) {
    // As with the rewards, a failure counts as arrived; the map then stays empty and the sale tab
    // shows no offer.
    saleresp = true;
    if (list_resp) {
        for (const auto& entry : list_resp->list()) sale[entry.day()] = entry;
    }
    firstSelection();
}

// Files the missions by day into the target and challenge maps; other types are dropped. The sort
// comes after the whole list is filed, so each day's rows run by rising id whatever the server's
// order.
void SevenScene::initMission(const ConfigMsg_pb::ConfigMissionList& list_resp) {
    for (const auto& each : list_resp.list()) {
        const int day = sevenMissionDay(each.mission_id());
        if (each.mission_type() == kTargetType) mission[day].push_back(each);
        if (each.mission_type() == kChallengeType) mission2[day].push_back(each);
    }
    for (auto* missions : {&mission, &mission2}) {
        for (auto& [day, list_of_day] : *missions) {
            std::ranges::sort(list_of_day, {}, &ConfigMsg_pb::ConfigMission::mission_id);
        }
    }
    // The missions may come after the player has opened one of their tabs, which was then drawn
    // without them.
    if (selected_once && (select_left == kTargetTab || select_left == kChallengeTab)) setContents();
}

void SevenScene::onRewardGetResp(const ConfigMsg_pb::MissionRewardList& rewards, const SevenClaim& claim) {
    cheakRed();
    cheakRedTop();
    helper::pop::item(rewards);
    // Ends the gift's shaking at its next beat.
    if (claim.day == kSevenGiftDay) {
        has_get_eight = true;
    }
    shareGuns(rewards);
}

// Offers to share a won gun, at most once for each reply: the loop returns at the first gun that
// qualifies, even if more follow.
void SevenScene::shareGuns(const ConfigMsg_pb::MissionRewardList& rewards) {
    for (const auto& entry : rewards.list()) {
        const auto item = csv<ItemRow>(entry.type_id());
        if (!item || item->item_type() != ConfigMsg_pb::ITEM_TYPE_GUN) continue;
        auto gun = GunUtil::getCsvByItemID(entry.type_id());
        // A gun item without its own row is judged by the fallback gun's group; if that row is
        // missing too, the entry is passed over.
        if (!gun) gun = csv<GunRow>(kFallbackGun, 1);
        if (gun && GunUtil::offersShare(gun->gun_group_type())) {
            helper::pop::share(ShareType::GET_GUN);
            return;
        }
    }
}

void SevenScene::onMissionComplete(const ConfigMsg_pb::MissionRewardList& rewards, const int&) {
    cheakRed();
    cheakRedTop();
    helper::pop::item(rewards);
}

void SevenScene::vipChangeNotify() {
    if (select_left != kLoginTab) return;
    cheakRed();
    cheakRedTop();
}

// Shakes the gift panel every 2 seconds, with a burst 0.2 seconds after each shake begins. It is
// started at most once, since onServerTimeResp lets only its first call through.
void SevenScene::eightDayGifEffect() {
    gift_effect = runtime().scheduler.every(this, kGiftPeriod, [this] {
        // The timer cancels itself from within its own callback, so after a claim the effect ends
        // with the next beat.
        if (has_get_eight) return gift_effect.cancel();
        helper::action::shakeNode(panel_kf, kShake);
        perform(
            [this] {
                if (const auto burst = helper::particle::create("particle/ui/seven_day_gift")) {
                    burst->pos(Vec2(panel_kf->size().width / 2, panel_kf->size().height / 2) + kBurstOffset);
                    panel_kf->addChild(burst);
                }
            },
            kBurstDelay);
    });
}

}  // namespace korvane
