#pragma once

#include <string_view>

#include "engine/layout/Reader.h"

namespace engine::layout {

/// How one kind of element becomes a node.
struct ElementKind {
    std::string_view tag;
    Ref<Node> (*make)();
    /// Applies the attributes that are the kind's own. The node has its anchor, and its size if both sides are given.
    void (*configure)(Node&, Reader&);
};

/// Null for an unknown tag.
const ElementKind* findElementKind(std::string_view tag);

}  // namespace engine::layout
