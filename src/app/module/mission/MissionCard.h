#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace ConfigMsg_pb {
class MissionRewardList;
}
namespace LogicMsg_pb {
class MissionInfo;
}

namespace korvane {

class MissionRow;

/// Fills a copy of "panel_mission", which may have shown another mission, and tags it and its buttons with the
/// mission's id. `extras` are the rewards beside
/// the row's coins and experience.
void fillMissionCard(Node& card, const LogicMsg_pb::MissionInfo& mission, const MissionRow& row,
                     const ConfigMsg_pb::MissionRewardList& extras);
/// Shows the mission's progress again on a card that it fills, and its reward once it is complete, leaving the card's
/// motion and the light of a reward that it offered already as they are.
void showMissionProgress(Node& card, const LogicMsg_pb::MissionInfo& mission, const MissionRow& row);
/// Whether the card offers its reward, in place of the way to its mission.
bool isClaimable(const Ref<Node>& card);

}  // namespace korvane
