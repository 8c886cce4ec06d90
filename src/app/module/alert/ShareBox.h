#pragma once

#include "app/face/Request.h"
#include "app/module/alert/DialogBox.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/system/sdk/SdkScreens.h"

namespace korvane {

/// Offers to share an achievement through the publisher's kit, for a reward.
class ShareBox : public DialogBox, public SdkShareBox {
public:
    explicit ShareBox(ShareType type);

    void claimReward() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onBtnShare();
    void onShareRewardResp(const ConfigMsg_pb::MissionRewardList& rewards);

    Request<ConfigMsg_pb::MissionRewardList> reward{this, GameCmd_pb::SHARE_REWARD_GET, &ShareBox::onShareRewardResp};
};

}  // namespace korvane
