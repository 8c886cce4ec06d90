#include "app/module/welfare/WelfareLayer.h"

#include <algorithm>

#include "app/comm/FreeEnergy.h"
#include "app/component/EditBox.h"
#include "app/config/Lang.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/welfare/SignInDraw.h"
#include "app/module/welfare/WelfareParts.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Click.h"
#include "app/system/CommProperty.h"
#include "app/system/FeatureGates.h"
#include "app/system/Hear.h"
#include "app/system/Layouts.h"
#include "app/system/ServerTime.h"
#include "app/system/guide/GuideManager.h"
#include "app/system/red/RedManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"

namespace korvane {
namespace {

using welfare::kColumns;
using welfare::kGuideLevel;
using namespace GameCmd_pb;

constexpr int kGuideSignIn = 110;
constexpr Color kTabText{160, 140, 110};
constexpr Vec2 kBadgeOffset{-152, -10};
constexpr double kGlowScale = 2.4;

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

}  // namespace

// Shared by the pages of the other files.

void welfare::addGlow(Ref<Node> button) {
    for (const auto* name : {"middle_btn_light", "middle_btn_star"}) {
        const auto glow = helper::animation::createByName(name);
        glow->name("glow");
        if (std::string_view(name) == "middle_btn_star") glow->scale(kGlowScale);
        helper::layout::addChildCenter(button, glow);
    }
}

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
    follow(state::player().changed, this, &WelfareLayer::pointChangeNotify);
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

}  // namespace korvane
