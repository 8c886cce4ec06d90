/*
 * Shows the rewards of the first top-up and lets one button either lead to payment or claim them.
 * Entering the stage asks the server for the rewards, and the reply fills the strip. The player's
 * first_pay_time decides both the button's title and what a tap does. The reply to a claim shows
 * what was won, tells the opener through its callback and closes the layer.
 */
#include "app/module/charge/FristChargeLayer.h"

#include "app/Ui.h"
#include "app/comm/GunUtil.h"
#include "app/config/Config.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/charge/RewardCell.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

constexpr double kIconWidth = 88;
constexpr double kIconGap = 20;
constexpr double kListHeight = 121;
constexpr double kAnimationScale = 2;

/// The gun that the first reward of the list gives, if any.
std::optional<int> firstGunOf(const ConfigMsg_pb::MissionRewardList& rewards) {
    // Rewards that are no guns are passed over; if several are guns, the order of the list
    // decides.
    for (const auto& reward : rewards.list()) {
        if (const auto gun = GunUtil::getCsvByItemID(reward.type_id())) return gun->id();
    }
    return std::nullopt;
}

}  // namespace

FristChargeLayer::FristChargeLayer(FirstPayArgs args)
    : PopupLayer({.opacity = 200, .closable = true}),
      call_back(std::move(args.on_close)),
      rewards_query(this, GameCmd_pb::FIRST_PAY_REWARDS, &FristChargeLayer::onRewardsResp),
      claim(this, GameCmd_pb::FIRST_PAY_REWARD_GET, &FristChargeLayer::onClaimResp) {
    root = Layouts::loadJson(*this, "FristCharge.csb");
    const auto bg = root->child<Widget>("img_bg");
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    btn_charge = bg->child<Button>("btn_charge");
    btn_charge->onTouch(ClickServices::commClickHandler(this, &FristChargeLayer::onBtn));
    // The two side ones read from left to right.
    const std::vector<std::pair<const char*, const char*>> animations =
        ISLEFT() ? std::vector<std::pair<const char*, const char*>>{{"node_anim_1", "frist_chargeone"},
                                                                    {"node_anim_2", "frist_chargetwo"},
                                                                    {"node_anim_3", "frist_chargethree"}}
                 : std::vector<std::pair<const char*, const char*>>{{"node_anim_2", "frist_chargetwo"}};
    for (const auto& [place, name] : animations) {
        bg->child(place)->addChild(helper::animation::createByName(name)->scale(kAnimationScale));
    }
    drawOffer();
}

void FristChargeLayer::onEnter() {
    PopupLayer::onEnter();
    rewards_query.send();
}

void FristChargeLayer::drawOffer() {
    const bool paid = state::player().first_pay_time() > 0;
    // Before the first payment the title stays as the layout has it.
    if (paid) btn_charge->title(LANG("MAIL_RECEIVE"));
}

void FristChargeLayer::onBtn(Ref<Widget> button) {
    // Read again at the tap, by the same test that drawOffer uses for the title.
    if (state::player().first_pay_time() > 0) {
        claim.send(PROTO<Base_pb::Int32ID>(LogicMsg_pb::ONCE_REWARD_TYPE_FIRST_PAY_1), {}, button);
        return;
    }
    if (!config().game.CAN_PAY) return helper::pop::message(LANG("PAY_NOT_OPEN"));
    // The layer takes itself away before the top-up screen is asked for, and nothing after this
    // line touches a member.
    removeFromParent();
    helper::links::toPayMent();
}

void FristChargeLayer::onRewardsResp(const LogicMsg_pb::RewardQueryList& rewards) {
    // An empty reply leaves the strip as it is; without this return, the access to entry 0 below
    // would be out of range.
    if (rewards.list().empty()) return;
    const auto list = root->child<ListView>("img_bg/list_reward");
    // The query goes out at each entry, so cells from an earlier reply are cleared before new ones
    // are pushed.
    list->removeAllItems();
    const auto& first = rewards.list(0);
    for (const auto& reward : first.list()) {
        list->pushItem(charge::rewardCell(reward.type_id(), reward.num()));
    }
    const int count = first.list_size();
    // The strip is made as wide as its icons and the gaps between them: three rewards take 88 * 3
    // + 20 * 2 = 304. With none the sum would be -20, so the size is then left alone.
    if (count > 0) list->size({kIconWidth * count + kIconGap * (count - 1), kListHeight});
    list->refreshView();
}

void FristChargeLayer::onClaimResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    helper::pop::item(rewards);
    if (const auto gun = firstGunOf(rewards)) helper::pop::gunGet(*gun);
    drawOffer();
    if (call_back) call_back();
    // Removal comes last, as the steps above still use the layer's button and callback.
    removeFromParent();
}

}  // namespace korvane
