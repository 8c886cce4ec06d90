#include "app/module/welfare/WelfareLayer.h"

#include <algorithm>

#include "app/comm/Bits.h"
#include "app/comm/FreeEnergy.h"
#include "app/component/EditBox.h"
#include "app/component/TurnTableLayer.h"
#include "app/config/Lang.h"
#include "app/csv/rows/VipRow.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/welfare/SignInDraw.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Click.h"
#include "app/system/CommProperty.h"
#include "app/system/FeatureGates.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "app/system/Router.h"
#include "app/system/ServerTime.h"
#include "app/system/guide/GuideManager.h"
#include "app/system/red/RedManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using welfare::ClaimState;

constexpr int kGuideSignIn = 110;
constexpr int kGuideLevel = 175;
constexpr int kGuideLevelRow = 25;
constexpr int kColumns = 5;
constexpr double kWaveStep = 0.08;
constexpr double kPopIn = 0.15;
constexpr double kWaveSeconds = 1.5;
constexpr double kPulse = 1.05;
constexpr Color kClaimedTint{155, 155, 155};
constexpr Color kTabText{160, 140, 110};
constexpr Vec2 kBadgeOffset{-152, -10};
constexpr double kDrawRise = 10;
constexpr double kFullDrop = 32;
constexpr double kGlowScale = 2.4;
constexpr double kOnlineIconScale = 0.8;
constexpr double kOnlineIconGap = 30;
constexpr double kVipIconScale = 0.8;
constexpr double kVipIconWidth = 100;
constexpr double kLevelIconScale = 0.8;
constexpr double kLevelIconGap = 6;
constexpr int kLevelIconColumns = 4;
constexpr double kLevelIconStep = 0.05;
constexpr int kOverIcon = 3;

struct TabRow {
    std::string_view text_key;
    int type;
    /// A tab that the server can switch off.
    std::string_view switch_name;
};

constexpr TabRow kTabRows[] = {
    {"WELFARE_TYPE_NAME_SIGN_IN", WelfareLayer::SignIn, "REWRDS_SIGN"},
    {"WELFARE_TYPE_NAME_ONLINE", WelfareLayer::Online, ""},
    {"WELFARE_TYPE_NAME_ENERGY", WelfareLayer::Energy, ""},
    {"WELFARE_TYPE_NAME_VIP", WelfareLayer::Vip, ""},
    {"WELFARE_TYPE_NAME_LEVEL", WelfareLayer::Level, ""},
    {"WELFARE_TYPE_NAME_GIFT", WelfareLayer::Gift, "REWRDS_CARD"},
};

std::optional<RedQuery> badgeOf(int type) {
    switch (type) {
        case WelfareLayer::SignIn: return RedTypes::Sign;
        case WelfareLayer::Online: return RedTypes::ZaiXian;
        case WelfareLayer::Energy: return RedTypes::ActivityType("ENERGY_FREE");
        case WelfareLayer::Vip: return RedTypes::Vip;
        case WelfareLayer::Level: return RedTypes::ActivityType("PLAYER_LEVEL_REWARD");
        default: return std::nullopt;
    }
}

void tint(Ref<Node> icon, Color color) {
    icon->color(color);
    for (const auto& part : icon->children()) part->color(color);
}

/// Puts a strip of reward icons into a panel, from its left edge.
void layIcons(Ref<Node> panel, const std::vector<std::pair<int, int>>& rewards, double scale, double gap) {
    panel->removeAllChildren();
    double x = gap;
    for (const auto& [item, count] : rewards) {
        const auto icon = helper::component::createItemIcon(item, {.count = std::int64_t{count}, .tip = true});
        if (!icon) continue;
        const double width = icon->size().width * scale;
        icon->scale(scale).pos(x + width / 2, panel->size().height / 2);
        panel->addChild(icon);
        x += width + gap;
    }
}

