#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/ShopArgs.h"

namespace ConfigMsg_pb {
class MissionRewardList;
}
namespace LogicMsg_pb {
class RewardQueryList;
}

namespace korvane {

/// The reward for the first top-up. Until then its button leads to the top-up screen; after it, it claims.
class FristChargeLayer : public PopupLayer {
public:
    explicit FristChargeLayer(FirstPayArgs args);

protected:
    void onEnter() override;

private:
    void drawOffer();
    void onBtn(Ref<Widget> button);
    void onRewardsResp(const LogicMsg_pb::RewardQueryList& rewards);
    void onClaimResp(const ConfigMsg_pb::MissionRewardList& rewards);

    Answer<void()> call_back;
    Ref<Node> root;
    Ref<Button> btn_charge;
    Request<LogicMsg_pb::RewardQueryList> rewards_query;
    Request<ConfigMsg_pb::MissionRewardList> claim;
};

}  // namespace korvane
