#pragma once

#include "app/protobuf/logic/Arsenal.pb.h"
#include "engine/scene/Node.h"

namespace engine {
class ScrollView;
}

/// The strips of events and rewards that both adventure views show.
namespace korvane::adventure {

/// An event's frame and picture, its text shown while it is pressed, in a strip that takes the list's place. Events
/// that the table lacks are left out. Gives the number of events shown.
int fillEvents(Ref<ScrollView> list, const LogicMsg_pb::AdventureInfoEvent& adventure, bool first_slot_only);
/// The merged rewards, each extra one marked, in the same way; items that the table lacks are left out. Gives the
/// number shown.
int fillRewards(Ref<ScrollView> list, const LogicMsg_pb::AdventureInfoEvent& adventure);

}  // namespace korvane::adventure
