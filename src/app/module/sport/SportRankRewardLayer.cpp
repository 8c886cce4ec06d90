/*
 * Shows reward brackets in a popup, one row each, for the arena or the apart-group battle as the
 * arguments choose. The constructor builds the view and sends one query; the reply is filtered,
 * sorted and added one row a frame. The row view has to exist before the query goes out, since the
 * reply is written straight into it.
 */
#include "app/module/sport/SportRankRewardLayer.h"

#include <algorithm>

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/module/sport/LadderRewards.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Text.h"

namespace korvane {

SportRankRewardLayer::SportRankRewardLayer(SportRankRewardArgs args)
    : PopupLayer({.opacity = 200}),
      query(this, args.apart_group ? GameCmd_pb::APART_GROUP_REWARD_QUERY : GameCmd_pb::ARENA_BATTLE_ALL_REWARD_QUERY,
            [this](const LogicMsg_pb::RewardQueryList& reply) { list_rank->recordsOneAFrame(shownBrackets(reply)); }) {
    const auto root = Layouts::loadJson(*this, "SportBattle.csb");
    helper::action::scalePop(root->child("img_bg"));
    // The rules popup loads this layout too, writing on this panel and hiding the ranking list
    // instead.
    root->child("img_bg/list_bg")->hide();
    root->child<Text>("img_bg/img_title/label_name")->text(LANG("SPORT_RANK_TITLE_REWARD"));
    root->child<Widget>("img_bg/btn_sure")->onTouch(ClickServices::commClickHandler(this, [this] {
        ladder_rewards::closeAndShowLadder(*this);
    }));
    const auto placeholder = root->child<ListView>("list_rank");
    list_rank = Rows::inPlaceOf(
        placeholder, placeholder->child<Widget>("panel_item_reward"),
        [this](Widget& row, const ConfigMsg_pb::MissionRewardList& bracket, int) { fillRow(row, bracket); });
    query.send();
}

std::vector<ConfigMsg_pb::MissionRewardList> SportRankRewardLayer::shownBrackets(
    const LogicMsg_pb::RewardQueryList& reply) {
    std::vector<ConfigMsg_pb::MissionRewardList> shown;
    for (const auto& bracket : reply.list()) {
        // With p1 at 0, brackets of types 1 and 4 stay and one of type -1 is dropped; any other p1
        // keeps all three, and the sort then puts -1 first.
        if (bracket.type() > 0 || reply.p1() != 0) shown.push_back(bracket);
    }
    std::ranges::stable_sort(shown, {}, &ConfigMsg_pb::MissionRewardList::type);
    return shown;
}

void SportRankRewardLayer::fillRow(Widget& row, const ConfigMsg_pb::MissionRewardList& bracket) const {
    const auto number = row.child<Text>("img_rank/text_num");
    if (bracket.type() < 0) {
        number->setRich(LANG("SPORT_RANK_TITLE_REWARD2"));
    } else if (bracket.type() == bracket.temp_item_type()) {
        // First and last rank are the same: 1 and 1 give "1", while 2 and 5 go on to give "2-5".
        number->text(std::to_string(bracket.type()));
    } else {
        number->text(fmt::format("{}-{}", bracket.type(), bracket.temp_item_type()));
    }
    const auto rewards = row.child<ListView>("list_reward");
    rewards->removeAllItems();
    for (const auto& reward : bracket.list()) rewards->pushItem(ladder_rewards::iconCell(reward));
}

}  // namespace korvane
