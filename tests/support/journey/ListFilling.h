#pragma once

// Watches a list of the kit fill, frame by frame, from the moment it is first on the stage.

#include <string_view>
#include <vector>

#include "engine/widget/CellView.h"
#include "tests/support/player/Player.h"
#include "tests/support/player/Screen.h"

namespace support {

/// The list's count of rows at each frame from its making until it stops growing, faded in or not; empty when it
/// never comes.
inline std::vector<int> rowCountsWhileFilling(Player& player, std::string_view list) {
    constexpr int kPatience = 240;
    std::vector<int> counts;
    for (int frame = 0; frame < kPatience && (counts.size() < 2 || counts.back() != counts[counts.size() - 2]);
         ++frame) {
        if (const auto found = screen::find(list); !found.empty())
            counts.push_back(found.front().as<engine::CellView>()->count());
        player.wait(Player::kFrame);
    }
    return counts;
}

}  // namespace support
