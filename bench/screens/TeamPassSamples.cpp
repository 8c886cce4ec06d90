#include "app/face/Router.h"
#include "app/helper/links/StageArgs.h"
#include "bench/screens/Samples.h"
#include "tests/support/journey/Game.h"

namespace bench {

/// The room list of a co-op stage that nobody has opened a room on.
void addTeamPassSamples(ScreenSamples& samples) {
    samples.state({.screen = korvane::TeamPassArgs::kScreen,
                   .name = "rooms",
                   .play =
                       [](support::Game& game) {
                           korvane::Router::enterScene(korvane::TeamPassArgs{});
                           game.player.wait(1.5).tap("btn_challenge").expectShown("TeamPassTeamLayer").wait(1.5);
                       },
                   .part = "TeamPassTeamLayer"});
}

}  // namespace bench
