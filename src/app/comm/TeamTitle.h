#pragma once

#include <optional>

/// Team titles, which the team's power earns one after the other (table `battle_effectiveness`).
namespace korvane::TeamTitle {

struct Standing {
    bool operator==(const Standing&) const = default;

    /// The power that the next title asks for; absent at the highest title.
    std::optional<int> next_power;
    /// Whether `POWER_LEVEL_UP` can raise the title now.
    bool can_update = false;
};

/// Of a player at title `power_level` with the team power `power`.
Standing standingOf(int power_level, int power);

}  // namespace korvane::TeamTitle
