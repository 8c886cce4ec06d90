#pragma once

#include <memory>
#include <vector>

#include "app/protobuf/config/Reward.pb.h"
#include "app/system/PopupLayer.h"

namespace korvane {

/// The nine rewards of a pick where they lay, and the order in which the drawn ones came.
class RichmanLog : public PopupLayer {
public:
    RichmanLog(const ConfigMsg_pb::MissionRewardList& cards, std::shared_ptr<std::vector<int>> rwd_orders);
};

}  // namespace korvane
