/*
 * Compares the team's power with what the row one title higher asks for.
 */
#include "app/comm/TeamTitle.h"

#include <limits>

#include "app/csv/rows/BattleEffectivenessRow.h"

namespace korvane::TeamTitle {

Standing standingOf(int power_level, int power) {
    // Adding 1 to the largest int would overflow.
    if (power_level == std::numeric_limits<int>::max()) return {};
    const auto next = csv<BattleEffectivenessRow>(power_level + 1);
    if (!next) return {};
    return {next->power(), next->power() <= power};
}

}  // namespace korvane::TeamTitle
