#include "app/face/Router.h"
#include "app/helper/links/SocialArgs.h"
#include "bench/screens/Samples.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Roles.h"

namespace bench {

namespace {

using korvane::LeagueArgs;

/// A state of the guild hub, opened at its first tab as the city's guild button opens it. The veteran is the first
/// guild's deputy, who may manage it and impeach its head; a state that joined him again would undo the war that the
/// war map's sample signs the guild up for.
void hubState(ScreenSamples& samples, std::string name, std::vector<std::string> taps, std::string part = {}) {
    samples.state(tapped(
        LeagueArgs::kScreen, std::move(name), [] { korvane::Router::enterScene(LeagueArgs{}); }, std::move(taps),
        std::move(part)));
}

}  // namespace

/// The activities need a guild: the veteran is a member of the first. Their feast, and the hub's tabs, the member menu,
/// the notice's editor, the log, the donations and the impeachment's question are reached by the tabs' buttons.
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

    samples.tapping(korvane::LeagueActivityArgs::kScreen, "feast", {"activity_tabs/btn2"});

    hubState(samples, "notice", {"btn_change"}, "LeagueChange");
    hubState(samples, "log", {"btn/log"}, "LeagueLog");
    hubState(samples, "members", {"btn2"});
    hubState(samples, "member", {"btn2", "LeagueStaff/list/#1"}, "MemberDetail");
    hubState(samples, "activities", {"btn3"});
    hubState(samples, "technology", {"btn4"});
    hubState(samples, "donations", {"btn4", "tech_1/btn"}, "LeagueScienceUp");
    hubState(samples, "manage", {"btn5"});
    hubState(samples, "impeach", {"btn5", "LeagueManage/btn_accuse"}, "LeagueAccuse");
}

}  // namespace bench
