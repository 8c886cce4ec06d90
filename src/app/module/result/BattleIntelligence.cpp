/*
 * Shows the score and the rewards of an intelligence stage, with a second panel when there are
 * first rewards. That panel is a clone of the ordinary one, which makes the order of the
 * constructor's steps matter.
 */
#include "app/module/result/BattleIntelligence.h"

#include "app/config/Lang.h"
#include "app/module/result/Placement.h"

namespace korvane {

using result::moveAll;

BattleIntelligence::BattleIntelligence(const BattleIntelligenceArgs& args) : ResultScreen("BattleIntelligence.csb") {
    const auto& row = args.row;
    dropIn();
    launchFireworks();
    showStageName("title", args.pass_id);
    get<Text>("txt_recommand")->setRich(LANG("INTELLIGENCE_R_TITLE", {{"score", row.score()}}));

    const auto panel = get("panel_rewards");
    // This has to come before any icon is added: the list is cloned along with its panel, and
    // icons already in it would appear in both.
    if (row.first_rewards().list_size() > 0) addFirstRewards(panel, row.first_rewards());
    const auto list = panel->child<ListView>("lv_item");
    if (row.money() > 0) addIcon(list, ConfigMsg_pb::REWARD_TYPE_MONEY, row.money(), {.name = true});
    addIcons(list, row.rewards(), {.name = true});
}

void BattleIntelligence::addFirstRewards(Ref<Node> panel, const Rewards& rewards) {
    constexpr double kGrowth = 100;
    get("img_bg")->size(get("img_bg")->size().width, get("img_bg")->size().height + kGrowth);
    moveAll({get("btn_ok")}, {0, -kGrowth});
    moveAll({panel}, {0, 10});
    const auto list = panel->child("lv_item");
    // Resized before cloning so that both lists match. A list 400 wide becomes 560, drawn at 0.8
    // as 448.
    list->size(list->size().width + 160, list->size().height).scale(0.8);

    const auto copy = clone(panel);
    // The offset is taken from the panel's position after it was raised by 10, so the gap between
    // the two stays 155.
    copy->name("panel_first_rewards").py(panel->py() - 155).addTo(main_node);
    setText(copy->child("title"), LANG("INTELLIGENCE_RWD_TITLE"));
    addIcons(copy->child<ListView>("lv_item"), rewards, {.name = true});
}

}  // namespace korvane
