#include "sandbox/features/league/Leagues.h"

#include "sandbox/Feature.h"

namespace sandbox {
namespace {

constexpr std::int64_t kFirstGuildId = (std::int64_t{1} << 53) + 1;

struct Founding {
    Words name;
    int level;
    int exp;
};

const Founding kFoundings[] = {
    {{"钢铁兄弟会", "Iron Brotherhood"}, 6, 4200},
    {{"北风", "North Wind"}, 4, 1800},
    {{"夜鹰", "Night Hawks"}, 4, 900},
};

/// The id 0 asks for the role's own guild, and gets an empty record when it has none.
LeagueInfo leagueInfo(Role& role, const Int64ID& request) {
    const auto id = request.id() != 0 ? request.id() : role.player().league_id();
    if (id == 0) return {};
    return *require(findBy(guildsOf(role.world).list(), &LeagueInfo::league_id, id), ERROR_LEAGUE_NOT_EXIST);
}

/// A member asks a player without a guild to join it; one invitation stands for each guild and player.
Int64ID inviteToGuild(Role& role, const Int64ID& request) {
    const auto league_id = role.player().league_id();
    require(league_id != 0, ERROR_LEAGUE_NOT_IN);
    auto& leagues = guildsOf(role.world);
    require(findBy(leagues.list(), &LeagueInfo::league_id, league_id), ERROR_LEAGUE_NOT_EXIST);
    auto& other = role.world.role(request.id());
    require(other.player().league_id() == 0, ERROR_LEAGUE_ALREADY_HAS);
    const auto invited = [&](const Invitation& invitation) {
        return invitation.league_id() == league_id && invitation.account_id() == request.id();
    };
    if (std::ranges::none_of(leagues.invitations(), invited)) {
        auto& invitation = *leagues.add_invitations();
        invitation.set_league_id(league_id);
        invitation.set_account_id(request.id());
        invitation.set_from_id(role.player().account_id());
        invitation.set_time(role.world.now());
    }
    return request;
}

}  // namespace

Leagues& guildsOf(World& world) {
    auto& leagues = world.get(kLeagues);
    if (leagues.founded()) return leagues;
    leagues.set_founded(true);
    int number = 0;
    for (const auto& founding : kFoundings) {
        auto& head = bot(world, ++number);
        auto& guild = *leagues.add_list();
        // Two apart, so that a client that keeps ids as doubles would merge neighbours.
        guild.set_league_id(kFirstGuildId + 2 * (number - 1));
        guild.set_name(world.say(founding.name));
        guild.set_level(founding.level);
        guild.set_exp(founding.exp);
        guild.set_create_at(world.now());
        guild.set_account_id(head.player().account_id());
        guild.set_head_name(head.player().name());
        guild.set_head_hero_id(head.player().hero_id());
        guild.set_member_count(1);
        head.player().set_league_id(guild.league_id());
        head.player().set_league_name(guild.name());
    }
    return leagues;
}

void addLeagues(Rules& rules) {
    rules.on<Int64ID>(LEAGUE_INFO, leagueInfo);
    rules.on<Int64ID>(LEAGUE_INVITE, inviteToGuild);
    rules.serve(LEAGUE_MEMBER_SELF, kMembership);
}

}  // namespace sandbox
