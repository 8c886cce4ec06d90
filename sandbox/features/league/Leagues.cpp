#include "sandbox/Feature.h"
#include "sandbox/features/league/Leagues.pb.h"

namespace sandbox {
namespace {

constexpr Record<Leagues> kLeagues{"leagues"};

/// The id 0 asks for the role's own guild, and gets an empty record when it has none.
LeagueInfo leagueInfo(Role& role, const Int64ID& request) {
    const auto id = request.id() != 0 ? request.id() : role.player().league_id();
    if (id == 0) return {};
    return *require(findBy(role.world.get(kLeagues).list(), &LeagueInfo::league_id, id), ERROR_LEAGUE_NOT_EXIST);
}

}  // namespace

void addLeagues(Rules& rules) {
    rules.on<Int64ID>(LEAGUE_INFO, leagueInfo);
    rules.serve(LEAGUE_MEMBER_SELF, kMembership);
}

}  // namespace sandbox
