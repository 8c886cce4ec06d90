#include "app/face/Router.h"
#include "app/global/LeagueManager.h"
#include "app/helper/links/PushArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/protobuf/GameCmd.pb.h"
#include "bench/screens/Samples.h"
#include "sandbox/Sandbox.h"
#include "sandbox/core/Rules.h"
#include "sandbox/features/league/GuildWar.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Game.h"

namespace bench {

using namespace korvane;

namespace {

/// The slot machine, the war tab and the war map need a guild, which the veteran does not hold.
void joinAGuild(sandbox::Sandbox& server) {
    server.edit(sandbox::kVeteran,
                [](sandbox::Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
}

/// Signs the veteran's guild up for a war, unless one is running; whether it did.
bool signUpUnlessAtWar(sandbox::Sandbox& server) {
    const auto* sign_up = server.rules().find(GameCmd_pb::LEAGUE_BATTLE_PART_IN);
    if (sign_up == nullptr) return false;
    bool signed_up = false;
    server.edit(sandbox::kVeteran, [&](sandbox::Role& role) {
        if (sandbox::ownGuild(role).in_league_battle()) return;
        (*sign_up)(role, {});
        signed_up = true;
    });
    return signed_up;
}

/// The war map shows the two sides of a war: the guild signs up, and the war begins while the map is open. It runs
/// until the house's state ends it, and not into the screens after: its result would come over whichever was open.
void signUpForWar(sandbox::Sandbox& server) {
    joinAGuild(server);
    server.edit(sandbox::kVeteran, [](sandbox::Role& role) { sandbox::holdGuildWars(role.world, true); });
    signUpUnlessAtWar(server);
}

}  // namespace

void addLeagueGameSamples(ScreenSamples& samples) {
    samples.scene<LeaguePlayArgs>([] { return LeaguePlayArgs{}; }, joinAGuild);
    // Three reels held and no free spin left: the spin's price is asked about.
    samples.state({.screen = LeaguePlayArgs::kScreen,
                   .name = "paid",
                   .play =
                       [](support::Game& game) {
                           Router::enterScene(LeaguePlayArgs{});
                           game.player.wait(1).tap("btn_go").wait(1);
                       },
                   .prepare =
                       [](sandbox::Sandbox& server) {
                           joinAGuild(server);
                           server.edit(sandbox::kVeteran, [](sandbox::Role& role) {
                               role.flags().set_slot_machine_lock(0b111);
                               role.flags().set_slot_machine_free_times(0);
                           });
                       },
                   .part = "LeagueAlert"});
    samples.scene<LeagueWarSceneArgs>([] { return LeagueWarSceneArgs{}; }, signUpForWar);
    // The house layer opens once the map has zoomed into the house that was tapped, in the running war.
    samples.state({.screen = LeagueWarSceneArgs::kScreen,
                   .name = "house",
                   .play =
                       [](support::Game& game) {
                           // A war just signed up for asks, once it is matched, whether to go to its map.
                           if (signUpUnlessAtWar(game.sandbox)) {
                               game.player.waitFor(
                                   "the war's match", [&] { return game.player.sees("Alert"); }, 30);
                               game.player.tap("Alert/btn_1");
                           } else {
                               Router::enterScene(LeagueWarSceneArgs{});
                           }
                           game.player.wait(1).tap("img_house_1").wait(2);
                       },
                   // The war ends here, and its result is taken, so that it does not come over a later screen.
                   .undo =
                       [](support::Game& game) {
                           game.sandbox.edit(sandbox::kVeteran, [](sandbox::Role& role) {
                               sandbox::endGuildWar(role.world, role.player().league_id());
                           });
                           game.player.wait(1);
                           if (game.player.sees("LeagueWarResultLayer/btn_ok"))
                               game.player.tap("LeagueWarResultLayer/btn_ok");
                           game.player.wait(1);
                       }});
    // The war tab is a page of the guild's activities, not a scene of its own.
    samples.inside<LeagueActivityArgs>(LeagueWarArgs::kScreen,
                                       [] { return LeagueActivityArgs{.tab = LeagueActivityArgs::Tab::Battle}; });
    // The result pop-up shows the guild's last result, as the guild's record keeps it.
    samples.popup<LeagueWarResultArgs>([] {
        LogicMsg_pb::LeagueBattleResult result;
        result.set_is_win(1);
        result.set_score(120);
        result.set_self_score(30);
        auto& reward = *result.mutable_rewards()->add_list();
        reward.set_type_id(1);
        reward.set_num(50000);
        state::league().setLeagueBattleResult(result);
        return LeagueWarResultArgs{};
    });
}

}  // namespace bench