void addGlow(Ref<Node> button) {
    for (const auto* name : {"middle_btn_light", "middle_btn_star"}) {
        const auto glow = helper::animation::createByName(name);
        glow->name("glow");
        if (std::string_view(name) == "middle_btn_star") glow->scale(kGlowScale);
        helper::layout::addChildCenter(button, glow);
    }
}

void removeGlow(Ref<Node> button) {
    while (const auto glow = button->child("glow")) glow->removeFromParent();
}

int hourNow() {
    return runtime().zone.calendar(state::comm().server_time).tm_hour;
}

}  // namespace

WelfareLayer::WelfareLayer(Ref<Widget> back)
    : back_button(std::move(back)),
      sign_query(this, SIGN_REWARD_QUERY, &WelfareLayer::onSignRewardQueryResp, {.block = true}),
      sign_in(this, SIGN_IN, &WelfareLayer::onSignInResp, {.block = true}),
      sign_draw(this, SIGN_IN_TREASURE_OPEN, &WelfareLayer::onSignDrawResp),
      online_query(this, ONLINE_REWARD_QUERY, &WelfareLayer::onOnlineRewardQueryResp, {.block = true}),
      online_claim(this, ONLINE_REWARD_GET, &WelfareLayer::onOnlineRewardGetResp, {.block = true}),
      gift_code(this, CARD_REARD_GET, &WelfareLayer::onCardReardGetResp, {.block = true}),
      vip_claim(this, VIP_DAILY_REWARD_GET, &WelfareLayer::vipRewardNotify),
      energy_claim(this, ENERGY_FREE_GET, &WelfareLayer::getFreeEnergyResp),
      level_claim(this, LEVEL_REWARD_GET, &WelfareLayer::onLevelRewardResp, {.block = true}) {
    name("WelfareLayer");
    main_node = Layouts::loadJson(*this, "Welfare.csb");
    main_node->child("btn_template")->hide();
    for (int page = 1; page <= std::ssize(kTabRows); ++page) {
        panels.push_back(main_node->child(fmt::format("panel{}", page)));
        panels.back()->hide();
    }
    main_node->child<Widget>("img_question")
        ->onTouch(ClickServices::commClickHandler(this, &WelfareLayer::onBtnQuestion));
    addTabs();

    const auto sign_page = panels[SignIn - 1];
    sign_list = RecordView<LogicMsg_pb::SignReward>::inPlaceOf(
        sign_page->child<ListView>("list_view"),
        [this](Widget& cell, const LogicMsg_pb::SignReward& entry, int place) { fillSignEntry(cell, entry, place); });
    sign_list->columns(kColumns);
    sign_list->onTap([this](const LogicMsg_pb::SignReward& entry, int place) { onSignInClick(entry, place); });
    const auto draw_panel = sign_page->child("panel_draw");
    label_times_pos = draw_panel->child("label_times")->pos();
    btn_draw_pos = draw_panel->child("btn_draw")->pos();
    draw_panel->child<Widget>("btn_draw")->onTouch(ClickServices::commClickHandler(this, &WelfareLayer::onSignInDraw));

    const auto online_page = panels[Online - 1];
    online_time = online_page->child<Text>("online_time");
    online_list = RecordView<LogicMsg_pb::OnlineRewards>::inPlaceOf(
        online_page->child<ListView>("list_view"), online_page->child<Widget>("list_view/online_reward_template"),
        [this](Widget& row, const LogicMsg_pb::OnlineRewards& entry, int) { fillOnlineRow(row, entry); });
    runtime().scheduler.every(this, 1, [this] { showOnlineMinutes(); });

    const auto gift_page = panels[Gift - 1];
    gift_page->child<Widget>("btn")->onTouch(ClickServices::commClickHandler(this, &WelfareLayer::onGetGiftBtnClick));

    const auto vip_page = panels[Vip - 1];
    vip_page->child<Widget>("vip_1")->onTouch(ClickServices::commClickHandler(this, &WelfareLayer::onLastVipBtn));
    vip_page->child<Widget>("vip2")->onTouch(ClickServices::commClickHandler(this, &WelfareLayer::onNextVipBtn));
    vip_page->child<Widget>("bt_charge")
        ->onTouch(ClickServices::commClickHandler(this, &WelfareLayer::onChargeBtnClick));
    vip_page->child<Widget>("btn_get")->onTouch(ClickServices::commClickHandler(this, &WelfareLayer::onGetVipBtnClick));

    for (int card = 1; card <= std::ssize(kFreeEnergyWindows); ++card) {
        panels[Energy - 1]
            ->child<Widget>(fmt::format("img_panel{}/btn_recive", card))
            ->onTouch(ClickServices::commClickHandler(this, &WelfareLayer::btnFreeEnegry));
    }

    const auto level_page = panels[Level - 1];
    level_list = RecordView<LevelRewardsRow>::inPlaceOf(
        level_page->child<ListView>("listview"), level_page->child<Widget>("listview/template"),
        [this](Widget& row, const LevelRewardsRow& reward, int place) { fillLevelRow(row, reward, place); });
}

