#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// A score chest: what it holds, and its claim once the score has reached it.
class BoxRewardSub : public PopupLayer {
public:
    BoxRewardSub(bool can_get, const ConfigMsg_pb::MissionRewardList& rewards, int score, int index,
                 Answer<void(const ConfigMsg_pb::MissionRewardList&)> on_claimed);

private:
    void onBtnOk(Ref<Widget> button);

    bool can_get;
    int index;
    Answer<void(const ConfigMsg_pb::MissionRewardList&)> on_claimed;
    Request<ConfigMsg_pb::MissionRewardList> claim;
};

}  // namespace korvane
