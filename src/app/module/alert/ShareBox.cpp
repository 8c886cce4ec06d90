#include "app/module/alert/ShareBox.h"

#include "app/config/Lang.h"
#include "app/csv/rows/PartakeRewardsRow.h"
#include "app/face/LoginAccount.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/system/AccountBinding.h"
#include "app/system/sdk/SdkHelper.h"

namespace korvane {

ShareBox::ShareBox(ShareType type) : DialogBox("ShareBox.csb", {.closable = true}) {
    name("ShareBox");
    const auto row = csv<PartakeRewardsRow>(static_cast<int>(type));
    share_type = type;
    // Only some occasions have a row, and with it a reward.
    share_text = row ? row->content() : LANG("SHARE_DEFAULT_TEXT");

    const auto content = panel->child<Text>("label_content");
    content->setRich(row ? row->suggest() : LANG("SHARE_DEFAULT_SUGGEST"));
    helper::layout::link(helper::layout::LinkMode::Center, 0, 3, {panel->child("img_mark"), content});
    panel->child<Text>("label_reward")
        ->setRich(row ? LANG("SHARE_REWARD", {{"num", row->diamond()}}) : "<gb-2>" + share_text);
    childStroke(setUpButton("btn_share", "", [this] { onBtnShare(); }), "label");
}

void ShareBox::onEnter() {
    helper::sdkInterface::shared().selo_share_box = this;
    helper::sdk::shareInit(*this);
    log::info("ShareBox:onEnter ...");
}

void ShareBox::onExit() {
    // A box that was opened over this one stays the kit's.
    if (auto& open = helper::sdkInterface::shared().selo_share_box; open.node().get() == this) open = {};
    helper::sdk::shareExit();
    log::info("ShareBox:onExit ...");
}

void ShareBox::onBtnShare() {
    if (loginAccount().is_guest) {
        helper::pop::alert(LANG("ACCOUNT_BIND_FIRST"), {checkSDKAccountBind}, {});
    } else {
        helper::sdk::share(share_type);
    }
}

void ShareBox::claimReward() {
    // Without the reward the box has done its part.
    reward.onFailure([this](RequestEnd) { removeFromParent(); });
    reward.send(PROTO<Base_pb::Int32ID>(static_cast<int>(share_type)));
}

void ShareBox::onShareRewardResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    // An occasion without a reward of its own is only marked as shared.
    if (rewards.list_size() > 0) helper::pop::item(rewards);
    removeFromParent();
}

}  // namespace korvane
