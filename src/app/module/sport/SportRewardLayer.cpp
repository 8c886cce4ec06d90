/*
 * Asks the server for all arena reward brackets and shows as icons only the rewards whose bracket
 * holds the given rank. The list widget is looked up before the query is sent, because the reply
 * fills it.
 */
#include "app/module/sport/SportRewardLayer.h"

#include <algorithm>

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/module/sport/LadderRewards.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kRewardWidth = 100, kRewardHeight = 120;

}  // namespace

SportRewardLayer::SportRewardLayer(int given)
    : rank(given), query(this, GameCmd_pb::ARENA_BATTLE_ALL_REWARD_QUERY, &SportRewardLayer::showRewardList) {
    name("SportRewardLayer");
    const auto root = Layouts::loadJson(*this, "SportReward.csb");
    helper::action::scalePop(root->child("img_bg"));
    root->child<Text>("img_bg/img_title/label_name")->text(LANG("SPORT_REWARD_TITLE"));
    root->child<Text>("img_bg/text_name")->setRich(LANG("SPORT_REWARD_TITLE_2", {{"rank", rank}}));
    root->child<Widget>("img_bg/btn_sure")->onTouch(ClickServices::commClickHandler(this, [this] {
        ladder_rewards::closeAndShowLadder(*this);
    }));
    list_sure = root->child<ListView>("img_bg/list_sure");
    query.send();
}

void SportRewardLayer::showRewardList(const LogicMsg_pb::RewardQueryList& reply) {
    const auto list = list_sure;
    list->removeAllItems();
    for (const auto& bracket : reply.list()) {
        // Both ends belong to the bracket: rank 10 is held by 4-10 and passed over by 11-20.
        if (bracket.type() > rank || rank > bracket.temp_item_type()) continue;
        for (const auto& reward : bracket.list()) list->pushItem(ladder_rewards::iconCell(reward));
    }
    // Three icons make the list 300 wide; in a parent 500 wide it stops growing at 460. No
    // matching bracket leaves it with no width.
    list->size({std::min(kRewardWidth * list->itemCount(), list->parent()->size().width - 40), kRewardHeight});
}

}  // namespace korvane
