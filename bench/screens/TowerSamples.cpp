#include "app/helper/links/StageArgs.h"
#include "app/helper/links/TowerArgs.h"
#include "bench/screens/Samples.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/tower/Tower.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/state/FromText.h"

namespace bench {

namespace {

/// A sweep has taken the climb to floor 10, the upper floors are still closed, and no box waits to be opened over the
/// column.
void sweptToTheCloud(sandbox::Sandbox& server) {
    server.edit(sandbox::kVeteran, [](sandbox::Role& role) {
        role.flags().set_tower_finish(10);
        role.flags().set_tower_vip_open(0);
        sandbox::dropTowerBoxes(role);
    });
}

}  // namespace

/// The tower under its cloud after a sweep, and the sweep's findings, floor by floor, one of them with a treasure box.
void addTowerSamples(ScreenSamples& samples) {
    samples.scene<korvane::TowerArgs>([] { return korvane::TowerArgs{}; }, sweptToTheCloud);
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