void WelfareLayer::onEnter() {
    Layer::onEnter();
    hear<void>(POINT_CHANGE_NOTIFY, Owner(this), [this] { pointChangeNotify(); });
    input_text = EditBox::convertTextField(panels[Gift - 1]->child<TextField>("input_text"));
    server_time::ask();
    runtime().scheduler.after(this, 1, [this] { showGetGiftPanel(); });
    checkGuideLevel();
    if (first_btn) onBtnClick(first_btn->type);
}

// The frame.

void WelfareLayer::addTabs() {
    const auto list = main_node->child<ListView>("list_view2");
    const auto model = main_node->child<Button>("btn_template");
    tabs.reserve(std::size(kTabRows));
    for (const auto& row : kTabRows) {
        const bool closed = !row.switch_name.empty() && FeatureGates::isFunctionClose(row.switch_name);
        const auto button = clone(model);
        button->name(fmt::format("btn_tab{}", row.type)).show();
        button->child<Text>("label_name")->text(closed ? "" : LANG(row.text_key));
        list->pushItem(button);
        const auto& tab = tabs.emplace_back(Tab{button, row.type});
        markTab(tab, false);
        redrawBadge(tab);
        button->visible(!closed);
        button->onTouch(ClickServices::commClickHandler(this, [this, type = row.type] { onBtnClick(type); }));
        // The first tab that shows: a closed sign-in must not open the screen on its hidden page.
        if (!first_btn && !closed) first_btn = &tab;
        if (row.type == Level) btn_player_level = &tab;
    }
    list->refreshView();
}

void WelfareLayer::markTab(const Tab& tab, bool selected) {
    constexpr double kFade = 0.3;
    tab.button->child("img_highlight")->run(act::fadeTo(kFade, selected ? 255 : 0));
    tab.button->child("img_normal")->run(act::fadeTo(kFade, selected ? 0 : 255));
    tab.button->child<Text>("label_name")->color(selected ? COLOR_GOLDEN : kTabText);
}

const WelfareLayer::Tab* WelfareLayer::tabOf(int type) const {
    const auto found = std::ranges::find(tabs, type, &Tab::type);
    return found == tabs.end() ? nullptr : &*found;
}

void WelfareLayer::redrawBadge(const Tab& tab) {
    if (const auto badge = badgeOf(tab.type)) state::red().checkRed(tab.button, *badge, kBadgeOffset);
}

void WelfareLayer::redrawBadge(int type) {
    if (const auto* tab = tabOf(type)) redrawBadge(*tab);
}

void WelfareLayer::onBtnClick(int type) {
    const auto* tab = tabOf(type);
    if (!tab) return;
    if (tab != cur_tab) {
        if (cur_tab) {
            markTab(*cur_tab, false);
            panels[cur_tab->type - 1]->hide();
        }
        markTab(*tab, true);
        cur_tab = tab;
    }
    if (type == SignIn) {
        sign_list->records({});
        panels[SignIn - 1]->child("panel_draw")->hide();
    }
    panels[type - 1]->show();
    main_node->child("sign_bg")->visible(type != Vip);
    switch (type) {
        case SignIn: sign_query.send(); break;
        case Online: online_query.send(); break;
        case Vip: showVipGiftPanel(state::player().vip()); break;
        case Energy: shwoEnery(); break;
        case Level: showLevelRewards(); break;
        default: break;
    }
}

