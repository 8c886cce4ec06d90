#pragma once

#include <optional>
#include <vector>

#include "app/global/Record.h"
#include "app/protobuf/logic/Item.pb.h"

/// Which stacks each way of showing the bag lists, and in what order.
namespace korvane::bag {

using Stack = LogicMsg_pb::ItemInfo;

/// What the grid is for: the plain bag, or one of the equipment features' choosers.
struct BagMode {
    /// A piece whose slot the list is filtered by.
    std::optional<int> slot_piece;
    bool split = false;
    bool star_up = false;
};

/// A place of the grid: a stack, or in the accessory chooser one unit of it; empty places fill the last rows.
struct BagCell {
    Record<Stack> stack;
    /// Which unit of the stack, from 0, in the accessory chooser.
    int unit = 0;
};

/// So many places show at the least, in rows of `kColumns`.
inline constexpr int kColumns = 4;
inline constexpr int kLeastRows = 10;

/// The tab's stacks, filtered and ordered for the mode; `stacks` are those of the tab's own type, or of the
/// equipment tab in a chooser.
Records<Stack> tabItems(int tab, const BagMode& mode, Records<Stack> stacks);

/// The grid's places: a stack to a place or, in the accessory chooser, a unit to a place, leaving out a unit for each
/// entry of `chosen` of the same stack; padded with empty places to whole rows, and to at least `kLeastRows` rows.
std::vector<BagCell> gridCells(const Records<Stack>& items, bool star_up, const std::vector<Stack>& chosen = {});

}  // namespace korvane::bag
