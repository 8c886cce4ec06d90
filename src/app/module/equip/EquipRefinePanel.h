#pragma once

#include "app/protobuf/logic/Item.pb.h"
#include "engine/scene/Node.h"

namespace korvane {

/// The refine panel of a piece: its random attributes at its refine level and at the next, open ones in their
/// level's colour and closed ones grey, and what the next level costs.
class EquipRefinePanel {
public:
    /// `bg` is the workshop's frame, which holds the panel and the title.
    explicit EquipRefinePanel(Ref<Node> bg) : bg(std::move(bg)) {}

    void draw(const LogicMsg_pb::ItemInfo& piece);

private:
    Ref<Node> bg;
};

}  // namespace korvane