void WelfareLayer::onBtnQuestion() {
    CommProperty::open(LANG("HELP"))->pushText(LANG("WELFARE_HELP"));
}

void WelfareLayer::checkGuide(Ref<Node> node) {
    auto& guide = state::guide();
    if (node && guide.checkGuide(kGuideSignIn) == kGuideSignIn) {
        guide.makeMask(*this, node, {.delay = 0.5, .is_last = true});
    }
}

void WelfareLayer::checkGuideLevel(Ref<Widget> button, Ref<Widget> back) {
    auto& guide = state::guide();
    if (guide.checkGuide(kGuideLevel) != kGuideLevel) return;
    if (button) {
        guide.makeMask(*this, button, {.delay = 0.5});
    } else if (back) {
        guide.makeMask(*this, back, {.delay = 0.2, .is_last = true});
    } else if (btn_player_level) {
        first_btn = btn_player_level;
    }
}

// The monthly sign-in.

void WelfareLayer::onSignRewardQueryResp(const LogicMsg_pb::SignRewardList& list) {
    showSignList(list);
}

void WelfareLayer::showSignList(const LogicMsg_pb::SignRewardList& list) {
    const auto& player = state::player();
    sign_state = {player.sign_days_of_month(), player.is_sign_today() == 1, player.flag_extra_login_reward() > 0};
    sign_resp = list;
    const auto page = panels[SignIn - 1];
    const auto month = runtime().zone.calendar(runtime().clock.wallSeconds()).tm_mon + 1;
    page->child<Text>("titile")->setRich(
        LANG("WELFARE_SIGN_IN_REWARD_TITLE", {{"month", fmt::format("{:02}", month)}}));

    wave_until = runtime().clock.monotonic() + kWaveSeconds;
    sign_list->records({list.list().begin(), list.list().end()});
    sign_list->scrollToPlace(0);
    const int today = welfare::todayEntry(sign_state);
    if (today <= list.list_size()) {
        runtime().scheduler.after(this, 0.1, [this, today] {
            if (today <= std::ssize(sign_list->records())) sign_list->scrollToPlace(today - 1, 0.3);
        });
    }
    checkGuide(sign_list->cellAt(0));
    page->child<Text>("sign_days")->text(std::to_string(sign_state.signed_days));
    showDrawPanel(list);
}

void WelfareLayer::fillSignEntry(Widget& cell, const LogicMsg_pb::SignReward& entry, int place) {
    const auto look = welfare::signEntryLook(place + 1, entry.is_double(), sign_state);
    const auto holder = cell.child("icon");
    holder->removeAllChildren();
    if (const auto icon = helper::component::createItemIcon(entry.type_id(), {.count = std::int64_t{entry.num()}})) {
        helper::layout::addChildCenter(holder, icon);
        if (look.claimed) tint(icon, kClaimedTint);
    }
    cell.child("img_tick")->visible(look.claimed);
    const auto frame = cell.child("img_frame");
    frame->stop();
    frame->scale(1).visible(look.framed);
    if (look.framed) {
        frame->run(act::forever(act::sequence({act::scaleTo(1, kPulse), act::scaleTo(1, 1)})));
    }
    const auto badge = cell.child("panel_double");
    badge->visible(look.double_badge);
    if (look.double_badge && !badge->child("shine")) {
        const auto shine = helper::animation::createByName("pay_double");
        helper::layout::addChildCenter(badge, shine->name("shine"));
    }
    cell.stop();
    cell.scale(1);
    if (const double wait = wave_until - runtime().clock.monotonic(); wait > 0) {
        const int row = place / kColumns;
        const int column = place % kColumns;
        cell.scale(0).run(act::sequence({act::delay((row + column) * kWaveStep), act::scaleTo(kPopIn, 1)}));
    }
}

