#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/global/Record.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

/// The bag as the chooser of a hero's equipment: of a piece to wear in an empty slot, or of the accessories that an
/// accessory's star-up feeds. Either way its back and its confirmation lead to the equipment of that hero.
struct BagChooser {
    std::int64_t hero_id = 0;
    /// Feeds the accessory `BagArgs::selected_item` with up to 8 units of its slot, rather than wearing a piece.
    bool star_up = false;
    /// The units chosen before, which the chooser hides and hands back after those it adds.
    std::vector<LogicMsg_pb::ItemInfo> star_select;
};

struct BagArgs {
    static constexpr auto kScreen = "BagScene";
    std::optional<int> selected_item;
    std::optional<BagChooser> chooser;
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
