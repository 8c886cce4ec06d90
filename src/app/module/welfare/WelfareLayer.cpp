/*
 * Builds the welfare screen's tabs and pages and switches between them. The constructor loads the
 * layout, collects the panels, adds the tabs and then makes one page per panel. On entering, each
 * page is told first, then the tutorial may change which tab comes first, and only then is that
 * tab's page shown. A tap on a tab leads to showPage, which swaps the panels and has the page draw
 * itself. Panels and pages are both found by page number minus one, so their orders must agree.
 */
#include "app/module/welfare/WelfareLayer.h"

#include <algorithm>

#include "app/component/CommProperty.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/module/welfare/EnergyPage.h"
#include "app/module/welfare/GiftPage.h"
#include "app/module/welfare/LevelPage.h"
#include "app/module/welfare/OnlinePage.h"
#include "app/module/welfare/SignInPage.h"
#include "app/module/welfare/VipPage.h"
#include "app/module/welfare/WelfarePage.h"
#include "app/module/welfare/WelfareParts.h"
#include "app/system/ServerTime.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

using welfare::kGuideLevel;

constexpr Color kTabText{160, 140, 110};
constexpr Vec2 kBadgeOffset{-175, -10};
constexpr double kGlowScale = 2.4;

struct TabRow {
    std::string_view text_key;
    int type;
    /// A tab that the server can switch off.
    std::string_view switch_name;
};

// This is the order of the column, not of the page numbers: Gift stands last but is page 3. The
// table's length also sets how many panels are loaded, so each page needs its row here.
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
        // Gift has no badge, and redrawBadge then leaves its tab alone.
        default: return std::nullopt;
    }
}

}  // namespace

// Shared by the pages of the other files.

void welfare::addGlow(Ref<Node> button) {
    for (const auto* name : {"middle_btn_light", "middle_btn_star"}) {
        const auto glow = helper::animation::createByName(name);
        glow->name("glow");
        // Only the star is enlarged; the light keeps its own size.
        if (std::string_view(name) == "middle_btn_star") glow->scale(kGlowScale);
        helper::layout::addChildCenter(button, glow);
    }
}

WelfareLayer::WelfareLayer(Ref<Widget> back) : back_button(std::move(back)) {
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

    const Ref<WelfareLayer> self(this);
    // Pushed in the order of the Page enum, because showPage takes pages[type - 1]. A new page
    // must go in at its number's place.
    pages.push_back(std::make_unique<SignInPage>(self, panels[SignIn - 1]));
    pages.push_back(std::make_unique<OnlinePage>(self, panels[Online - 1]));
    pages.push_back(std::make_unique<GiftPage>(self, panels[Gift - 1]));
    pages.push_back(std::make_unique<VipPage>(self, panels[Vip - 1]));
    pages.push_back(std::make_unique<EnergyPage>(self, panels[Energy - 1]));
    pages.push_back(std::make_unique<LevelPage>(self, panels[Level - 1]));
}

// Defined here because the header only declares WelfarePage, and destroying the unique_ptrs needs
// the whole type.
WelfareLayer::~WelfareLayer() = default;

void WelfareLayer::onEnter() {
    Layer::onEnter();
    for (const auto& each : pages) each->enter();
    server_time::ask();
    // Must come before showPage, as it can move first_btn to the level tab.
    checkGuideLevel();
    if (first_btn) showPage(first_btn->type);
}

// The frame.

void WelfareLayer::addTabs() {
    const auto list = main_node->child<ListView>("list_view2");
    const auto model = main_node->child<Button>("btn_template");
    // first_btn, btn_player_level and cur_tab point into this vector. Without the room reserved, a
    // later emplace_back could move the tabs and leave those pointers dangling.
    tabs.reserve(std::size(kTabRows));
    for (const auto& row : kTabRows) {
        // A closed tab is still created and kept in tabs, but hidden and without a label. An empty
        // switch name means that the tab cannot be closed.
        const bool closed = !row.switch_name.empty() && FeatureGates::isFunctionClose(row.switch_name);
        const auto button = clone(model);
        // The template was hidden in the constructor, so its clone has to be shown.
        button->name(fmt::format("btn_tab{}", row.type)).show();
        button->child<Text>("label_name")->text(closed ? "" : LANG(row.text_key));
        list->pushItem(button);
        const auto& tab = tabs.emplace_back(Tab{button, row.type});
        markTab(tab, false);
        redrawBadge(tab);
        button->visible(!closed);
        button->onTouch(ClickServices::commClickHandler(this, [this, type = row.type] { showPage(type); }));
        // The first tab that shows: a closed sign-in must not open the screen on its hidden page.
        if (!first_btn && !closed) first_btn = &tab;
        if (row.type == Level) btn_player_level = &tab;
    }
    list->refreshView();
}

void WelfareLayer::markTab(const Tab& tab, bool selected) {
    constexpr double kFade = 0.3;
    // The two pictures fade across each other: the selected tab's highlight goes to 255, fully
    // opaque, while its normal picture goes to 0.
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

void WelfareLayer::showPage(int type) {
    const auto* tab = tabOf(type);
    if (!tab) return;
    // Tapping the current tab skips the swap but still reaches open below, so the page draws
    // itself again.
    if (tab != cur_tab) {
        if (cur_tab) {
            markTab(*cur_tab, false);
            panels[cur_tab->type - 1]->hide();
        }
        markTab(*tab, true);
        // Set before open is called, so a page that asks shown while drawing already gets its own
        // number.
        cur_tab = tab;
    }
    panels[type - 1]->show();
    main_node->child("sign_bg")->visible(type != Vip);
    pages[type - 1]->open();
}

void WelfareLayer::onBtnQuestion() {
    CommProperty::open(LANG("HELP"))->pushText(LANG("WELFARE_HELP"));
}

void WelfareLayer::checkGuideLevel(Ref<Widget> button, Ref<Widget> back) {
    auto& guide = state::guide();
    // The calls below run only while the level rewards tutorial is the one due. A row's button
    // goes before Back, and with neither the level tab is made the first.
    if (guide.checkGuide(kGuideLevel) != kGuideLevel) return;
    if (button) {
        guide.makeMask(*this, button, {.delay = 0.5});
    } else if (back) {
        guide.makeMask(*this, back, {.delay = 0.2, .is_last = true});
    } else if (btn_player_level) {
        // Takes effect only through onEnter, which reads first_btn right after this call.
        first_btn = btn_player_level;
    }
}

}  // namespace korvane
