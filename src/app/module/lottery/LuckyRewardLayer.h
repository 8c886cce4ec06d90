#pragma once

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/protobuf/logic/Promotion.pb.h"

namespace korvane {

/// The lucky rewards that a draw has won, with the lucky digit and the number drawn.
class LuckyRewardLayer : public PopupLayer {
public:
    LuckyRewardLayer(const ConfigMsg_pb::MissionRewardList& rewards, const LogicMsg_pb::LotteryInfo& info, int drawn);

private:
    void onShowReward(const Ref<ListView>& list, const ConfigMsg_pb::MissionRewardList& rewards);
};

}  // namespace korvane
