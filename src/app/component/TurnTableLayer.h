#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace ConfigMsg_pb {
class MissionRewardList;
}

namespace korvane {

/// A wheel of up to twelve prizes, which turns so that the prize won stops under the pointer at its top. Slots count
/// from 1 in the order of the prizes, clockwise, with slot 9 at the top when the wheel is built; its callers keep the
/// slot under the pointer and give the steps by `turnSteps`.
class TurnTableLayer : public Node {
public:
    static constexpr int kSlots = 12;
    static constexpr int kStartSlot = 9;
    /// Five seconds of turning down, two at an even speed and a pause.
    static constexpr double kSpinSeconds = 7.3;

    explicit TurnTableLayer(const ConfigMsg_pb::MissionRewardList& prizes);

    /// Turns ten whole turns and `steps` slots more, clockwise.
    void onTurn(int steps);

private:
    void addPrize(int slot, int item_id, int count, bool precious);
    /// Where a slot's prize stands within the wheel.
    Vec2 slotPlace(int slot) const;

    Ref<Node> face;
    Ref<Node> wheel;
    Ref<Node> light;
};

/// The slots that the wheel turns on so that slot `won` stops under the pointer, which is over slot `now`.
constexpr int turnSteps(int now, int won) {
    return now >= won ? now - won : TurnTableLayer::kSlots + now - won;
}

}  // namespace korvane
