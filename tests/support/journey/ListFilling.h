#pragma once

// Watches a list of the kit fill, frame by frame, from the moment it is first on the stage.

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/widget/CellView.h"
#include "tests/support/player/Player.h"
#include "tests/support/player/Screen.h"

namespace support {

/// The count of `list`'s rows at each frame, from the first frame that shows one of them (once the list is made and a
/// reply may have filled it) until it stops growing; empty when no row comes.
inline std::vector<int> rowCountsWhileFilling(Player& player, std::string_view list) {
    constexpr int kPatience = 240;
    const auto rows = [&] {
        const auto found = screen::find(list);
        return found.empty() ? 0 : found.front().as<engine::CellView>()->count();
    };
    std::vector<int> counts;
    for (int frame = 0; frame < kPatience && (counts.size() < 2 || counts.back() != counts[counts.size() - 2]);
         ++frame) {
        if (const int shown = rows(); shown > 0 || !counts.empty()) counts.push_back(shown);
        player.wait(Player::kFrame);
    }
    return counts;
}

/// Taps `target` with no frame between the finger's press and its lift, as the player's own tap lets none pass, and
/// watches `list` fill as `rowCountsWhileFilling` does.
inline std::vector<int> rowCountsAfterTap(Player& player, std::string_view target, std::string_view list) {
    const auto aim = player.find<engine::Node>(target)->worldBox().center();
    player.press(target);
    engine::director().input.release(aim);
    return rowCountsWhileFilling(player, list);
}

/// That a list's rows came one a frame, the first alone, until there were at least `least`.
inline void expectARowAFrame(const std::vector<int>& counts, int least) {
    ASSERT_FALSE(counts.empty()) << "the list never came";
    EXPECT_EQ(counts.front(), 1) << "the first row alone";
    EXPECT_GE(counts.back(), least);
    for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i] - counts[i - 1], 1) << "a row a frame";
}

}  // namespace support