void WelfareLayer::showDrawPanel(const LogicMsg_pb::SignRewardList& list) {
    const auto panel = panels[SignIn - 1]->child("panel_draw");
    panel->show();
    const auto times = panel->child<Text>("label_times");
    const auto button = panel->child<Button>("btn_draw");
    times->pos(label_times_pos).show();
    button->pos(btn_draw_pos).show();
    removeGlow(button);
    const auto state = welfare::drawPanel(list.next_treasure_day(), sign_state.signed_days);
    switch (state.kind) {
        case welfare::DrawPanel::Kind::Open:
            times->hide();
            gray(button, false, {.touch = true});
            button->pos(btn_draw_pos + Vec2(0, kDrawRise));
            runtime().scheduler.after(button.get(), 0.5, [button] { addGlow(button); });
            break;
        case welfare::DrawPanel::Kind::Waiting:
            times->setRich(LANG("WELFARE_SIGN_DRAW_LEFT", {{"num", state.left}}));
            gray(button, true, {.touch = false});
            break;
        case welfare::DrawPanel::Kind::Full:
            times->pos(label_times_pos - Vec2(0, kFullDrop));
            times->setRich(LANG("WELFARE_SIGN_DRAW_FULL"));
            button->hide();
            break;
    }
    const auto prizes = panel->child<ListView>("listview");
    prizes->removeAllItems();
    for (const auto& prize : list.treasure().list()) {
        if (prize.send() != 1) continue;
        const auto icon =
            helper::component::createItemIcon(prize.type_id(), {.count = std::int64_t{prize.num()}, .tip = true});
        if (icon) prizes->pushItem(icon->scale(kOnlineIconScale));
    }
    prizes->refreshView();
}

void WelfareLayer::onSignInClick(const LogicMsg_pb::SignReward&, int place) {
    if (!welfare::signEntryLook(place + 1, sign_list->record(place).is_double(), sign_state).tappable) return;
    sign_in.send();
}

void WelfareLayer::onSignInResp() {
    if (cur_tab) onBtnClick(cur_tab->type);
    redrawBadge(SignIn);
}

void WelfareLayer::onSignInDraw() {
    if (!sign_resp || draw_popup) return;
    draw_popup = make<SignInDraw>(sign_resp->treasure(), sign_draw.through(), [this] {
        if (page() == SignIn) sign_query.send();
    });
    ADD_TO_SCENE(draw_popup->zOrder(kPopupZ));
}

void WelfareLayer::onSignDrawResp(const ConfigMsg_pb::MissionReward& prize, const Ref<SignInDraw>& wheel) {
    ConfigMsg_pb::MissionRewardList won;
    *won.add_list() = prize;
    // On the running scene, so that a wheel closed during its turn still shows what it gave.
    const bool turning = static_cast<bool>(wheel);
    if (turning) wheel->onSignResp(prize);
    const auto scene = Router::getCurScene().scene;
    runtime().scheduler.after(scene ? Owner(scene) : Owner(this), turning ? TurnTableLayer::kSpinSeconds : 0,
                              [won] { helper::pop::item(won); });
    if (!turning && page() == SignIn) sign_query.send();
}

void WelfareLayer::pointChangeNotify() {
    if (page() == SignIn) onBtnClick(SignIn);
}

// The time online.

int WelfareLayer::onlineMinutes() const {
    const auto& player = state::player();
    const std::int64_t seconds = player.online_seconds() + state::comm().server_time - player.last_login();
    return static_cast<int>(std::max<std::int64_t>(seconds, 0) / 60);
}

void WelfareLayer::showOnlineMinutes() {
    online_time->text(std::to_string(onlineMinutes()));
}

void WelfareLayer::onOnlineRewardQueryResp(const LogicMsg_pb::OnlineRewardsList& list) {
    showOnlineRewardsList(list);
}

