#include "app/helper/links/SocialArgs.h"
#include "bench/screens/Samples.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Roles.h"

namespace bench {

/// The activities need a guild: the veteran is a member of the first.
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
}

}  // namespace bench
