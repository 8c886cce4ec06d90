#pragma once

#include "app/Prelude.h"
#include "engine/widget/Widget.h"

namespace CommonBattle_pb {
class BattleHPlayerInfo;
}

/// The member slots of a team room's view, which the co-op and the apart-group rooms share.
namespace korvane::helper::room {

/// Shows a member in a slot that holds "label_name", "panel_half" and "panel_power" (with "atlasLabel"): the name as
/// it stands, the head hero's half-figure and the power. Without a member the slot shows the leader's head hero as a
/// black silhouette, and no name or power.
void fillSlot(Widget& slot, const CommonBattle_pb::BattleHPlayerInfo* member, int leader_hero_id);

}  // namespace korvane::helper::room
