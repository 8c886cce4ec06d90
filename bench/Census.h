#pragma once

#include <unordered_map>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace bench {

/// Follows every node that it has met on the stage, so one that is kept after it has left still counts.
class Census {
public:
    double liveNodes() {
        std::erase_if(met, [](const auto& entry) { return !entry.second; });
        meet(engine::director().scene());
        meet(engine::director().overlay());
        return static_cast<double>(met.size());
    }

private:
    void meet(const engine::Ref<engine::Node>& node) {
        if (!node) return;
        met.emplace(node.get(), node);
        for (const auto& child : node->ownChildren()) meet(child);
    }

    std::unordered_map<const engine::Node*, engine::Ref<engine::Node>> met;
};

}  // namespace bench