void WelfareLayer::showOnlineRewardsList(const LogicMsg_pb::OnlineRewardsList& list) {
    const auto page = panels[Online - 1];
    page->child<Text>("act_time")->setRich(LANG("WELFARE_ACTIVITY_TIME"));
    showOnlineMinutes();
    online_list->records({list.list().begin(), list.list().end()});
    const int minutes = onlineMinutes();
    const auto first = [&](ClaimState wanted) {
        return online_list->find([&](const LogicMsg_pb::OnlineRewards& entry) {
            return welfare::onlineState(entry.has_got() != 0, minutes, entry.online_time()) == wanted;
        });
    };
    listviewWiseLocate(*online_list, first(ClaimState::Claimable), first(ClaimState::Locked));
}

void WelfareLayer::fillOnlineRow(Widget& row, const LogicMsg_pb::OnlineRewards& entry) {
    std::vector<std::pair<int, int>> rewards;
    for (const auto& [item, count] :
         {std::pair(entry.reward1(), entry.num1()), std::pair(entry.reward2(), entry.num2()),
          std::pair(entry.reward3(), entry.num3())}) {
        if (item != 0) rewards.emplace_back(item, count);
    }
    layIcons(row.child("panel_icons"), rewards, kOnlineIconScale, kOnlineIconGap);
    row.child<Text>("online_time")->setRich(LANG("WELFARE_ONLINE_MINUTES", {{"num", entry.online_time()}}));
    const auto button = row.child<Button>("btn");
    const auto state = welfare::onlineState(entry.has_got() != 0, onlineMinutes(), entry.online_time());
    button->title(LANG(state == ClaimState::Claimed ? "WELFARE_HAS_GOT" : "WELFARE_GET"));
    // A locked row is still asked for: the server keeps the time.
    gray(button, state != ClaimState::Claimable, {.touch = state != ClaimState::Claimed});
    button->onTouch(ClickServices::commClickHandler(
        this, [this, index = entry.index()](Ref<Widget> pressed) { onGetOnlineRewardClick(index, pressed); }));
}

void WelfareLayer::onGetOnlineRewardClick(int index, Ref<Widget> button) {
    online_claim.send(PROTO<Base_pb::Int32ID>(index), index, button);
}

void WelfareLayer::onOnlineRewardGetResp(const ConfigMsg_pb::MissionRewardList& rewards, const int& index) {
    helper::pop::item(rewards);
    auto rows = online_list->records();
    for (auto& entry : rows) {
        if (entry.index() == index) entry.set_has_got(1);
    }
    online_list->records(std::move(rows));
    runtime().scheduler.after(this, 1, [this] { redrawBadge(Online); });
}

template <class Record>
void WelfareLayer::listviewWiseLocate(RecordView<Record>& list, std::optional<int> first_claimable,
                                      std::optional<int> first_locked) {
    const auto start = welfare::listStart(first_claimable, first_locked);
    switch (start.kind) {
        case welfare::ListStart::Kind::Top: list.scrollToPlace(0); break;
        case welfare::ListStart::Kind::Place: list.scrollToPlace(start.place, 0.1); break;
        case welfare::ListStart::Kind::Bottom: list.jumpToPercent(100); break;
    }
}

// Gift codes.

void WelfareLayer::showGetGiftPanel() {
    const auto gift_page = panels[Gift - 1];
    const auto banner = helper::animation::createByName("welfare_banner_light");
    helper::layout::addChildCenter(gift_page->child("img_banner"), banner);
    addGlow(gift_page->child("btn"));
}

// What the code gave arrives by mail or push; the page itself shows nothing more.
void WelfareLayer::onCardReardGetResp() {}

void WelfareLayer::onGetGiftBtnClick(Ref<Widget> button) {
    const auto code = input_text->getString();
    if (code.empty()) return;
    gift_code.send(PROTO<Base_pb::StringKey>(code), {}, button);
}

// The VIP gifts.

void WelfareLayer::onLastVipBtn() {
    if (csv<VipRow>(cur_vip - 1)) showVipGiftPanel(cur_vip - 1);
}

