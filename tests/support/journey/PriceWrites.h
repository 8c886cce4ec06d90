#pragma once

// The writes that an open price which follows what pays for it is tried with, and whether it then shows red.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/config/Colors.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "engine/base/Object.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"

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

}  // namespace support
