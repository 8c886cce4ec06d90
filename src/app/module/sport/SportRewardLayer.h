#pragma once

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// The reward of the ladder bracket that holds one rank.
class SportRewardLayer : public PopupLayer {
public:
    explicit SportRewardLayer(int rank);

private:
    void showRewardList(const LogicMsg_pb::RewardQueryList& reply);

    int rank;
    Ref<ListView> list_sure;
    Request<LogicMsg_pb::RewardQueryList> query;
};

}  // namespace korvane
