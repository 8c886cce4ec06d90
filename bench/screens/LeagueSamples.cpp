#include "app/face/Router.h"
#include "app/helper/links/SocialArgs.h"
#include "bench/screens/Samples.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Game.h"

namespace bench {

namespace {

using korvane::LeagueArgs;

/// The hub's tabs and their pop-ups are a deputy's: he may manage and impeach.
void deputy(sandbox::Sandbox& server) {
    server.edit(sandbox::kVeteran,
                [](sandbox::Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
}

/// Opens the guild hub at its first tab, as the city's guild button does, and taps the tab `button`.
void openHubTab(support::Game& game, std::string_view button) {
    korvane::Router::enterScene(LeagueArgs{});
    game.player.wait(2);
    if (!button.empty()) game.player.tap(button).wait(1);
}

/// A state of the guild hub: a tab, then what its `taps` open, the last of which brings up `part`.
void hubState(ScreenSamples& samples, std::string name, std::string tab, std::vector<std::string> taps = {},
              std::string part = {}) {
    samples.state({.screen = LeagueArgs::kScreen,
                   .name = std::move(name),
                   .play =
                       [tab = std::move(tab), taps = std::move(taps), part](support::Game& game) {
                           openHubTab(game, tab);
                           for (const auto& target : taps) game.player.tap(target).wait(1);
                           if (!part.empty()) game.player.expectShown(part);
                       },
                   .prepare = deputy,
                   .part = std::move(part)});
}

}  // namespace

/// The activities need a guild: the veteran is a member of the first. The hub's tabs, the member menu, the notice's
/// editor, the log, the donations and the impeachment's question are reached by the tabs' buttons.
void addLeagueSamples(ScreenSamples& samples) {
    const auto member = [](sandbox::Sandbox& server) {
        server.edit(sandbox::kVeteran,
                    [](sandbox::Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_COMMON); });
    };
    samples.scene<korvane::LeagueActivityArgs>([] { return korvane::LeagueActivityArgs{}; }, member);
    // The boss's tab is a page of the activities, not a scene of its own.
    samples.inside<korvane::LeagueActivityArgs>(
        korvane::LeagueBossTabArgs::kScreen,
        [] { return korvane::LeagueActivityArgs{.tab = korvane::LeagueActivityArgs::Tab::Boss}; }, member);

    hubState(samples, "notice", "", {"btn_change"}, "LeagueChange");
    hubState(samples, "log", "", {"btn/log"}, "LeagueLog");
    hubState(samples, "members", "btn2");
    hubState(samples, "member", "btn2", {"LeagueStaff/list/#1"}, "MemberDetail");
    hubState(samples, "activities", "btn3");
    hubState(samples, "technology", "btn4");
    hubState(samples, "donations", "btn4", {"tech_1/btn"}, "LeagueScienceUp");
    hubState(samples, "manage", "btn5");
    hubState(samples, "impeach", "btn5", {"LeagueManage/btn_accuse"}, "LeagueAccuse");
}

}  // namespace bench
