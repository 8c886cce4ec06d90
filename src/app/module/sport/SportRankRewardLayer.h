#pragma once

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/helper/links/SportArgs.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// The ranking reward brackets as the server lists them: the ladder's, or the apart-group battle's.
class SportRankRewardLayer : public PopupLayer {
public:
    using Rows = RecordView<ConfigMsg_pb::MissionRewardList>;

    explicit SportRankRewardLayer(SportRankRewardArgs args);

    /// The brackets shown: those with a rank range, and all when the player is placed; by their first rank.
    static std::vector<ConfigMsg_pb::MissionRewardList> shownBrackets(const LogicMsg_pb::RewardQueryList& reply);

private:
    void fillRow(Widget& row, const ConfigMsg_pb::MissionRewardList& bracket) const;

    Ref<Rows> list_rank;
    Request<LogicMsg_pb::RewardQueryList> query;
};

}  // namespace korvane
