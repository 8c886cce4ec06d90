#pragma once

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Mission.pb.h"

namespace korvane {

/// The lottery's rules, with the rewards of the rank bands and of the lucky draws. The few rows of the two tables
/// scroll with the rules, in the one list.
class TicketRulsLayer : public PopupLayer {
public:
    TicketRulsLayer();

protected:
    void onEnter() override;

private:
    void onRewardResp(const LogicMsg_pb::RewardQueryList& tables);
    /// A row of rank rewards, at its place under the rank heading.
    void showReward(const ConfigMsg_pb::MissionRewardList& group, int place);
    /// A row of lucky rewards, at the end.
    void showLuckReward(const ConfigMsg_pb::MissionRewardList& group);

    Ref<ListView> list_all;
    Kept<Widget> panel_reward;
    Kept<Widget> panel_reward2;
    Request<LogicMsg_pb::RewardQueryList> rewards;
};

}  // namespace korvane
