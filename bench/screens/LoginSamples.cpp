#include <string>
#include <utility>

#include "bench/City.h"
#include "bench/screens/Samples.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Game.h"

namespace bench {
namespace {

constexpr auto kLoginScreen = "LoginScene";

/// A client started afresh on the login screen, with `account` signed in and its zone chosen.
void startAfresh(support::Game& game, std::string_view account) {
    game.restartClient();
    game.player.signIn(account).wait(1);
}

/// Back in the veteran's city on a fresh client, as the other screens expect it.
void backToTheVeteran(support::Game& game) {
    game.sandbox.setQueue(0);
    game.restartClient();
    game.player.enterCity(sandbox::kVeteran).wait(3);
    if (const auto greeting = frontPopup()) greeting->removeFromParent();
}

/// A way in that a new account takes up to `until`: its login, the choice of its first hero and the words before its
/// first battle.
ScreenState wayIn(std::string name, std::string account, std::string until) {
    return {.screen = kLoginScreen,
            .name = std::move(name),
            .play =
                [account = std::move(account), until](support::Game& game) {
                    startAfresh(game, account);
                    game.player.tap("btn_login").expectShown("RoleSelect").wait(1);
                    if (until == "RoleSelect") return;
                    game.player.tap("RoleSelect/panel1").tap("RoleSelect/btn_start").expectShown(until).wait(2);
                },
            .part = until,
            .undo = backToTheVeteran};
}

}  // namespace

/// The ways into the game before the city: the list of zones, the queue that a full server keeps, a new account's
/// choice of hero and the words before its first battle, the name that it is asked for in the city, and the city's
/// notice of a lost connection.
void addLoginSamples(ScreenSamples& samples) {
    samples.state({.screen = kLoginScreen,
                   .name = "zones",
                   .play =
                       [](support::Game& game) {
                           startAfresh(game, sandbox::kVeteran);
                           game.player.tap("panel_login/img_zone").wait(1).expectShown("zone_layer");
                       },
                   .part = "zone_layer",
                   .undo = backToTheVeteran});
    samples.state({.screen = kLoginScreen,
                   .name = "queue",
                   .play =
                       [](support::Game& game) {
                           game.sandbox.setQueue(40);
                           startAfresh(game, sandbox::kVeteran);
                           game.player.tap("btn_login").wait(1).expectShown("_login_queue_layer");
                       },
                   .part = "_login_queue_layer",
                   .undo = backToTheVeteran});
    samples.state(wayIn("roles", "gallery-recruit-1", "RoleSelect"));
    samples.state(wayIn("start-words", "gallery-recruit-2", "StartWords"));
    samples.state({.screen = "MainScene",
                   .name = "naming",
                   .play =
                       [](support::Game& game) {
                           game.restartClient();
                           game.player.enterCity("gallery-recruit-3").expectShown("IntitleLayer").wait(1);
                       },
                   .part = "IntitleLayer",
                   .undo = backToTheVeteran});
    samples.state({.screen = "MainScene",
                   .name = "offline",
                   .play =
                       [](support::Game& game) {
                           game.sandbox.setOnline(false);
                           game.sandbox.dropConnections();
                           game.player.wait(1).expectShown("_net_status_node_");
                       },
                   .part = "_net_status_node_",
                   .undo =
                       [](support::Game& game) {
                           game.sandbox.setOnline(true);
                           backToTheVeteran(game);
                       }});
}

}  // namespace bench
