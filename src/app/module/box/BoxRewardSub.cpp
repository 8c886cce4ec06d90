/*
 * Shows the rewards of a score chest in a row and lets the player claim them once the score is
 * reached. The opener decides whether it is reached; OK then either explains with a message or
 * sends the claim. The claim's answer goes to the opener's call-back, and the popup closes.
 */
#include "app/module/box/BoxRewardSub.h"

#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kGap = 10;

}  // namespace

BoxRewardSub::BoxRewardSub(bool reached, const ConfigMsg_pb::MissionRewardList& rewards, int score, int claim_index,
                           Answer<void(const ConfigMsg_pb::MissionRewardList&)> claimed)
    : can_get(reached),
      index(claim_index),
      on_claimed(std::move(claimed)),
      claim(this, GameCmd_pb::PRO_SCORE_TREASURE_REWARD_GET, [this](const ConfigMsg_pb::MissionRewardList& got) {
          // The call-back runs before the removal, because removing the popup may destroy it along
          // with the call-back it holds.
          if (on_claimed) on_claimed(got);
          removeFromParent();
      }) {
    name("BoxRewardSub");
    const auto root = Layouts::loadJson(*this, "PassRewardSub.csb");
    root->child<Text>("label_need")->text("");
    const auto title = root->child<Text>("label_title");
    title->setRich(LANG("SPECIALBOX_STAR", {{"score", score}}));
    // Centred over the rewards, in place of the chapter's two labels.
    title->anchor(kCenter).px(root->child("img_well")->px());
    root->child("img_bg/img_title")->hide();
    const auto list = root->child<ListView>("listview");
    double width = 0;
    for (const auto& reward : rewards.list()) {
        const auto icon =
            helper::component::createItemIcon(reward.type_id(), {.count = std::int64_t{reward.num()}, .tip = true});
        width += icon->size().width + kGap;
        list->pushItem(icon);
    }
    // The list shrinks to its icons but keeps its layout width as the upper limit: three icons 90
    // wide need 300 with their gaps, so a list 400 wide becomes 300.
    list->size(std::min(width, list->size().width), list->size().height);
    list->refreshView();
    root->child<Widget>("btn_ok")->onTouch(ClickServices::commClickHandler(this, &BoxRewardSub::onBtnOk));
    root->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(root->child("img_bg"));
}

void BoxRewardSub::onBtnOk(Ref<Widget> button) {
    if (!can_get) return helper::pop::message(LANG("SPECIALBOX_GOOD"));
    // The index is the opener's name for the chest; the score box passes the chest's score for it.
    claim.send(PROTO<Base_pb::Int32ID>(index), {}, button);
}

}  // namespace korvane
