/*
 * Fills a popup with two rows of cards, one for ways to grow stronger and one for where resources
 * come from. Each row starts as plain records, which showWays turns into cards that run their link
 * on a tap, and present then adds the arrow and the entrance. Configuration and reading direction
 * decide which cards exist and from which side they come.
 */
#include "app/module/assistant/AssistantLayer.h"

#include <algorithm>

#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/module/assistant/Ways.h"
#include "app/system/AccountBinding.h"
#include "app/system/sdk/PlatformHelper.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"

namespace korvane {
namespace {

using namespace helper::links;

struct Resource {
    std::string_view icon;
    std::string_view title_key;
    /// A column of the table `functionguide`.
    std::string_view topic;
};

// Named once because the table and the filter in resources() must agree on it; the medal card is
// recognised by this text.
constexpr std::string_view kMedalTopic = "no_meritorious";

constexpr Resource kResources[] = {
    {"#ui/assistantlayer/get_corp_exp.png", "RESOURCSE_CORPLV", "no_lv"},
    {"#ui/assistantlayer/level_up.png", "RESOURCSE_HEROLV", "hero_up"},
    {"#ui/assistantlayer/get_equip.png", "RESOURCSE_EQUIP", "equip_need"},
    {"#ui/assistantlayer/get_carry_exp.png", "RESOURCSE_CARRYLV", "carrier_up"},
    {"#ui/assistantlayer/get_point.png", "RESOURCSE_POINT", "no_point"},
    {"#ui/assistantlayer/get_coin.png", "RESOURCSE_COIN", "no_money"},
    {"#ui/assistantlayer/get_energy.png", "RESOURCSE_ENERGY", "no_energy"},
    {"#ui/assistantlayer/get_piece_carry.png", "RESOURCSE_CARRYFRAG", "carrier_piece"},
    {"#ui/assistantlayer/carry_cpu.png", "RESOURCSE_CARRY_CPU", "carrier_cpu"},
    {"#ui/assistantlayer/get_piece_gun.png", "RESOURCSE_GUN_RECHANGE", "gun_rechange"},
    {"#ui/assistantlayer/get_team_offer.png", "RESOURCSE_LEAGUE", "no_teamoffer"},
    {"#ui/assistantlayer/get_shell.png", "RESOURCSE_SHELL", "no_shell"},
    {"#ui/assistantlayer/firearms_up.png", "RESOURCSE_FACTORY", "no_factory"},
    {"#ui/assistantlayer/no_material.png", "RESOURCSE_PART", "no_part"},
    {"#ui/assistantlayer/get_watch.png", "RESOURCSE_WATCH", "no_watch"},
    {"#ui/assistantlayer/get_book.png", "RESOURCSE_BOOK", "no_book"},
    {"#ui/assistantlayer/get_medal.png", "RESOURCSE_METAL", kMedalTopic},
};

// Five cards are fixed. The medal card depends on the configuration, and the account card appears
// only in the right-to-left layout, with a smaller title size of its own.
std::vector<Way> ways() {
    std::vector<Way> all{{"#ui/assistantlayer/potential_up.png", "PROMOTE_POTENTIAL", [] { toPotential(); }},
                         {"#ui/assistantlayer/level_up.png", "PROMOTE_MILITARY", [] { toHeroUpgrade(); }},
                         {"#ui/assistantlayer/equip_pos.png", "PROMOTE_EQUIPMENT", [] { toHero(); }},
                         {"#ui/assistantlayer/firearms_up.png", "PROMOTE_FIREARMS", [] { toHero(); }},
                         {"#ui/assistantlayer/carry_up.png", "PROMOTE_CARRY", &toCarrier}};
    if (config().game.MEDAL_OPEN) all.push_back({"#ui/assistantlayer/get_medal.png", "PROMOTE_MEDAL", &toMedal});
    if (!ISLEFT()) {
        constexpr double kLongTitleSize = 16;
        all.push_back({"#ui/assistantlayer/switch_account.png", "ACCOUNT_BIND", &checkSDKAccountBind, kLongTitleSize});
    }
    return all;
}

// Builds the cards in table order. A tap looks up the title and asks for the ways belonging to the
// topic.
std::vector<Way> resources() {
    std::vector<Way> all;
    for (const auto& resource : kResources) {
        if (resource.topic == kMedalTopic && !config().game.MEDAL_OPEN) continue;
        // The entry is captured by value; its views point at string literals, so they stay valid
        // for as long as the card keeps the function.
        const auto ask = [resource] { toGetResourceWays(std::string(resource.topic), LANG(resource.title_key)); };
        // Counted from the cards already added, not from the table, so a skipped entry leaves no
        // gap. The number becomes the card's tag.
        const int number = static_cast<int>(all.size()) + 1;
        all.push_back({std::string(resource.icon), std::string(resource.title_key), ask, std::nullopt, number});
    }
    return all;
}

/// The cards come in one after the other, from the far end of the line.
void slideIn(CellView& list) {
    std::vector<Ref<Node>> cards;
    // Starts at the first place the list has a cell for and stops at the first place without one.
    for (int place = list.firstPlace(); const auto card = list.cellAt(place); ++place) cards.push_back(card);
    // The waits grow along this vector, so reversing it makes the last card lead in the
    // right-to-left layout.
    if (!ISLEFT()) std::ranges::reverse(cards);
    const Vec2 away(ISLEFT() ? list.size().width : -list.size().width, 0);
    double wait = 0.2;
    for (const auto& card : cards) {
        wait += 0.05;
        // The card is hidden at once, so it is not seen in its place during the wait. It then
        // jumps one list width aside unseen, appears, and slides back by the same amount, ending
        // where the layout put it. The first card waits 0.25 seconds, the second 0.30, the third
        // 0.35.
        card->hide().run(act::sequence({act::delay(wait), act::moveBy(0, away), act::show(), act::moveBy(0.1, -away)}));
    }
}

void present(Ref<CellView> list) {
    // Beside the row's far end rather than over the icon of the last card shown.
    helper::component::arrowBesideListView(list);
    // Runs after 0.1 seconds, while every card is still hidden by slideIn.
    list->perform([list] { helper::component::rightListView(list); }, 0.1);
    slideIn(*list);
}

void showAssistant(Ref<Node> placeholder) {
    // Without a figure the placeholder simply stays empty.
    if (const auto figure = helper::armature::createHalf("xiaozhushou", placeholder)) {
        figure->scale(0.9).opacity(0).run(act::fadeIn(0.3));
    }
}

void setUpStrategy(Ref<Widget> button) {
    helper::layout::addChildCenter(button, helper::particle::create("particle/ui/strategy_fire"), {0, -5});
    // The two moves cancel out, so the button bobs for ever without drifting from its place.
    button->run(act::forever(act::sequence({act::ease(act::moveBy(1, {0, 20}), easing::rateOut(3)),
                                            act::ease(act::moveBy(1, {0, -20}), easing::rateIn(3))})));
    // The address is read from the configuration at the tap, not when the button is set up.
    button->onTouch(
        ClickServices::tintClickHandler(button, [] { helper::platform::openUrl(config().game.GAME_STRATEGY_URL); }));
}

}  // namespace

AssistantLayer::AssistantLayer() : PopupLayer({.closable = true}) {
    const auto root = Layouts::loadJson(*this, "AssistantLayer.csb");
    perform([root] { showAssistant(root->child("panel_xiaozhushou")); }, 0.2);

    present(showWays(root->child<ListView>("img_bg/list_ways"), ways()));
    present(showWays(root->child<ListView>("img_bg/list_rescourcse"), resources()));

    // The strategy button is optional: a layout without it still gets both rows.
    if (const auto img_strategy = root->child<Widget>("img_strategy")) setUpStrategy(img_strategy);
    helper::action::scalePop(root);
}

}  // namespace korvane
