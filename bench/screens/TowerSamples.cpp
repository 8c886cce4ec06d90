#include "app/helper/links/TowerArgs.h"
#include "bench/screens/Samples.h"
#include "tests/support/state/FromText.h"

namespace bench {

/// The sweep's findings, floor by floor, one of them with a treasure box.
void addTowerSamples(ScreenSamples& samples) {
    samples.popup<korvane::TowerSouArgs>([] {
        korvane::TowerSouArgs args;
        for (int floor = 1; floor <= 4; ++floor) {
            args.rows.push_back(
                support::msg(fmt::format("level: {} tower_treasure: {} rewards {{ list {{ type_id: 2 num: {} }} "
                                         "list {{ type_id: 30003 num: 2 }} list {{ type_id: 7012 num: 1 }} }}",
                                         floor, floor == 3 ? 1 : 0, 40 + 10 * floor)));
        }
        return args;
    });
    // The floors come in one by one, and the button wakes once the last has.
    samples.unfolding(korvane::TowerSouArgs::kScreen, 2.5);
    samples.popup<korvane::TowerBoxArgs>([] {
        return korvane::TowerBoxArgs{.rewards =
                                         support::msg("list { type_id: 2 num: 20 } list { type_id: 30003 num: 3 } "
                                                      "list { type_id: 7012 num: 1 } list { type_id: 5304 num: 1 }")};
    });
}

}  // namespace bench
