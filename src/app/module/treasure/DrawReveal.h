#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/csv/rows/GunRow.h"
#include "app/helper/links/ShopArgs.h"

namespace korvane {

/// How a drawn gun is shown: new, or as the pieces that it turns into.
struct GunReveal {
    GunRow gun;
    bool owned = false;
};

/// The gun reveal of entry `index` of a draw: a gun is owned when the copy taken before the draw has it, or when an
/// earlier entry of the draw is the same gun. Entries that are no guns, such as pieces written in place of owned guns,
/// never count. Absent for an entry that is no gun or whose gun has no row: such an item shows as it is.
std::optional<GunReveal> revealGun(const std::vector<DrawnItem>& drawn, std::size_t index,
                                   const std::set<int>& owned_guns);

/// What the price line of a chest's result says for another draw of the same size.
struct ChestPriceState {
    int type = 1;
    int draws = 1;
    int one_draw_tickets = 0;
    int ten_draw_tickets = 0;
    /// The chest's next free single draw is due.
    bool free_due = false;
    /// The coin chest's draws of today.
    int coin_draws_today = 0;
};
std::string chestPriceLine(const ChestPriceState& state);

}  // namespace korvane
