#pragma once

// What the ladder's reward pop-ups show alike.

#include "app/face/PopupLayer.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane::ladder_rewards {

/// A reward's icon in a cell of its scaled size, the glowing item with its glow.
Ref<Widget> iconCell(const ConfigMsg_pb::MissionReward& reward);
/// Closes a reward pop-up, after which the ladder beneath takes its bracket replies again.
void closeAndShowLadder(PopupLayer& popup);

}  // namespace korvane::ladder_rewards
