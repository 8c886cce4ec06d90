#pragma once

#include <algorithm>

#include "tests/support/player/Player.h"

namespace korvane {

/// How many stars the campaign map shows under a stage.
inline int litStars(support::Player& player, const std::string& stage) {
    const auto node = player.find(stage);
    return static_cast<int>(std::ranges::count_if(node->children(), [](const engine::Ref<engine::Node>& part) {
        engine::Inspection seen;
        part->inspect(seen);
        return !seen.pictures.empty() && seen.pictures.front().ends_with("hex_star.png");
    }));
}

}  // namespace korvane