void WelfareLayer::onNextVipBtn() {
    if (csv<VipRow>(cur_vip + 1)) showVipGiftPanel(cur_vip + 1);
}

void WelfareLayer::showVipGiftPanel(int level) {
    cur_vip = level;
    const auto page = panels[Vip - 1];
    const auto name = LANG("WELFARE_TYPE_NAME_VIP");
    const auto neighbour = [&](int other) { return name + std::to_string(csv<VipRow>(other) ? other : level); };
    page->child<Button>("vip_1")->title(neighbour(level - 1));
    page->child<Button>("vip2")->title(neighbour(level + 1));
    page->child<Text>("vip")->text(name + std::to_string(level));

    const auto list = page->child<ListView>("list");
    if (vip_list_width == 0) vip_list_width = list->size().width;
    list->removeAllItems();
    if (const auto row = csv<VipRow>(level)) {
        for (const auto& [item, count] : row->vip_week_reward()) {
            const auto icon = helper::component::createItemIcon(item, {.count = std::int64_t{count}, .tip = true});
            if (!icon) continue;
            const auto cell = make<Widget>();
            cell->size(kVipIconWidth, list->size().height);
            helper::layout::addChildCenter(cell, icon->scale(kVipIconScale));
            list->pushItem(cell);
        }
    }
    // A short gift stands in the middle.
    list->size(std::min(vip_list_width, kVipIconWidth * list->itemCount()), list->size().height);
    list->refreshView();

    const auto& player = state::player();
    const auto look = welfare::vipGiftLook(hasBit(player.flag_vip_reward_flag_1(), level),
                                           hasBit(player.flag_vip_reward_flag_2(), level));
    const auto button = page->child<Button>("btn_get");
    button->title(LANG(look.button_text));
    gray(button, !look.enabled, {.touch = look.enabled});
    page->child<Text>("can_text")->setRich(LANG(look.can_text));
    page->child("can_text_1")->visible(look.can_text_1);
}

void WelfareLayer::onChargeBtnClick() {
    helper::links::toPayMent(ChargeArgs{.view = ChargeArgs::View::Vip, .vip_level = cur_vip});
}

void WelfareLayer::onGetVipBtnClick(Ref<Widget> button) {
    vip_claim.send(PROTO<Base_pb::Int32ID>(cur_vip), cur_vip, button);
}

void WelfareLayer::vipRewardNotify(const ConfigMsg_pb::MissionRewardList& rewards, const int&) {
    helper::pop::item(rewards);
    if (page() == Vip) showVipGiftPanel(cur_vip);
    redrawBadge(Vip);
}

// Free energy.

void WelfareLayer::btnFreeEnegry(Ref<Widget> button) {
    energy_claim.send(button);
}

void WelfareLayer::shwoEnery() {
    const int hour = hourNow();
    const int taken = state::player().flag_energy_free_status();
    for (const auto& window : kFreeEnergyWindows) {
        const auto card = panels[Energy - 1]->child(fmt::format("img_panel{}", window.number));
        card->child<Text>("txt_time")->text(LANG(fmt::format("WELFARE_TIME_{}", window.number)));
        const auto button = card->child<Button>("btn_recive");
        const auto state = welfare::energyCard(window.number, hour, taken);
        card->child("txt_not_time")->visible(state == welfare::EnergyCard::NotTime);
        button->visible(state != welfare::EnergyCard::NotTime);
        button->title(LANG(state == welfare::EnergyCard::Taken ? "PASS_REWARD_DONE" : "WELFARE_GET"));
        gray(button, state == welfare::EnergyCard::Taken, {.touch = state == welfare::EnergyCard::Open});
    }
}

void WelfareLayer::getFreeEnergyResp(const Base_pb::Int32Value& energy) {
    ConfigMsg_pb::MissionRewardList rewards;
    auto& entry = *rewards.add_list();
    entry.set_type_id(ConfigMsg_pb::REWARD_TYPE_ENERGY);
    entry.set_num(energy.value());
    helper::pop::item(rewards);
    redrawBadge(Energy);
    if (page() == Energy) shwoEnery();
}

