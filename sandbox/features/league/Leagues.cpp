/*
 * Keeps the world's guilds in one Leagues record, where a guild has two halves under the same id:
 * the LeagueInfo that clients receive, and the Guild state with members, applicants, log and
 * seats. guildsOf founds the first guilds when it is first called, and the other functions reach
 * them through it. enrol and release change the member list, the role's membership record and the
 * copy in its player together. enrol also sets the member count, but after release the caller must
 * do so. Neither tells the clients; that is left to announce and to the callers' pushes.
 */
#include "sandbox/features/league/Leagues.h"

#include "app/csv/rows/LeagueTechRow.h"
#include "sandbox/features/league/GuildRules.h"

namespace sandbox {
namespace {

// 2^53 + 1 is the first whole number a double cannot hold. The three founded guilds get 2^53 + 1,
// + 3 and + 5, which as doubles round to 2^53, 2^53 + 4 and 2^53 + 4, so the last two would become
// one.
constexpr std::int64_t kFirstGuildId = (std::int64_t{1} << 53) + 1;

struct Founding {
    Words name;
    int level;
    int exp;
    Words notice;
    int members;  // beside the head
    bool auto_join;
};

const Founding kFoundings[] = {
    {{"钢铁兄弟会", "Iron Brotherhood"},
     6,
     4200,
     {"欢迎新人，自动通过。每天捐献，天天一起打首领。", "Newcomers welcome. We donate and fight the boss every day."},
     4,
     true},
    {{"北风", "North Wind"}, 4, 1800, {"申请请写明战力。", "Say your power when you apply."}, 2, false},
    {{"夜鹰", "Night Hawks"}, 4, 900, {"", ""}, 1, false},
};

/// The bots from this number on are the guilds' members and applicants; those before it head them.
constexpr int kMembersFrom = 10;

}  // namespace

namespace guild_rules {
namespace {

// addLog deletes from the front, so the 31st entry pushes out the oldest.
constexpr int kLogsKept = 30;

}  // namespace

// Refuses an id without a record, so callers use it to check an id that comes from a request.
LeagueInfo& guildRecord(World& world, std::int64_t id) {
    return *require(findBy(*guildsOf(world).mutable_list(), &LeagueInfo::league_id, id), ERROR_LEAGUE_NOT_EXIST);
}

// Adds an empty state when the id has none, and so never refuses. Check an unknown id with
// guildRecord first, or a state without a guild is left behind.
Guild& guildState(World& world, std::int64_t id) {
    auto& leagues = guildsOf(world);
    if (auto* found = findBy(*leagues.mutable_guilds(), &Guild::league_id, id)) return *found;
    auto& guild = *leagues.add_guilds();
    guild.set_league_id(id);
    return guild;
}

// Read from the membership record, not from the copy in the player; whoever changes one must
// change the other.
LeaguePosTypes positionOf(Role& role) {
    return role.get(kMembership).pos();
}

void requireOfficer(Role& role) {
    require(positionOf(role) != LEAGUE_POS_COMMON, ERROR_LEAGUE_NO_PRIVILEGE);
}

void requireHead(Role& role) {
    require(positionOf(role) == LEAGUE_POS_HEAD, ERROR_LEAGUE_NO_PRIVILEGE);
}

// A technology that is not listed counts as level 0, the same as one listed but not yet raised.
int techLevel(const Guild& guild, int tech_id) {
    const auto* tech = findBy(guild.techs(), &LeagueTech::tech_id, tech_id);
    return tech ? tech->tech_lv() : 0;
}

// Ten seats plus the up_value of technology 1 at the guild's level. Levels below 1 are read as 1,
// and a level without a row leaves the ten.
int memberMax(int guild_level) {
    const auto row = csv<LeagueTechRow>(1, std::max(guild_level, 1));
    return 10 + (row ? row->up_value() : 0);
}

void addLog(Role& role, Guild& guild, const Words& words) {
    auto& log = *guild.add_logs();
    log.set_log_id(guild.logs_size());
    log.set_msg(role.world.say(words));
    log.set_log_time(role.world.now());
    while (guild.logs_size() > kLogsKept) guild.mutable_logs()->DeleteSubrange(0, 1);
}

LeagueSimpleInfo simpleInfo(const LeagueInfo& info) {
    LeagueSimpleInfo simple;
    simple.set_league_id(info.league_id());
    simple.set_name(info.name());
    simple.set_level(info.level());
    simple.set_rank(info.rank());
    simple.set_head_name(info.head_name());
    simple.set_member_count(info.member_count());
    simple.set_member_max(info.member_max());
    simple.set_notice(info.notice());
    return simple;
}

// Goes by the member list as it stands, so someone already released is not told. The role itself
// is left out and needs its own push or reply.
void announce(Role& role, const LeagueInfo& info) {
    const auto& guild = guildState(role.world, info.league_id());
    for (const auto member : guild.members()) {
        if (member != role.player().account_id()) role.world.role(member).push(LEAGUE_INFO_CHANGE_NOTIFY, info);
    }
}

// Does not check for room or for another guild: callers call hasRoom and see to the old membership
// first. Enrolling someone already listed adds no second entry.
void enrol(Role& member, LeagueInfo& info, LeaguePosTypes pos) {
    auto& guild = guildState(member.world, info.league_id());
    const auto id = member.player().account_id();
    if (std::ranges::find(guild.members(), id) == guild.members().end()) guild.add_members(id);
    removeIf(*guild.mutable_applicants(), [&](const LeagueApply& apply) { return apply.account_id() == id; });
    // An application elsewhere ends with joining.
    for (auto& other : *guildsOf(member.world).mutable_guilds()) {
        removeIf(*other.mutable_applicants(), [&](const LeagueApply& apply) { return apply.account_id() == id; });
    }
    // Taken from the list rather than counted up, so a repeated enrolment cannot make it drift.
    info.set_member_count(guild.members_size());
    auto& membership = member.get(kMembership);
    // Cleared so that nothing from an earlier guild, such as a vote in an impeachment, is carried
    // over.
    membership.Clear();
    membership.set_league_id(info.league_id());
    membership.set_account_id(id);
    membership.set_pos(pos);
    membership.set_join_time(member.world.now());
    member.player().set_league_id(info.league_id());
    member.player().set_league_name(info.name());
    member.player().set_league_pos(pos);
    addLog(member, guild,
           {"<y>" + member.player().name() + "<w>加入了军团", "<y>" + member.player().name() + "<w> joined the guild"});
}

void release(Role& member) {
    auto& membership = member.get(kMembership);
    // Read before Clear, which wipes it, because the guild's lists are still to be changed below.
    const auto league_id = membership.league_id();
    membership.Clear();
    membership.set_account_id(member.player().account_id());
    member.player().set_league_id(0);
    member.player().set_league_name("");
    member.player().set_league_pos(LEAGUE_POS_COMMON);
    member.player().set_leave_league_time(member.world.now());
    if (league_id != 0) {
        auto& guild = guildState(member.world, league_id);
        auto& members = *guild.mutable_members();
        // remove moves the ids that stay to the front and returns the leftover tail, whose length
        // Truncate then cuts off.
        const auto gone = std::ranges::remove(members, member.player().account_id());
        members.Truncate(members.size() - static_cast<int>(gone.size()));
        // A member who leaves gives up his seat at the meeting too.
        removeIf(*guild.mutable_seats(), [&](const PlayerOrRobot& seat) {
            return seat.has_player_info() && seat.player_info().account_id() == member.player().account_id();
        });
    }
}

// Compares the stored count, not the member list, so the count must be set after each change of
// members.
bool hasRoom(const LeagueInfo& info) {
    return info.member_count() < info.member_max();
}
}  // namespace guild_rules

using namespace guild_rules;

Leagues& guildsOf(World& world) {
    auto& leagues = world.get(kLeagues);
    if (leagues.founded()) return leagues;
    // Set before any guild is made: enrol and guildState call guildsOf again, and without the flag
    // each call would start founding anew without end.
    leagues.set_founded(true);
    int number = 0;
    int member = 0;
    for (const auto& founding : kFoundings) {
        auto& head = bot(world, ++number);
        auto& guild = *leagues.add_list();
        // Two apart, so that a client that keeps ids as doubles would merge neighbours.
        guild.set_league_id(kFirstGuildId + 2 * (number - 1));
        guild.set_name(world.say(founding.name));
        guild.set_level(founding.level);
        guild.set_rank(number);
        guild.set_exp(founding.exp);
        guild.set_create_at(world.now());
        guild.set_account_id(head.player().account_id());
        guild.set_head_name(head.player().name());
        guild.set_head_hero_id(head.player().hero_id());
        guild.set_member_count(1);
        guild.set_notice(world.say(founding.notice));
        guild.set_auto_join(founding.auto_join ? 1 : 0);
        guild.set_member_max(memberMax(founding.level));
        // The state is added with its id before enrol, which would otherwise create a second one
        // for the same guild.
        auto& state = *leagues.add_guilds();
        state.set_league_id(guild.league_id());
        for (const auto& [tech_id, level] : {std::pair{1, founding.level}, {2, 3}, {3, 1}, {4, 0}, {5, 0}}) {
            auto& tech = *state.add_techs();
            tech.set_tech_id(tech_id);
            tech.set_tech_lv(level);
        }
        enrol(head, guild, LEAGUE_POS_HEAD);
        // Each guild takes a few of the bots that follow as members, the first a deputy, and one more applies.
        for (int i = 0; i < founding.members; ++i) {
            enrol(bot(world, kMembersFrom + member++), guild, i == 0 ? LEAGUE_POS_VICE_HEAD : LEAGUE_POS_COMMON);
        }
        // The counter runs on across the guilds: the first takes bots 10 to 13 and applicant 14,
        // the second 15, 16 and applicant 17, the third 18 and applicant 19.
        auto& applicant = bot(world, kMembersFrom + member++).player();
        auto& apply = *state.add_applicants();
        apply.set_league_id(guild.league_id());
        apply.set_account_id(applicant.account_id());
        apply.set_name(applicant.name());
        apply.set_level(applicant.level());
        apply.set_hero_id(applicant.hero_id());
        apply.set_power(applicant.power());
        apply.set_vip(applicant.vip());
        apply.set_apply_at(world.now());
    }
    return leagues;
}

LeagueInfo& ownGuild(Role& role) {
    const auto id = role.player().league_id();
    require(id != 0, ERROR_LEAGUE_NOT_IN);
    return guildRecord(role.world, id);
}

int guildTechLevel(World& world, std::int64_t league_id, int tech_id) {
    return techLevel(guildState(world, league_id), tech_id);
}

std::vector<std::int64_t> guildMembers(World& world, std::int64_t league_id) {
    const auto& members = guildState(world, league_id).members();
    return {members.begin(), members.end()};
}

void announceGuild(Role& role, const LeagueInfo& info) {
    announce(role, info);
}

// The id is noted before release sets it to 0, and the count is set after it from the shortened
// list. The remaining members are not told.
void leaveAnyGuild(Role& role) {
    const auto left = role.player().league_id();
    if (left == 0) return;
    release(role);
    guildRecord(role.world, left).set_member_count(guildState(role.world, left).members_size());
}

// The place is an index into the list as stored, not an id or a rank. Room is not checked.
void joinGuild(Role& role, int place, LeaguePosTypes pos) {
    leaveAnyGuild(role);
    auto& guild = guildsOf(role.world).mutable_list()->at(place);
    enrol(role, guild, pos);
}

Guild& guildStateOf(World& world, std::int64_t league_id) {
    return guildState(world, league_id);
}
void addLeagues(Rules& rules) {
    rules.serve(LEAGUE_MEMBER_SELF, kMembership);
    addJoining(rules);
    addMembers(rules);
    addTechnology(rules);
    // A deputy of the first guild, whose boss and war are open to him.
    rules.on_veteran.push_back([](Role& role) {
        // The kLoner account is left without a guild. Place 0 is the first guild in the list.
        if (role.account != kLoner) joinGuild(role, 0, LEAGUE_POS_VICE_HEAD);
    });
}

}  // namespace sandbox
