#include <string>

#include <fmt/format.h>

#include "app/csv/CSVTables.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/OtherArgs.h"
#include "bench/screens/Samples.h"
#include "sandbox/core/Role.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Game.h"

namespace bench {
namespace {

/// The talent tree as the hero's talent button opens it, and the first talent of the hero that it shows, which the
/// veteran can activate: its name in the tree.
std::string openTalents(support::Game& game) {
    korvane::Router::enterScene(korvane::TalentArgs{});
    game.player.wait(1.5);
    const auto shown = game.player.text("Hero_Info/Title");
    int first = 0;
    game.sandbox.edit(sandbox::kVeteran, [&](sandbox::Role& role) {
        for (const auto& hero : role.get(sandbox::kHeroes).list()) {
            const auto row = korvane::csv<korvane::MercenaryRow>(hero.mercenary_id());
            if (first == 0 && hero.unlock() == 1 && row && row->name() == shown && hero.gifts().list_size() > 0)
                first = hero.gifts().list(0).nodes().list(0).id();
        }
    });
    return fmt::format("talent_item_{}", first);
}

}  // namespace

/// The talent tree's activation, and the full talent that raising it to its last level shows.
void addGrowthSamples(ScreenSamples& samples) {
    // Any account will do for the timing; the veteran's own is at hand.
    samples.scene<korvane::OtherArgs>(
        [] { return korvane::OtherArgs{.account_id = korvane::state::player().account_id()}; });
    samples.state({.screen = korvane::TalentArgs::kScreen,
                   .name = "activate",
                   .play = [](support::Game& game) { game.player.tap(openTalents(game)).wait(0.5); },
                   .part = "TalentActiveLayer"});
    samples.state({.screen = korvane::TalentArgs::kScreen,
                   .name = "full",
                   .play =
                       [](support::Game& game) {
                           const auto talent = openTalents(game);
                           game.player.tap(talent).wait(0.5).tap("TalentActiveLayer/ActiveBtn").wait(1.5);
                           game.player.tap(talent).wait(0.5);
                           for (int taps = 0; taps < 20 && game.player.sees("TalentUpgradeLayer"); ++taps)
                               game.player.tap("TalentUpgradeLayer/ActiveBtn").wait(0.5);
                           game.player.expectShown("TalentFinishLayer").wait(0.5);
                       },
                   .part = "TalentFinishLayer"});
}

}  // namespace bench
