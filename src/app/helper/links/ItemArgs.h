#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/global/Record.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

struct BagArgs {
    static constexpr auto kScreen = "BagScene";
    std::optional<int> selected_item;
};

struct BagChoseArgs {
    static constexpr auto kScreen = "BagChose";
    Record<LogicMsg_pb::ItemInfo> item;
};

/// The ways to obtain an item or, without one, a piece of equipment for a slot.
struct AccGetArgs {
    static constexpr auto kScreen = "AccGet";
    std::optional<int> item_id;
    std::optional<int> pos;
    /// The hero to whose equipment the shops lead back.
    std::optional<std::int64_t> hero_id;
    /// Runs when the close button is pressed, and after a purchase.
    std::function<void()> call_back;
    /// How many are missing.
    int num = 0;
    bool is_potential = false;
    bool is_equip_price = false;
};

struct MeltShopArgs {
    static constexpr auto kScreen = "MeltShopScene";
};

}  // namespace korvane
