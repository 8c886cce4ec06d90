#pragma once

#include <vector>

#include "app/protobuf/config/Reward.pb.h"
#include "engine/scene/Node.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// A wheel of up to twelve prizes that turns a given number of slots, plus ten full turns, under the pointer at the
/// top. Slot k (from 1) stands at 30k degrees clockwise from three o'clock, so slot 9 is at the top when it is built.
class TurnTableLayer : public Node {
public:
    explicit TurnTableLayer(const std::vector<ConfigMsg_pb::MissionReward>& prizes);

    /// Turns by `steps` slots, in 7.3 s.
    void onTurn(int steps);

private:
    void addSlot(int slot, const ConfigMsg_pb::MissionReward& prize);
    /// Puts the highlight under the pointer again, in the wheel's frame as it stands.
    void placeHighlight();

    Ref<Panel> main_node;
    Ref<Node> wheel;
    Ref<Node> highlight;
};

}  // namespace korvane
