#pragma once

// The writes that an open price which follows what pays for it is tried with, and whether it then shows red; and the
// pieces toward a unit not owned, which its open roster page counts again.

#include <cstdint>
#include <functional>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/config/Colors.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "engine/base/Object.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "tests/support/player/Player.h"

namespace support {

struct PriceWrite {
    const char* what;
    std::function<void()> write;
    /// Whether the price shows red after the write.
    bool red;
    /// The snapshot to take after it, if any.
    const char* picture;
};

/// The coins run short, more of the item come (the stack `stack_id`, which holds `held`), and the coins come back: the
/// price turns red and back, and the count held is read again after each.
inline std::vector<PriceWrite> priceWrites(std::int64_t stack_id, int held, const char* picture) {
    const auto money = korvane::state::player().money();
    return {
        {"the coins run short", [] { korvane::state::player().editPlayerInfo([](auto& info) { info.set_money(0); }); },
         true, nullptr},
        {"more items", [=] { korvane::state::item().updateItemByCount(stack_id, held + 5); }, true, picture},
        {"the coins come back",
         [=] { korvane::state::player().editPlayerInfo([=](auto& info) { info.set_money(money); }); }, false, nullptr},
    };
}

/// Whether a price label's first piece is red, as a price that the player cannot pay is.
inline bool showsRed(const engine::Ref<engine::Text>& cost) {
    const auto rich = cost->rich();
    return rich && rich.as<engine::RichFlow>()->pieces().front()->color() == korvane::COLOR_RED;
}

/// Sets the pieces held toward a unit not owned, whose first row is `row` and whose pieces lie on bag page `page`, to
/// one, and expects the roster's open page to count them again.
template <class Row, class Page>
void expectPiecesCountedAgain(Player& player, const Row& row, Page page) {
    const auto pieces = korvane::state::item().getItem(row->piece_id(), page);
    ASSERT_TRUE(pieces) << "the veteran holds pieces of the unit that he lacks";
    ASSERT_GT(row->need_exp(), 1);
    korvane::state::item().updateItemByCount(pieces->id(), 1);
    player.wait(0.1);
    EXPECT_EQ(player.text("panel_unlock/label_num"), fmt::format("1/{}", row->need_exp()));
}

}  // namespace support
