#pragma once

#include <vector>

#include "app/protobuf/logic/Item.pb.h"
#include "engine/scene/Node.h"

namespace korvane {

/// The enhance panel of a regular slot: the piece's base attributes with the slot's bonus now and at the next level,
/// and the price of that level. After a good step, what the step added rises beside each attribute.
class EquipEnhancePanel {
public:
    /// `bg` is the workshop's frame, which holds the panel and the title.
    explicit EquipEnhancePanel(Ref<Node> bg) : bg(std::move(bg)) {}

    void draw(const LogicMsg_pb::ItemInfo& piece, int slot, int level, bool after_reply, bool automatic);
    /// The automatic mode's button says how to stop it while it runs, and the single step waits.
    void showAutomatic(bool on);

private:
    Ref<Node> bg;
    /// What each base attribute gains by the next level.
    std::vector<int> base_gains;
};

}  // namespace korvane
