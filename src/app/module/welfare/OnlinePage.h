#pragma once

#include <optional>

#include "app/face/Request.h"
#include "app/module/welfare/WelfarePage.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "engine/widget/Text.h"

namespace korvane {

/// The time online: the minutes online so far and the rewards that they open.
class OnlinePage : public WelfarePage {
public:
    OnlinePage(Ref<WelfareLayer> frame, Ref<Node> panel);

    void open() override;

private:
    void onOnlineRewardQueryResp(const LogicMsg_pb::OnlineRewardsList& list);
    void showOnlineRewardsList(const LogicMsg_pb::OnlineRewardsList& list);
    void fillOnlineRow(Widget& row, const LogicMsg_pb::OnlineRewards& entry);
    int onlineMinutes() const;
    void showOnlineMinutes();
    void onGetOnlineRewardClick(int index, Ref<Widget> button);
    void onOnlineRewardGetResp(const ConfigMsg_pb::MissionRewardList& rewards, const int& index);

    Ref<RecordView<LogicMsg_pb::OnlineRewards>> online_list;
    Ref<Text> online_time;
    /// The minutes that the rows were last drawn with.
    std::optional<int> shown_minutes;

    Request<LogicMsg_pb::OnlineRewardsList> online_query;
    Request<ConfigMsg_pb::MissionRewardList, int> online_claim;
};

}  // namespace korvane
