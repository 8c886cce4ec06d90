#include <string>
#include <string_view>
#include <utility>

#include "app/face/Router.h"
#include "app/helper/links/EventArgs.h"
#include "bench/screens/Samples.h"
#include "tests/support/journey/Game.h"

namespace bench {
namespace {

/// The events hub on the tab of the event of `key`, once its page has come.
void openEventTab(support::Game& game, std::string_view key) {
    korvane::Router::enterScene(korvane::ActivityArgs{});
    game.player.wait(1);
    game.player.openEventTab(key);
}

}  // namespace

/// The states of the events and the welfare screen that only a player's taps reach: the sign-in draw's wheel, the
/// lucky wheel's page, the exchange page and each other kind of page of the events hub.
void addEventSamples(ScreenSamples& samples) {
    samples.state({.screen = korvane::WelfareArgs::kScreen,
                   .name = "draw",
                   .play =
                       [](support::Game& game) {
                           korvane::Router::enterScene(korvane::WelfareArgs{});
                           // The fifth sign-in of the month opens the draw.
                           game.player.wait(2).tap("panel1/list_view/#4").wait(1.5);
                           game.player.tap("btn_draw").expectShown("SignInDraw");
                       },
                   .unfolds = 1});
    samples.state({.screen = korvane::ActivityArgs::kScreen, .name = "wheel", .play = [](support::Game& game) {
                       openEventTab(game, "PRO_TREASURE");
                   }});
    samples.state({.screen = korvane::ActivityArgs::kScreen, .name = "exchange", .play = [](support::Game& game) {
                       openEventTab(game, "ITEM_EXCHANGE");
                   }});
    // Each of the hub's other kinds of page.
    for (const auto& [name, key] :
         {std::pair{"ranking", "TOP_TEN_POWER"}, std::pair{"login", "LOGIN_REWARD"}, std::pair{"wealth", "WEALTH"},
          std::pair{"notice", "TEXT_PASS"}, std::pair{"top-up", "SINGLE_PAY"}, std::pair{"sale", "DAILY_SALE"},
          std::pair{"cards", "MONTH_TICKET"}}) {
        samples.state({.screen = korvane::ActivityArgs::kScreen,
                       .name = name,
                       .play = [key = std::string(key)](support::Game& game) { openEventTab(game, key); }});
    }
}

}  // namespace bench
