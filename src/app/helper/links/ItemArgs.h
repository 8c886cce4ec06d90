#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/Prelude.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

/// The pieces ticked for splitting, by slot: a slot may be empty while later ones are filled. The workshop, the bag
/// chooser and its detail panel share one list, so that a tick made in the chooser is seen by the workshop.
struct SplitChoice {
    static constexpr int kSlots = 5;

    std::array<std::optional<LogicMsg_pb::ItemInfo>, kSlots> slots;

    int count() const {
        int filled = 0;
        for (const auto& slot : slots) filled += slot ? 1 : 0;
        return filled;
    }
    /// The first empty slot, from 0; absent when all are taken.
    std::optional<int> firstFree() const {
        for (int i = 0; i < kSlots; ++i)
            if (!slots[i]) return i;
        return std::nullopt;
    }
};

/// The bag. Without a hero or a split list it is the plain bag, with four tabs.
struct BagArgs {
    static constexpr auto kScreen = "BagScene";
    /// The design id of a stack to select once the grid stands.
    std::optional<int> selected_item;

    /// As a chooser for a hero's slot or accessory: the hero, to whose sheet the bag returns.
    std::optional<std::int64_t> hero_id;
    /// A piece whose slot the chooser lists.
    std::optional<int> item_id;
    /// 1 for the chooser of an empty slot, whose detail panel puts the piece on.
    int layer_type = 0;

    /// The chooser of accessories fed to another: the units picked before, which it leaves out and counts.
    bool is_star_up = false;
    std::vector<LogicMsg_pb::ItemInfo> has_select;

    /// The chooser of pieces to split, laid over the workshop, which hears `on_split` with the list as it leaves.
    bool is_fenjie = false;
    std::shared_ptr<SplitChoice> item_list;
    Answer<void(std::shared_ptr<SplitChoice>)> on_split;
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
    Answer<void()> call_back;
    /// How many are missing.
    int num = 0;
    bool is_potential = false;
    bool is_equip_price = false;
};

/// One item on its own in a pop-up, to look at: another player's, shown in chat.
struct BagDetailArgs {
    static constexpr auto kScreen = "BagDetail";
    LogicMsg_pb::ItemInfo item;
};

/// What a floor of the trial tower may give, in the workshop's preview.
struct TowerRewardsArgs {
    static constexpr auto kScreen = "MeltResult";
    /// The floor's `reward_id` in the table `tower_rewards`.
    int tower_index = 0;
    int tower = 1;
};

struct MeltShopArgs {
    static constexpr auto kScreen = "MeltShopScene";
};

}  // namespace korvane
