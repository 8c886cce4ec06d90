#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace support {

/// Where a finger reaches a node, or what keeps it away.
struct Aim {
    static Aim at(const engine::Ref<engine::Node>& node);

    std::optional<engine::Vec2> point;
    /// The node that gets a touch there: the one aimed at, a part of it or one around it.
    engine::Ref<engine::Node> receiver;
    /// Without a point: the rest of a sentence about the node, such as "is off-screen".
    std::string obstacle;
};

/// A drag that brings a node nearer to the middle of a scroller that hides it.
struct RevealingDrag {
    /// Absent when no scroller hides the node, or the one that does cannot be reached.
    static std::optional<RevealingDrag> of(const engine::Ref<engine::Node>& node);
    /// A drag that brings a cell view's place, which has no cell off screen, nearer to its window.
    static std::optional<RevealingDrag> toPlace(std::string_view target);

    engine::Vec2 from;
    engine::Vec2 travel;
};

}  // namespace support