// The level rewards.

void WelfareLayer::showLevelRewards() {
    auto rows = csvAll<LevelRewardsRow>();
    std::ranges::stable_sort(rows, {}, [](const LevelRewardsRow& row) { return row->id(); });
    level_icons_from = runtime().clock.monotonic();
    level_list->records(std::move(rows));
    helper::component::arrowListView(level_list);
    const auto& player = state::player();
    const auto claimed = [&](const LevelRewardsRow& row) { return hasBit(player.flag_level_rewards(), row->id() - 1); };
    listviewWiseLocate(*level_list, level_list->find([&](const LevelRewardsRow& row) {
        return !claimed(row) && row->level() <= player.level();
    }),
                       level_list->find([&](const LevelRewardsRow& row) { return row->level() > player.level(); }));
    if (const auto place =
            level_list->find([](const LevelRewardsRow& row) { return row->level() == kGuideLevelRow; })) {
        runtime().scheduler.after(this, 0.2, [this, place = *place] {
            if (const auto cell = level_list->cellAt(place)) checkGuideLevel(cell->child<Widget>("btn"));
        });
    }
}

void WelfareLayer::fillLevelRow(Widget& row, const LevelRewardsRow& reward, int place) {
    const auto& player = state::player();
    const bool claimed = hasBit(player.flag_level_rewards(), reward->id() - 1);
    const bool reached = reward->level() <= player.level();
    row.child<Text>("title")->setRich(LANG("WELFARE_LEVEL_REWARD_TITLE", {{"level", reward->level()}}));
    row.child<Text>("progress")
        ->setRich(LANG("WELFARE_LEVEL_REWARD_PROGRESS",
                       {{"now", claimed ? reward->level() : player.level()}, {"total", reward->level()}}));

    const auto icons = row.child("panel_icons");
    icons->removeAllChildren();
    const double appear = level_icons_from + place * kLevelIconStep - runtime().clock.monotonic();
    int slot = 0;
    for (const auto& [item, count] : reward->reward_text()) {
        const auto icon = helper::component::createItemIcon(item, {.count = std::int64_t{count}, .tip = true});
        if (!icon) continue;
        const double width = icon->size().width * kLevelIconScale;
        const int column = slot % kLevelIconColumns;
        const int line = slot / kLevelIconColumns;
        icon->scale(kLevelIconScale)
            .pos(width / 2 + column * (width + kLevelIconGap),
                 icons->size().height / 2 - line * (width + kLevelIconGap));
        icons->addChild(icon);
        if (appear > 0) icon->hide().run(act::sequence({act::delay(appear), act::show()}));
        ++slot;
    }

    const auto button = row.child<Button>("btn");
    button->title(LANG(claimed ? "WELFARE_HAS_GOT" : "WELFARE_GET"));
    gray(button, claimed || !reached, {.touch = !claimed && reached});
    button->onTouch(ClickServices::commClickHandler(
        this, [this, level = reward->level()](Ref<Widget> pressed) { onLevelRewardClick(level, pressed); }));
}

void WelfareLayer::onLevelRewardClick(int level, Ref<Widget> button) {
    level_claim.send(PROTO<Base_pb::Int32ID>(level), level, button);
}

void WelfareLayer::onLevelRewardResp(const ConfigMsg_pb::MissionRewardList& rewards, const int&) {
    // The tutorial leads through the reward pop-up's close button to Back.
    const bool guided = state::guide().curGuide() == kGuideLevel;
    ItemPopOptions options{.guide = guided};
    if (guided) {
        options.callback = [self = Ref<WelfareLayer>(this)] {
            if (self) self->checkGuideLevel({}, self->back_button);
        };
    }
    helper::pop::item(rewards, std::move(options));
    redrawBadge(Level);
    // The flags came before the reply, so the claimed row reads them.
    if (page() == Level) level_list->refill();
}

}  // namespace korvane
