#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// The nine rewards of a pick where they lay, and the order in which the drawn ones came.
class RichmanLog : public PopupLayer {
public:
    RichmanLog(const ConfigMsg_pb::MissionRewardList& cards, std::shared_ptr<std::vector<int>> rwd_orders);

private:
    /// A card is filled once, as the log shows all nine and never scrolls.
    static void showCard(Widget& card, const std::optional<ConfigMsg_pb::MissionReward>& entry, int place);
};

}  // namespace korvane
